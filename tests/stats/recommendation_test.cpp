#include "stats/recommendation.h"

#include "platform/text.h"

#include <gtest/gtest.h>

using platform::Cp;

// Points times the share wrong, known losses first, then the unknown topics
// worth most; no points or no loss, no place.
TEST(Recommendation, OrdersByExpectedPointsLost) {
    const std::vector<TTopicRecord> topics = {
        {"A01", 1, 2, 10},  // 0.8
        {"C03", 4, 3, 5},   // 1.6
        {"B02", 1, 10, 10}, // no loss
        {"C05", 4, 0, 2},   // unknown
        {"---", 0, 0, 20},  // no points
        {"C01", 2, 1, 5},   // 1.6, worth less than C03
        {"B05", 1, 0, 0},   // unknown, worth less than C05
    };
    EXPECT_EQ(Recommend(topics, 5, 10), (std::vector<TRecommendation>{{1, 1.6, false}, {5, 1.6, false}, {0, 0.8, false},
                                                                        {3, 0, true}, {6, 0, true}}));
    EXPECT_EQ(Recommend(topics).size(), 3u);
    EXPECT_TRUE(Recommend({{"B02", 1, 5, 5}}).empty());
}

TEST(Recommendation, LinesSayWhatIsLostInRussian) {
    const struct {
        TTopicRecord Topic;
        TRecommendation Recommendation;
        const char* Line;
    } cases[] = {
        {{"C03 x", 4, 2, 5}, {0, 2.4, false}, "C03 x — теряете около 2,4 балла (верно 2 из 5)"},
        {{"C03 x", 4, 1, 5}, {0, 3.2, false}, "C03 x — теряете около 3,2 балла (верно 1 из 5)"},
        {{"C04 x", 4, 0, 6}, {0, 4, false}, "C04 x — теряете около 4 баллов (верно 0 из 6)"},
        {{"A01 x", 1, 0, 6}, {0, 1, false}, "A01 x — теряете около 1 балла (верно 0 из 6)"},
        {{"C05 x", 4, 1, 1}, {0, 0, true}, "C05 x — мало попыток (1 из 5), до 4 баллов"},
        {{"A02 x", 1, 0, 0}, {0, 0, true}, "A02 x — мало попыток (0 из 5), до 1 балла"},
    };
    for (const auto& c : cases) EXPECT_EQ(RecommendationLine(c.Topic, c.Recommendation), Cp(c.Line)) << c.Line;
}
