#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The grammars answered wrong in training, each kept until it is answered
// right twice in a row. Each comes back on its own after a few other tasks;
// the spacing grows with each right answer.
//
// Stored as a text file beside the training progress: a first line
// "Orbelin mistakes 1", then per grammar "code<TAB>grammar<TAB>right in a row",
// each line ended by a line feed. The spacing starts afresh each run.
class TMistakeQueue {
public:
    struct TEntry {
        std::string Code;    // the topic's three-character code
        std::string Grammar; // the grammar file, CP1251
        int Streak = 0;      // right answers in a row since the last wrong one
        int Due = 0;         // the task number from which it comes back
        friend bool operator==(const TEntry&, const TEntry&) = default;
    };

    static constexpr int kRightInARow = 2;
    static constexpr int kFirstSpacing = 3;

    // A training verdict on task number task (the caller's count of tasks).
    void Count(const std::string& code, const std::string& grammar, bool right, int task);
    // The first entry due at task number task whose topic is not current; null when none.
    const TEntry* Due(int task, const std::string& current) const;
    const TEntry* First() const { return Entries_.empty() ? nullptr : &Entries_.front(); }
    // The entry was given as a task: it goes to the back, due again from task.
    void Postpone(const std::string& code, const std::string& grammar, int task);
    // A grammar the catalogue no longer has.
    void Forget(const std::string& code, const std::string& grammar);
    const std::vector<TEntry>& Entries() const { return Entries_; }
    // The topics among the entries, each once.
    std::size_t TopicCount() const;
    bool Empty() const { return Entries_.empty(); }

    std::string Encode() const;
    // Keeps every line that reads; dropped counts the others.
    static TMistakeQueue Decode(const std::string& text, int& dropped);

private:
    std::vector<TEntry> Entries_;
};
