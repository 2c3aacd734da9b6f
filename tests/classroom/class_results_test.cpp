/*
 * Feeds small hand-made tallies and verdicts to the two JSON builders and compares the text they
 * return, with no store or server involved. The inputs arrive out of order, so the expected text
 * also fixes how the output is sorted.
 */
#include <gtest/gtest.h>

#include "classroom/class_results.h"

TEST(ClassResults, FiveMostFrequentWrongAnswersPerCode) {
    const std::vector<TLearnerInfo> learners{{2, 1, "Яна"}, {1, 1, "Антон"}};
    const std::vector<TCodeTally> tallies{{2, "B02", 4, 1, "2027-01-03T10:00:00Z"}, {1, "B02", 3, 0, "2027-01-03T09:00:00Z"}};
    // Seven answers to one code, of which five are kept. The higher count goes first and equal
    // counts go by answer, so 4 and 5 stay while 6 and 7, also given once, are dropped.
    const std::vector<TWrongAnswerTally> wrong{
        {"B02", "7", 1}, {"B02", "1", 3}, {"B02", "6", 1}, {"B02", "2", 2}, {"B02", "5", 1}, {"B02", "4", 1}, {"B02", "3", 2}};
    EXPECT_EQ(ClassResultsJson(learners, tallies, wrong),
              R"({"learners":[{"id":1,"name":"Антон","codes":[{"code":"B02","tries":3,"right":0,"last":"2027-01-03T09:00:00Z"}]},)"
              R"({"id":2,"name":"Яна","codes":[{"code":"B02","tries":4,"right":1,"last":"2027-01-03T10:00:00Z"}]}],)"
              R"("codes":[{"code":"B02","tries":7,"right":1,"wrong_answers":[{"answer":"1","count":3},{"answer":"2","count":2},)"
              R"({"answer":"3","count":2},{"answer":"4","count":1},{"answer":"5","count":1}]}]})");
}

TEST(ClassResults, ExamRunsPerLearnerAndExam) {
    const auto verdict = [](std::int64_t learner, const char* exam, const char* at, int points) {
        TExamVerdict v;
        v.LearnerId = learner;
        v.LearnerName = learner == 1 ? "Анна" : "Борис";
        v.Verdict.ExamId = exam;
        v.Verdict.At = at;
        v.Verdict.Points = points;
        v.Verdict.Seconds = 10;
        v.Verdict.Code = "B01";
        return v;
    };
    // Two learners may carry the same exam id: their runs stay apart.
    const std::string json = ExamRunsJson({verdict(1, "e", "2027-01-03T10:05:00Z", 1), verdict(2, "e", "2027-01-03T09:00:00Z", 2),
                                           verdict(1, "e", "2027-01-03T10:00:00Z", 1)});
    // Runs go by start time: 09:00 precedes 10:00 although its learner has the higher id.
    const auto first = json.find("Борис");
    const auto second = json.find("Анна");
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(json.find(R"("start":"2027-01-03T10:00:00Z","points":2,"seconds":20)"), std::string::npos) << json;
}
