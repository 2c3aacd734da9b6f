/*
 * Keeps running totals per topic; both ways of adding ignore a topic beyond the size last given to
 * Resize.
 */
#include "stats/topic_counters.h"

void TTopicCounters::Count(std::size_t topic, bool right) {
    if (topic >= Counters_.size()) return;
    ++(right ? Counters_[topic].Right : Counters_[topic].Wrong);
}

// Clears the counts but keeps the table's size.
void TTopicCounters::Zero() {
    for (auto& counter : Counters_) counter = TTopicCounter{};
}

void TTopicCounters::Add(std::size_t topic, const TTopicCounter& counts) {
    if (topic >= Counters_.size()) return;
    Counters_[topic].Right += counts.Right;
    Counters_[topic].Wrong += counts.Wrong;
}
