/*
 * Checks ParseJson and JsonQuoted directly, with no server. A table settles which texts are JSON
 * at all, then come the values read back from a parsed document, the limits a caller can set, and
 * the escaping done on output.
 */
#include <gtest/gtest.h>

#include "classroom/json_value.h"

TEST(JsonValue, ParsesStrictJsonOnly) {
    // Raw literals hand the parser its backslash escapes as written, while "\xC0" and the like in
    // ordinary literals put the bytes themselves into the text.
    const struct {
        const char* Text;
        bool Valid;
    } cases[] = {
        {R"({"a":[1,-2.5e3,true,false,null,"x"]})", true},
        {R"(  "\u0416\ud83d\ude00\n"  )", true},
        {"0", true},
        {"", false},
        {"{", false},
        {"[1,]", false},
        {"{\"a\":1,}", false},
        {"{\"a\":1,\"a\":2}", false},   // a key twice
        {"01", false},
        {"1.", false},
        {"-", false},
        {"1e999", false},               // not finite
        {"NaN", false},
        {"[1] [2]", false},
        {"\"a\tb\"", false},            // a raw control character
        {R"("\u0000")", false},
        {R"("\ud800")", false},         // a lone surrogate
        {R"("\x41")", false},
        {"\"\xC0\xAF\"", false},         // overlong UTF-8
        {"\"\xED\xA0\x80\"", false},     // an encoded surrogate
        {"\"\xF5\x80\x80\x80\"", false},
        {"\"\xE2\x82\"", false},         // cut short
        {"tru", false},
        {"{\"a\" 1}", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseJson(c.Text).has_value(), c.Valid) << c.Text;
}

TEST(JsonValue, KeepsValuesAndBoundsDepthAndStrings) {
    const auto value = ParseJson(R"({"name":"\u0416\u00e9","n":-12.5,"list":[true,null]})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->Find("name")->AsString(), "Жé");
    EXPECT_EQ(value->Find("n")->AsNumber(), -12.5);
    EXPECT_TRUE(value->Find("list")->Items()[0].AsBool());
    EXPECT_TRUE(value->Find("list")->Items()[1].IsNull());
    // An absent key gives a null pointer, so a caller must test the result before using it.
    EXPECT_EQ(value->Find("absent"), nullptr);

    TJsonLimits limits;
    // The innermost number does not count as a level: three brackets around 1 fit a depth of 3,
    // four do not.
    limits.MaxDepth = 3;
    limits.MaxString = 4;
    EXPECT_TRUE(ParseJson("[[[1]]]", limits));
    EXPECT_FALSE(ParseJson("[[[[1]]]]", limits));
    EXPECT_TRUE(ParseJson("\"abcd\"", limits));
    EXPECT_FALSE(ParseJson("\"abcde\"", limits));
    // A deep document fails by the bound, not by the stack.
    EXPECT_FALSE(ParseJson(std::string(100000, '[')));
}

TEST(JsonValue, QuotesWhatItWrites) {
    EXPECT_EQ(JsonQuoted("a\"b\\c\n\x01Ж"), "\"a\\\"b\\\\c\\n\\u0001Ж\"");
    // What JsonQuoted writes must parse back to the same string, line breaks, tab and quotes
    // included.
    const auto back = ParseJson(JsonQuoted("line\r\n\t\"x\""));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->AsString(), "line\r\n\t\"x\"");
}
