/*
 * Keeps the per-topic counts, where an index past the table changes nothing; a verdict goes
 * through Count to Add, which saturates, while Set overwrites.
 */
#include "stats/topic_counters.h"

void TTopicCounters::Count(std::size_t topic, bool right) {
    Add(topic, right ? TTopicCounter{1, 0} : TTopicCounter{0, 1});
}

void TTopicCounters::Zero() {
    for (auto& counter : Counters_) counter = TTopicCounter{};
}

void TTopicCounters::Add(std::size_t topic, const TTopicCounter& counts) {
    if (topic < Counters_.size()) AddCounts(Counters_[topic], counts);
}

void TTopicCounters::Set(std::size_t topic, const TTopicCounter& counts) {
    if (topic < Counters_.size()) Counters_[topic] = counts;
}
