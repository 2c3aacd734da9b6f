/*
 * Checks how a grammar's text is split into the panel kind and the rule table, before any variant
 * is chosen or reference expanded. Load passes UTF-8 source through Grammar to LoadGrammarText,
 * and the tests then read Engine.Rules by rule number. Loading again on the same engine replaces
 * the rules but can keep the panel kind, which several tests use by calling Load more than once.
 */
#include "grammar_test_support.h"

#include <gtest/gtest.h>

namespace {

class GrammarFileTest : public ::testing::Test {
protected:
    TEngine Engine{TestKeys()};

    void Load(const std::string& utf8) { Engine.LoadGrammarText(Grammar(utf8)); }
    // The reference points into the engine's table, so its contents change with the next Load.
    const TRule& Rule(int n) const { return Engine.Rules[static_cast<std::size_t>(n)]; }
};

TEST_F(GrammarFileTest, HeaderFieldsAndBody) {
    // The C++ literal holds one backslash, which is loaded as a space. The line end before rule 5
    // belongs to neither text.
    Load("4*\n0190002....a\\b;c\n05*0103....x\r\n\n");
    EXPECT_EQ(Engine.PanelKind, 4);
    EXPECT_EQ(Engine.ParsedCount, 2);
    EXPECT_EQ(Rule(1).Kind, 9);
    EXPECT_EQ(Rule(1).Link, 0);
    EXPECT_EQ(Rule(1).Variants, 2);
    EXPECT_EQ(Rule(1).Text, "a b;c");
    EXPECT_EQ(Rule(5).Kind, 3); // "*"
    EXPECT_EQ(Rule(5).Link, 1);
    EXPECT_EQ(Rule(5).Variants, 3);
    EXPECT_EQ(Rule(5).Text, "x\r\n"); // the last rule keeps the line ends before the end
}

// A leading "~" is removed and keeps a line that starts with digits from being read as a rule
// header. A leading "-" joins the line to the one before it without a line end.
TEST_F(GrammarFileTest, LineForms) {
    Load("0*\n0190001....first\n~12 stays\n-joined\n0290001....b");
    EXPECT_EQ(Rule(1).Text, "first\r\n12 staysjoined");
    EXPECT_FALSE(Rule(12).Defined);
}

TEST_F(GrammarFileTest, TwoDigitLastLineIsNoRule) {
    Load("0*\n0190001....a\n12");
    EXPECT_EQ(Rule(1).Text, "a\r\n12");
    EXPECT_FALSE(Rule(12).Defined);
}

TEST_F(GrammarFileTest, EmptyKindNumberKeepsTheKind) {
    Load("6*\n0190001....a");
    // No number stands before "*", so the 6 from the previous load stays.
    Load("*\n0190001....b");
    EXPECT_EQ(Engine.PanelKind, 6);
    Load("xx0190001....c"); // no "*": the first two characters go
    EXPECT_EQ(Engine.PanelKind, 6);
    EXPECT_EQ(Rule(1).Text, "c");
}

TEST_F(GrammarFileTest, EarlierRulesDoNotLeak) {
    Load("0*\n0190001....a\n0210001....b\n0610001....c\n");
    Load("0*\n0090001....x\n0510001....y\n0710001....z\n");
    for (int n = 0; n < 100; ++n) EXPECT_EQ(Rule(n).Defined, n == 0 || n == 5 || n == 7) << n;
    EXPECT_EQ(Rule(2).Text, "");
    // A grammar without rules is refused and shows none of the last one's.
    EXPECT_EQ(MessageOf([&] { Load("0*\n"); }), "В файле задачи нет ни одного правила.");
    // Rule 5 came from the previous successful load, so the table is cleared even when the new
    // grammar is refused.
    EXPECT_FALSE(Rule(5).Defined);
}

// The whole rule is replaced, not just its text: the kind goes from 9 to 1.
TEST_F(GrammarFileTest, LaterRuleOfTheSameNumberWins) {
    Load("0*\n0190001....a\n0110001....b");
    EXPECT_EQ(Rule(1).Text, "b");
    EXPECT_EQ(Rule(1).Kind, 1);
}

// The fields are cut by position, so the message quotes exactly the piece that failed: "019a001"
// is rule 01, kind 9, link "a0", and "01900" ends before its variant count. "-1" does convert to a
// number, so the header check refuses it instead.
TEST_F(GrammarFileTest, BadNumbers) {
    struct TCase {
        const char* Source;
        const char* Message;
    } const cases[] = {
        {"x*\n0190001....a", "'x' is not a valid integer value"},
        {"0*\nab90001....a", "'ab' is not a valid integer value"},
        {"0*\n01x0001....a", "'x' is not a valid integer value"},
        {"0*\n019a001....a", "'a0' is not a valid integer value"},
        {"0*\n01900", "'' is not a valid integer value"},
        {"0*\n-190001....a", "Неправильный заголовок правила '-190001'"},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageOf([&] { Load(c.Source); }), c.Message) << c.Source;
}

TEST_F(GrammarFileTest, LoadsTheEncipheredFile) {
    TTempDir dir("grammar-file");
    const TCrypt crypt(TestKeys());
    const std::string file = dir.File("t.gra");
    ASSERT_TRUE(platform::WriteFileAtomically(file, EncipherSource(crypt, "5*\n0190001....a")));
    Engine.LoadGrammar(file);
    EXPECT_EQ(Engine.PanelKind, 5);
    EXPECT_EQ(Rule(1).Text, "a");
    EXPECT_EQ(MessageOf([&] { Engine.LoadGrammar(dir.File("none.gra")); }), "Ошибка открытия файла!");
}

} // namespace
