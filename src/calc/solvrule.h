#pragma once
#include <array>
#include <string>

// A bracket rule: rewrites a text in place and tells whether it changed it.
class TSolvRuleBase {
public:
    virtual ~TSolvRuleBase() = default;
    virtual bool Apply(std::string& text) const = 0;
};

// Outer brackets: (M) loses its pair when M is balanced; all such layers go at once.
class TSolvRule2 : public TSolvRuleBase {
public:
    bool Apply(std::string& text) const override;
};

// Brackets around an atom: a pair that holds no character of the set and is
// preceded by one (or starts the text) is removed, as in 2*(x) or -(3).
class TSolvRule3 : public TSolvRuleBase {
public:
    explicit TSolvRule3(const std::string& characters) {
        for (const char c : characters) InSet_[static_cast<unsigned char>(c)] = true;
    }
    bool Apply(std::string& text) const override;

private:
    bool InSet(char c) const { return InSet_[static_cast<unsigned char>(c)]; }
    std::array<bool, 256> InSet_{};
};
