#pragma once
#include "stats/progress_history.h"
#include "stats/topic_counters.h"

#include <cstddef>
#include <string>
#include <vector>

// The training progress kept between runs: the counters and the verdicts
// per day and topic in one text file of the user's data folder, so that
// one rename writes both and a kill leaves them in step. Topics are named
// by their three-character code, so a catalogue that gains or loses topics
// keeps every other topic's counts.
//
// A first line "Orbelin progress 2", then per topic with counts
// "index<TAB>code<TAB>right<TAB>wrong", then a line "Orbelin history 1"
// and per day and topic "YYYY-MM-DD<TAB>code<TAB>right<TAB>wrong", each
// line ended by a line feed. Earlier runs wrote "Orbelin progress 1" with
// the counters alone and kept the history in a file of its own that began
// with "Orbelin history 1".

struct TProgressContents {
    TTopicCounters Counters;
    TProgressHistory History;
    // The text held a history section ("Orbelin progress 2").
    bool WithHistory = false;
    // Lines that could not be read and were left out; a text that is no
    // progress file at all drops every line.
    std::size_t Dropped = 0;
};

// codes: the code of each topic, in the catalogue's order.
std::string EncodeProgress(const TTopicCounters& counters, const std::vector<std::string>& codes,
                           const TProgressHistory& history);

// Every line that reads is kept. A line whose index still names its code
// goes back to that topic, otherwise to the first topic of its code; a
// topic no longer in the catalogue is dropped, which counts as no damage.
TProgressContents DecodeProgress(const std::string& text, const std::vector<std::string>& codes);

// A history file of the earlier layout; its damaged lines counted as in
// DecodeProgress.
TProgressHistory DecodeHistoryFile(const std::string& text, std::size_t& dropped);
