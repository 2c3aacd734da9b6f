/*
 * Feeds request bodies straight to the parsing functions, without HTTP. Each body parser returns a
 * variant holding either the parsed value or a TRequestError, so the tests first look at which
 * alternative came back and then at its contents.
 */
#include <gtest/gtest.h>

#include "classroom/request_parsing.h"

namespace {

// The two raw literals join into one JSON object. The doubled backslashes are JSON escapes, so the
// parsed grammar path has single ones.
const char* const kVerdict =
    R"({"id":"v-1","edition":"math","code":"B01","grammar":"Gra\\B01\\percent.gra","kind":3,"right":true,)"
    R"("answer":"12,5","expected":"12,5","seconds":41,"points":1,"mode":"exam","exam_id":"e-7","at":"2027-01-03T05:32:51.250Z"})";

}  // namespace

TEST(RequestParsing, TakesAWholeVerdict) {
    const auto parsed = ParseVerdictsBody(std::string("{\"verdicts\":[") + kVerdict + "]}");
    // std::get throws on the wrong alternative, so the test stops here if an error came back.
    ASSERT_TRUE(std::holds_alternative<std::vector<TVerdictRecord>>(parsed));
    const auto& v = std::get<std::vector<TVerdictRecord>>(parsed).at(0);
    EXPECT_EQ(v.Id, "v-1");
    EXPECT_EQ(v.Grammar, "Gra\\B01\\percent.gra");
    EXPECT_EQ(v.Kind, 3);
    EXPECT_TRUE(v.Right);
    EXPECT_EQ(v.Answer, "12,5");
    EXPECT_EQ(v.Seconds, 41);
    EXPECT_EQ(v.Points, 1);
    EXPECT_EQ(v.Mode, "exam");
    EXPECT_EQ(v.ExamId, "e-7");
    EXPECT_EQ(v.At, "2027-01-03T05:32:51.250Z");
    // An empty list is a valid post and gives an empty vector, not an error.
    EXPECT_TRUE(std::holds_alternative<std::vector<TVerdictRecord>>(ParseVerdictsBody("{\"verdicts\":[]}")));
}

TEST(RequestParsing, NamesTheFaultInRussian) {
    // An unknown field refuses the whole body, though the two expected fields are present, and the
    // message names it.
    const auto parsed = ParseJoinBody(R"({"class_code":"ABCD","name":"Ира","age":15})");
    ASSERT_TRUE(std::holds_alternative<TRequestError>(parsed));
    EXPECT_EQ(std::get<TRequestError>(parsed).Status, 400);
    EXPECT_EQ(std::get<TRequestError>(parsed).Message, "Неверный запрос: лишнее поле age");
    const auto name = ParseJoinBody(R"({"class_code":"ABCD","name":"Ира\u0007"})");
    EXPECT_EQ(std::get<TRequestError>(name).Message, "Неверный запрос: неверное поле name");
    const auto empty = ParseClassNameBody(R"({"name":""})");
    EXPECT_TRUE(std::holds_alternative<TRequestError>(empty));
    // A name is bounded in letters, not bytes.
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += "Ж";
    // Forty of these letters take 80 bytes in UTF-8 and are accepted; the forty-first is refused.
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseClassNameBody("{\"name\":\"" + forty + "\"}")));
    EXPECT_TRUE(std::holds_alternative<TRequestError>(ParseClassNameBody("{\"name\":\"" + forty + "Ж\"}")));
}

TEST(RequestParsing, Timestamps) {
    // The final Z is required and an offset is refused. Fractional seconds are optional, but a dot
    // needs a digit after it. Month 13, hour 24 and parts without their leading zero fail too.
    const struct {
        const char* Text;
        bool Valid;
    } cases[] = {
        {"2027-01-03T05:32:51Z", true},      {"2027-01-03T05:32:51.5Z", true},
        {"2027-01-03T05:32:51", false},      {"2027-01-03 05:32:51Z", false},
        {"2027-13-03T05:32:51Z", false},     {"2027-01-03T24:00:00Z", false},
        {"2027-01-03T05:32:51+03:00", false}, {"2027-01-03T05:32:51.Z", false},
        {"2027-1-3T05:32:51Z", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUtcTimestamp(c.Text), c.Valid) << c.Text;
}
