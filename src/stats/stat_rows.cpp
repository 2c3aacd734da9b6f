/*
 * Turns the per-topic counters into rows for the statistics window, matching counter and label by
 * topic index, and reads a count strictly from text.
 */
#include "stats/stat_rows.h"

#include <charconv>

// The whole field must be a number: "12" passes, while "12 " fails although count already holds 12
// by then.
bool ReadCount(std::string_view field, std::int32_t& count) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), count);
    return !field.empty() && error == std::errc() && end == field.data() + field.size();
}

// The character at index 3 is dropped; the size test keeps substr(4) from throwing on a label
// shorter than 4.
TStatRow RowFromLabel(const std::string& label, std::int32_t right, std::int32_t wrong) {
    return {label.substr(0, 3), label.size() > 4 ? label.substr(4) : std::string(), right, wrong};
}

std::vector<TStatRow> RowsFromCounters(const TTopicCounters& counters, const std::vector<std::string>& labels) {
    std::vector<TStatRow> rows;
    for (std::size_t topic = 0; topic < counters.Size() && rows.size() < kMaxStatRows; ++topic) {
        const TTopicCounter& c = counters[topic];
        if (c.Right == 0 && c.Wrong == 0) continue;
        rows.push_back(RowFromLabel(topic < labels.size() ? labels[topic] : std::string(), c.Right, c.Wrong));
    }
    return rows;
}
