#pragma once
#include <cstddef>
#include <optional>
#include <vector>

class TNewCalc;

// One operator of the evaluator: its character, its priority and the
// calculator's action (none for the end marker).
struct TOperatorEntry {
    char Symbol = 0;
    int Priority = 0;
    void (TNewCalc::*Action)() = nullptr;
};

class TOperators {
public:
    void Add(TOperatorEntry entry) { Entries_.push_back(entry); }
    const TOperatorEntry& At(std::size_t index) const { return Entries_.at(index); }
    std::optional<std::size_t> Find(char symbol) const {
        for (std::size_t i = 0; i < Entries_.size(); ++i)
            if (Entries_[i].Symbol == symbol) return i;
        return std::nullopt;
    }

private:
    std::vector<TOperatorEntry> Entries_;
};
