#pragma once
#include "stats/topic_counters.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The training progress kept between runs, as two plain text files of the
// user's data folder: the counters ("progress") and the verdicts per topic
// per day ("history"). Topics are named by their three-character code, so a
// catalogue that gains or loses topics keeps every other topic's counts.
//
// progress: a first line "Orbelin progress 1", then per topic with counts
// "index<TAB>code<TAB>right<TAB>wrong", each line ended by a line feed.
// history: a first line "Orbelin history 1", then per day and topic
// "YYYY-MM-DD<TAB>code<TAB>right<TAB>wrong".

// The message of a progress or history file that cannot be read back.
const std::string& DamagedProgressMessage();

// codes: the code of each topic, in the catalogue's order.
std::string EncodeProgress(const TTopicCounters& counters, const std::vector<std::string>& codes);
// Fills counters (sized for codes) from the text. A line whose index still
// names its code goes back to that topic, otherwise to the first topic of
// its code; a topic no longer in the catalogue is dropped. Throws TError
// DamagedProgressMessage() when the text is not a progress file.
void DecodeProgress(const std::string& text, const std::vector<std::string>& codes, TTopicCounters& counters);

// Right and wrong verdicts per day and topic.
class TProgressHistory {
public:
    struct TDay {
        std::string Date; // YYYY-MM-DD
        std::int32_t Right = 0;
        std::int32_t Wrong = 0;
    };

    void Count(const std::string& date, const std::string& code, bool right);
    // Every day with verdicts, oldest first, all topics together.
    std::vector<TDay> Days() const;
    // The counts of one day and topic.
    TTopicCounter At(const std::string& date, const std::string& code) const;
    bool Empty() const { return Counts_.empty(); }

    std::string Encode() const;
    // Throws TError DamagedProgressMessage() when the text is not a history.
    static TProgressHistory Decode(const std::string& text);

private:
    std::map<std::pair<std::string, std::string>, TTopicCounter> Counts_;
};
