/*
 * Keeps the grammars answered wrong in a list whose order decides which comes back first. Count
 * adds, reschedules or removes an entry by the verdict, Due picks one whose turn has come, and
 * Postpone sends a given one to the back. Code and grammar together identify an entry. Due numbers
 * follow the caller's count of tasks and are left out of the stored text.
 */
#include "stats/mistake_queue.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace {
const std::string kHeader = "Orbelin mistakes 1";
} // namespace

void TMistakeQueue::Count(const std::string& code, const std::string& grammar, bool right, int task) {
    auto it = std::find_if(Entries_.begin(), Entries_.end(),
                           [&](const TEntry& e) { return e.Code == code && e.Grammar == grammar; });
    if (!right) {
        if (it == Entries_.end()) it = Entries_.insert(Entries_.end(), TEntry{code, grammar, 0, 0});
        // A new entry and a known one both start over here, but a known one keeps its place in the
        // list.
        it->Streak = 0;
        it->Due = task + kFirstSpacing;
        return;
    }
    if (it == Entries_.end()) return;
    if (++it->Streak >= kRightInARow) {
        Entries_.erase(it);
        return;
    }
    // Wrong on task 10 makes the entry due at 13. Right at 13 makes the streak 1 and the next turn
    // 13 + (3 << 1) = 19; right again reaches kRightInARow and removes it above.
    it->Due = task + (kFirstSpacing << it->Streak);
}

void TMistakeQueue::Postpone(const std::string& code, const std::string& grammar, int task) {
    const auto it = std::find_if(Entries_.begin(), Entries_.end(),
                                 [&](const TEntry& e) { return e.Code == code && e.Grammar == grammar; });
    if (it == Entries_.end()) return;
    // Copied before the erase invalidates the iterator; the streak travels along unchanged.
    TEntry entry = *it;
    entry.Due = task;
    Entries_.erase(it);
    Entries_.push_back(entry);
}

void TMistakeQueue::Forget(const std::string& code, const std::string& grammar) {
    std::erase_if(Entries_, [&](const TEntry& e) { return e.Code == code && e.Grammar == grammar; });
}

// List order decides, not the lowest Due number. The pointer goes into the vector, so it holds
// only until the queue next changes.
const TMistakeQueue::TEntry* TMistakeQueue::Due(int task, const std::string& current) const {
    for (const TEntry& e : Entries_)
        if (e.Due <= task && e.Code != current) return &e;
    return nullptr;
}

std::size_t TMistakeQueue::TopicCount() const {
    std::set<std::string> codes;
    for (const TEntry& e : Entries_) codes.insert(e.Code);
    return codes.size();
}

std::string TMistakeQueue::Encode() const {
    std::string text = kHeader + "\n";
    for (const TEntry& e : Entries_) text += e.Code + "\t" + e.Grammar + "\t" + std::to_string(e.Streak) + "\n";
    return text;
}

TMistakeQueue TMistakeQueue::Decode(const std::string& text, int& dropped) {
    dropped = 0;
    TMistakeQueue queue;
    std::istringstream in(text);
    std::string line;
    const bool headed = std::getline(in, line) && (line == kHeader || line == kHeader + "\r");
    if (!headed && !text.empty()) ++dropped;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto tab1 = line.find('\t'), tab2 = line.rfind('\t');
        const std::string streak = tab2 == std::string::npos ? std::string() : line.substr(tab2 + 1);
        // The first and last tab enclose the grammar, which may not be empty. In
        // "A03<TAB>file<TAB>1" they stand at 3 and 8; a line with a single tab fails because tab2
        // equals tab1. A streak of 2 is refused, since Count removes an entry at that point.
        const bool reads = headed && tab1 == 3 && tab2 > tab1 + 1 && (streak == "0" || streak == "1");
        if (!reads) {
            ++dropped;
            continue;
        }
        // Due 0 brings a loaded entry back from task 0 on.
        queue.Entries_.push_back({line.substr(0, 3), line.substr(tab1 + 1, tab2 - tab1 - 1), streak[0] - '0', 0});
    }
    return queue;
}
