#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// Right and wrong training verdicts per topic, in the order of the
// catalogue's flat topic list. The trainer keeps them in the progress file
// between runs; a save of the statistics empties them.
struct TTopicCounter {
    std::int32_t Right = 0;
    std::int32_t Wrong = 0;
    friend bool operator==(const TTopicCounter&, const TTopicCounter&) = default;
};

// Counts never wrap round to negative: they stop at the largest.
inline std::int32_t SaturatedSum(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(sum > most ? most : sum < 0 ? 0 : sum);
}

inline void AddCounts(TTopicCounter& to, const TTopicCounter& counts) {
    to.Right = SaturatedSum(to.Right, counts.Right);
    to.Wrong = SaturatedSum(to.Wrong, counts.Wrong);
}

class TTopicCounters {
public:
    // Sizes the table for the catalogue's topics, all zero.
    void Resize(std::size_t topics) { Counters_.assign(topics, TTopicCounter{}); }
    std::size_t Size() const { return Counters_.size(); }
    const TTopicCounter& operator[](std::size_t topic) const { return Counters_.at(topic); }

    // A verdict for a topic outside the table is not counted.
    void Count(std::size_t topic, bool right);
    // Adds counts read back from the progress file.
    void Add(std::size_t topic, const TTopicCounter& counts);
    void Set(std::size_t topic, const TTopicCounter& counts);
    void Zero();

private:
    std::vector<TTopicCounter> Counters_;
};
