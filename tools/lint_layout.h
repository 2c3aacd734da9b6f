#pragma once
#include <memory>
#include <string>
#include <vector>

// What a view would tell the learner laying a marked-up text (CP1251) out:
// a formula error ("Слишком сложная формула", "Неправильный аргумент.") or
// a picture that does not load. Only a build with the windows lays texts
// out as they do; without it Available() is false and nothing is found.
class TLintLayout {
public:
    // dataDir: the tree whose fonts and pictures the views would use.
    explicit TLintLayout(const std::string& dataDir);
    ~TLintLayout();

    bool Available() const;
    // The messages, CP1251; none for a text that lays out cleanly.
    std::vector<std::string> Faults(const std::string& text);

private:
    struct TImpl;
    std::unique_ptr<TImpl> Impl_;
};
