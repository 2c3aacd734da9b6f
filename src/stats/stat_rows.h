#pragma once
#include "stats/topic_counters.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One row of the training statistics window.
struct TStatRow {
    std::string Code; // the first 3 characters of the topic label
    std::string Name; // the label from its 5th character on
    std::int32_t Right = 0;
    std::int32_t Wrong = 0;
    friend bool operator==(const TStatRow&, const TStatRow&) = default;
};

inline constexpr std::size_t kMaxStatRows = 100;

TStatRow RowFromLabel(const std::string& label, std::int32_t right, std::int32_t wrong);

// The rows for the topics that have counts, in topic order, at most 100.
// A topic without a label (the labels run short) shows an empty one.
std::vector<TStatRow> RowsFromCounters(const TTopicCounters& counters, const std::vector<std::string>& labels);
