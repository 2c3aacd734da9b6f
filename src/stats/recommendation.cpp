/*
 * Ranks topics by the exam points the learner can expect to lose on them and words each result as
 * a line. Recommend returns indexes into its input, so RecommendationLine must be given the record
 * at that index, and the same leastTries.
 */
#include "stats/recommendation.h"

#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::Cp;

// One decimal with the decimal comma; a whole number without it.
std::string Decimal(double value) {
    // Rounding to tenths comes first, so 2.96 becomes 30 tenths and prints as "3", while 2.4
    // prints as "2,4".
    const long tenths = std::lround(value * 10);
    if (tenths % 10 == 0) return std::to_string(tenths / 10);
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

// After "до" and "около": "1 балла", "4 баллов", "21 балла"; a fraction "балла".
std::string PointsWordAfter(int n) { return Cp(n % 10 == 1 && n % 100 != 11 ? "балла" : "баллов"); }

} // namespace

std::vector<TRecommendation> Recommend(const std::vector<TTopicRecord>& topics, int leastTries, std::size_t count) {
    std::vector<TRecommendation> known, unknown;
    for (std::size_t k = 0; k < topics.size(); ++k) {
        const TTopicRecord& t = topics[k];
        if (t.Points <= 0) continue;
        // With a positive leastTries a topic without tries leaves here, so the division below has
        // a nonzero divisor.
        if (t.Tries < leastTries) {
            unknown.push_back({k, 0, true});
            continue;
        }
        // 4 points with 2 of 5 right give 4 * 3 / 5 = 2.4; without the cast integer division would
        // give 2.
        const double loss = t.Points * static_cast<double>(t.Tries - t.Right) / t.Tries;
        if (loss > 0) known.push_back({k, loss, false});
    }
    // Ties go to the topic worth more, then to the catalogue's order.
    std::stable_sort(known.begin(), known.end(), [&](const TRecommendation& a, const TRecommendation& b) {
        return a.Loss != b.Loss ? a.Loss > b.Loss : topics[a.Topic].Points > topics[b.Topic].Points;
    });
    std::stable_sort(unknown.begin(), unknown.end(), [&](const TRecommendation& a, const TRecommendation& b) {
        return topics[a.Topic].Points > topics[b.Topic].Points;
    });
    known.insert(known.end(), unknown.begin(), unknown.end());
    // Cut after joining, so unknown topics take only the places left: two known losses and a count
    // of 3 leave room for one.
    if (known.size() > count) known.resize(count);
    return known;
}

std::string RecommendationLine(const TTopicRecord& topic, const TRecommendation& r, int leastTries) {
    if (r.Unknown)
        return topic.Label + Cp(" — мало попыток (") + std::to_string(topic.Tries) + Cp(" из ") + std::to_string(leastTries) +
               Cp("), до ") + std::to_string(topic.Points) + " " + PointsWordAfter(topic.Points);
    // Tested on the same rounded tenths that Decimal prints, so the word fits the number shown:
    // 2.96 reads "3 баллов", 2.4 reads "2,4 балла".
    const bool whole = std::lround(r.Loss * 10) % 10 == 0;
    return topic.Label + Cp(" — теряете около ") + Decimal(r.Loss) + " " +
           (whole ? PointsWordAfter(static_cast<int>(std::lround(r.Loss))) : Cp("балла")) + Cp(" (верно ") +
           std::to_string(topic.Right) + Cp(" из ") + std::to_string(topic.Tries) + ")";
}
