#pragma once
#include "stats/topic_counters.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Right and wrong verdicts per day and topic.
class TProgressHistory {
public:
    struct TDay {
        std::string Date; // YYYY-MM-DD
        std::int32_t Right = 0;
        std::int32_t Wrong = 0;
    };

    void Count(const std::string& date, const std::string& code, bool right);
    // Adds every count of the other history (another trainer's verdicts).
    void Add(const TProgressHistory& other);
    // Keeps per day and topic the larger of the two counts, so joining the
    // same history again changes nothing; returns per topic code what grew.
    std::map<std::string, TTopicCounter> Join(const TProgressHistory& other);
    // Every day with verdicts, oldest first, all topics together.
    std::vector<TDay> Days() const;
    // The counts of one day and topic.
    TTopicCounter At(const std::string& date, const std::string& code) const;
    bool Empty() const { return Counts_.empty(); }
    void Clear() { Counts_.clear(); }

    // One line "YYYY-MM-DD<TAB>code<TAB>right<TAB>wrong" per day and topic.
    std::string EncodeLines() const;
    // Reads one such line; false, counting nothing, when it is of another shape.
    bool ReadLine(const std::vector<std::string>& fields);

private:
    std::map<std::pair<std::string, std::string>, TTopicCounter> Counts_;
};
