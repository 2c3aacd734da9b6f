#pragma once
#include <cstddef>
#include <string>
#include <vector>

// What to train next: the topics where the learner loses the most expected
// exam points, the points of the topic times its share wrong over the recent
// tries. A topic of too few tries is unknown: it follows the known losses,
// the topics worth most first.

struct TTopicRecord {
    std::string Label; // CP1251: the code, a space and the name
    int Points = 0;    // what the topic is worth in the exam
    int Right = 0;     // over the recent tries
    int Tries = 0;
};

struct TRecommendation {
    std::size_t Topic = 0; // index into the records
    double Loss = 0;       // expected points lost; 0 when unknown
    bool Unknown = false;
    friend bool operator==(const TRecommendation&, const TRecommendation&) = default;
};

inline constexpr int kLeastTries = 5;
inline constexpr std::size_t kRecommended = 3;

// Topics worth no points and topics answered without loss are left out.
std::vector<TRecommendation> Recommend(const std::vector<TTopicRecord>& topics, int leastTries = kLeastTries,
                                       std::size_t count = kRecommended);
// One line (CP1251): "C03 Неравенства — теряете около 2,4 балла (верно 2 из 5)" or
// "C05 Задачи с параметром — мало попыток (1 из 5), до 4 баллов".
std::string RecommendationLine(const TTopicRecord& topic, const TRecommendation& recommendation, int leastTries = kLeastTries);
