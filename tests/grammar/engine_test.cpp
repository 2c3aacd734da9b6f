/*
 * Runs TEngine on whole grammars and checks the sections it produces or the message it ends with.
 * Statement and Failure pass UTF-8 source through Grammar to GenerateFromText, while two tests
 * encipher a file and call Generate. A rule starts with two digits of number, one character of
 * kind, two digits of link and two of variant count, then four characters before its text:
 * "0600503....X;Y;Z" is rule 6, kind 0, linked to rule 5, with 3 variants. The engine keeps its
 * variant counters between generations, so calls inside one test build on each other.
 */
#include "grammar_test_support.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// GoogleTest builds a new fixture for each test, so the variant counters and grammar names start
// empty every time.
class EngineTest : public ::testing::Test {
protected:
    // Engine is a member and is built before this body runs; the seed therefore governs the draws
    // made by the generations, not anything in the engine's construction.
    EngineTest() { platform::FixRandomSeed(7); }

    // One task of the grammar; its name keys the variant balancing.
    std::string Statement(const std::string& utf8, const std::string& name = "t.gra") {
        Engine.GenerateFromText(name, Grammar(utf8));
        return Engine.Section(9);
    }
    std::string Failure(const std::string& utf8) {
        return MessageOf([&] { Engine.GenerateFromText("t.gra", Grammar(utf8)); });
    }

    TEngine Engine{TestKeys()};
};

// Nine generations in three rounds: within a round the order is free, but each variant has to
// appear exactly once, so a multiset is compared. After three rounds variant 0 of rule 1 has been
// used 3 times.
TEST_F(EngineTest, EveryVariantOnceBeforeAnyTwice) {
    for (int round = 0; round < 3; ++round) {
        std::multiset<std::string> shown;
        for (int i = 0; i < 3; ++i) shown.insert(Statement("0*\n0190003....A;B;C"));
        EXPECT_EQ(shown, (std::multiset<std::string>{"A", "B", "C"}));
    }
    EXPECT_EQ(Engine.VariantUse(0, 1, 0), 3);
}

TEST_F(EngineTest, BalancingIsPerGrammarFile) {
    Statement("0*\n0190002....A;B", "one.gra");
    Statement("0*\n0190002....A;B", "two.gra");
    EXPECT_EQ(Engine.GrammarNames()[0], "one.gra");
    EXPECT_EQ(Engine.GrammarNames()[1], "two.gra");
    // VariantUse takes the grammar's index in GrammarNames, the rule number and the zero-based
    // variant. Which variant was drawn is left open, so only the sum is fixed: one generation per
    // file gives 1 for each.
    EXPECT_EQ(Engine.VariantUse(0, 1, 0) + Engine.VariantUse(0, 1, 1), 1);
    EXPECT_EQ(Engine.VariantUse(1, 1, 0) + Engine.VariantUse(1, 1, 1), 1);
}

TEST_F(EngineTest, OneVariantLeavesTheCountersAlone) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Statement("0*\n0190001....only;"), "only");
    EXPECT_EQ(Engine.VariantUse(0, 1, 0), 0);
}

// Three variants are declared but two texts are given; the third still takes its turn and shows as
// an empty statement.
TEST_F(EngineTest, MissingVariantShowsEmpty) {
    std::multiset<std::string> shown;
    for (int i = 0; i < 3; ++i) shown.insert(Statement("0*\n0190003....A;B"));
    EXPECT_EQ(shown, (std::multiset<std::string>{"", "A", "B"}));
}

// With a count of 0 the whole text is shown, less a closing semicolon. One closed text beyond the
// count is tolerated ("trailing;" after two variants), but anything following it is refused: "b"
// after "a;" with count 0, "d" after "c;" with count 2.
TEST_F(EngineTest, VariantCounts) {
    EXPECT_EQ(Statement("0*\n0190000....all of it"), "all of it");
    EXPECT_EQ(Statement("0*\n0190000....before;"), "before");
    const std::string shown = Statement("0*\n0190002....A;B;trailing;");
    // Generation overwrites Variants: after loading it is the declared count, here 2, and
    // afterwards the zero-based index of the chosen variant.
    EXPECT_EQ(shown, Engine.Rules[1].Variants == 0 ? "A" : "B");
    EXPECT_EQ(Failure("0*\n0190000....a;b"), "В правиле номер 1 вариантов больше чем указано");
    EXPECT_EQ(Failure("0*\n0190002....a;b;c;d"), "В правиле номер 1 вариантов больше чем указано");
}

// Rule 6 carries link 05, so it makes no draw of its own and takes the index chosen for rule 5.
// Mixed pairs such as "x=Y" must never appear.
TEST_F(EngineTest, LinkedRuleFollowsTheChosenIndex) {
    for (int i = 0; i < 6; ++i) {
        const std::string s = Statement("0*\n0190001....qq05=qq06\n0500003....x;y;z\n0600503....X;Y;Z");
        EXPECT_TRUE(s == "x=X" || s == "y=Y" || s == "z=Z") << s;
        EXPECT_EQ(Engine.Rules[6].Variants, Engine.Rules[5].Variants);
    }
}

// A link needs an existing target, and the linked rule needs at least as many variants as the
// target, or the shared index could point past its end: rule 5 may choose index 2 while rule 6 has
// only 0 and 1.
TEST_F(EngineTest, BadLinks) {
    EXPECT_EQ(Failure("0*\n0190001....a\n0600503....X;Y;Z"), "В правиле номер 6 связь с правилом 5 которого нет.");
    EXPECT_EQ(Failure("0*\n0500003....x;y;z\n0600502....X;Y"), "В правиле номер 6 вариантов меньше чем в правиле 5");
}

// A reference is "qq" and one or two digits. A third digit is plain text, so "qq123" is rule 12
// and "3"; in a run of three q the first is plain text, so "qqq5" is "q" and rule 5.
TEST_F(EngineTest, References) {
    const std::string rules = "\n0700001....seven\n1200001....twelve\n0500001....five\n0800001....";
    struct TCase {
        const char* Statement;
        const char* Shown;
    } const cases[] = {
        {"qq7|qq07", "seven|seven"},
        {"qq123", "twelve3"},
        {"qqq5", "qfive"},
        {"[qq08]", "[]"},
        {"a qq12 qq7 b", "a twelve seven b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Statement("0*\n0190001...." + std::string(c.Statement) + rules), c.Shown) << c.Statement;
}

TEST_F(EngineTest, ReferencesInsideInsertedTextAreExpanded) {
    EXPECT_EQ(Statement("0*\n0190001....<qq02>\n0200001....(qq03)\n0300001....x"), "<(x)>");
    // A reference that forms where the inserted text meets what follows it.
    EXPECT_EQ(Statement("0*\n0190001....qq2q5\n0200001....xq\n0500001....five"), "xfive");
}

// Rules 10 to 98 each wrap the next one in brackets, 89 rules in all, and rule 99 ends the chain.
// The count of brackets on both sides shows that no level is skipped or repeated.
TEST_F(EngineTest, ChainedRulesAreEachExpandedOnce) {
    std::string source = "0*\n0190001....qq10";
    for (int r = 10; r < 99; ++r) source += "\n" + std::to_string(r) + "00001....<qq" + std::to_string(r + 1) + ">";
    source += "\n9900001....end";
    EXPECT_EQ(Statement(source), std::string(89, '<') + "end" + std::string(89, '>'));
}

// Hostile grammars end in a message that names what is too large.
TEST_F(EngineTest, BoundsOfHostileGrammars) {
    std::string doubling = "0*\n0190001....qq10";
    // Each rule holds the next one twice and rule 30 holds 2 characters, so rule r expands to
    // 2^(31-r). Rule 17 gives 16384, just within the limit, and rule 16 gives 32768, which is why
    // the message names 16 and not rule 1.
    for (int r = 10; r < 30; ++r)
        doubling += "\n" + std::to_string(r) + "00001....qq" + std::to_string(r + 1) + "qq" + std::to_string(r + 1);
    doubling += "\n3000001....xy";
    EXPECT_EQ(Failure(doubling), "В правиле номер 16 текст длиннее 16384 знаков.");
    EXPECT_EQ(Failure("0*\n0190001...." + std::string(20000, 'x')), "В правиле номер 1 текст длиннее 16384 знаков.");
    // The headers in front of the filler take the source over MaxGrammarSize, and the size of the
    // file is reported before the length of the rule.
    EXPECT_EQ(Failure("0*\n0190001...." + std::string(TEngine::MaxGrammarSize, 'x')), "Файл задачи больше 256 КБ.");
    // The faulty number is quoted with control characters replaced by question marks and its tail
    // cut off, so a message stays short and printable.
    EXPECT_EQ(Failure("\x01\x02" + std::string(40, 'z') + "*\n0190001....a"),
              "'??zzzzzzzzzzzzzzzzzzzzzz...' is not a valid integer value");
    EXPECT_EQ(Failure("0*\n"), "В файле задачи нет ни одного правила.");
}

TEST_F(EngineTest, AFileOfOtherKeysIsRefused) {
    TTempDir dir("engine-keys");
    TCipherKeys other = TestKeys();
    // The first byte of KeyA in TestKeys is 0 * 7 % 255 + 1 = 1 and becomes 0x54, so the key
    // differs in one byte but keeps its length.
    other.KeyA[0] = static_cast<char>(other.KeyA[0] ^ 0x55);
    const std::string file = dir.File("t.gra");
    ASSERT_TRUE(platform::WriteFileAtomically(file, EncipherSource(TCrypt(other), "0*\n0190001....a")));
    EXPECT_EQ(MessageOf([&] { Engine.Generate(file); }), "Неправильный ключ");
}

// A cycle is reported for the rule that holds the closing reference, not for the one where
// expansion began: in 1 -> 2 -> 3 -> 2 that is rule 3.
TEST_F(EngineTest, ReferenceFailures) {
    struct TCase {
        const char* Source;
        const char* Message;
    } const cases[] = {
        {"0*\n0190001....qq3", "В правиле номер 1 ссылка на правило 3 которого нет."},
        {"0*\n0190001....aqq", "'' is not a valid integer value"},
        {"0*\n0190001....qqx1", "'x1' is not a valid integer value"},
        {"0*\n0190001....qq01", "В правиле номер 1 ссылки на правила образуют цикл."},
        {"0*\n0190001....qq02\n0200001....(qq03)\n0300001....qq02", "В правиле номер 3 ссылки на правила образуют цикл."},
        // References that only form when texts are joined: "q" + "q5" in rule 5.
        {"0*\n0190001....qq05\n0500001....qqq6\n0600001....q5", "В правиле номер 5 ссылки на правила образуют цикл."},
    };
    for (const auto& c : cases) EXPECT_EQ(Failure(c.Source), c.Message) << c.Source;
}

// EvaluateExpressions is off unless a test sets it. References inside a block are expanded all the
// same; only the calculation is left out.
TEST_F(EngineTest, BlocksStayWhenEvaluationIsOff) {
    EXPECT_EQ(Statement("0*\n0190001....x=@<1+qq05>@\n0500001....2"), "x=@<1+2>@");
}

// The inner marks are dropped without leaving brackets, so the expression is 2*3+4 = 10, not
// 2*(3+4) = 14.
TEST_F(EngineTest, NestedBlocksAreOneExpression) {
    Engine.EvaluateExpressions = true;
    EXPECT_EQ(Statement("0*\n0190001....[@<2*@<3+4>@>@]"), "[10]");
}

// Rules 10 and 11 are of kind 8. Rule 10 is inserted as a finished number, not as its block, and
// uses the same choice of rule 11 as the statement does: 2 gives "3=2", 5 gives "6=5".
// Rules[11].Text holds the chosen variant after generation.
TEST_F(EngineTest, ParameterIsComputedBeforeItIsTakenIn) {
    Engine.EvaluateExpressions = true;
    const std::string shown = Statement("0*\n0190001....qq10=qq11\n1080001....@<qq11+1>@\n1180002....2;5");
    EXPECT_EQ(shown, Engine.Rules[11].Text == "2" ? "3=2" : "6=5");
}

// The result may be symbolic: 0-(0-x) has to reduce to x without leftover zeros or signs.
TEST_F(EngineTest, ParameterOfZeroSubtractedTwiceGivesTheVariable) {
    Engine.EvaluateExpressions = true;
    EXPECT_EQ(Statement("0*\n0190001....@<qq81-(qq81-x)>@ @<qq81-(qq81-x^2)>@\n8100001....0"), "x x^2");
}

TEST_F(EngineTest, CalculatorErrorEndsTheGeneration) {
    Engine.EvaluateExpressions = true;
    EXPECT_EQ(Failure("0*\n0190001....@<1/0>@"), "Деление на ноль.");
}

TEST_F(EngineTest, UnclosedBlockEndsTheGeneration) {
    Engine.EvaluateExpressions = true;
    EXPECT_EQ(Failure("0*\n0190001....x=@<1+2"), "В правиле номер 1 выражение @< не закрыто знаком >@");
    // The single closing mark belongs to the inner block, so the outer one stays open.
    EXPECT_EQ(Failure("0*\n0190001....x=@<1+@<2>@"), "В правиле номер 1 выражение @< не закрыто знаком >@");
}

TEST_F(EngineTest, EmptyBlockGivesEmptyText) {
    Engine.EvaluateExpressions = true;
    EXPECT_EQ(Statement("0*\n0190001....[@<>@]"), "[]");
}

// The source order is mixed on purpose. Section 9 takes rule 7 rather than rule 8, section 1 joins
// the texts of kinds 1 and 2 with a line end after each, and section 3 takes rule 4 ahead of rule
// 9, whose "*" also loads as kind 3. Rule 4 holds plain words, so BuildAnswers finds no answers.
TEST_F(EngineTest, Sections) {
    Engine.GenerateFromText("t.gra", Grammar("3*\n0520001....second\n0310001....first\n0790001....task\n0890001....later\n"
                                             "09*0001....\"x\"5\n0430001....other answers"));
    EXPECT_EQ(Engine.Section(9), "task");
    EXPECT_EQ(Engine.Section(1), "first\r\nsecond\r\n");
    EXPECT_EQ(Engine.Section(3), "other answers");
    TEngineAnswer answers;
    Engine.BuildAnswers(answers);
    EXPECT_TRUE(answers.Answers.empty());
    EXPECT_EQ(Engine.PanelKind, 3);
}

// Sections 9 and 3 fall back to "0" and section 1 to an empty text. The one rule of kind 0 is
// needed because a grammar without rules is refused.
TEST_F(EngineTest, NoStatementGivesZero) {
    Engine.GenerateFromText("t.gra", Grammar("0*\n0500001....x"));
    EXPECT_EQ(Engine.Section(9), "0");
    EXPECT_EQ(Engine.Section(1), "");
    EXPECT_EQ(Engine.Section(3), "0");
}

TEST_F(EngineTest, GeneratesFromTheEncipheredFile) {
    TTempDir dir("engine");
    const std::string file = dir.File("g.gra");
    ASSERT_TRUE(platform::WriteFileAtomically(file, EncipherSource(TCrypt(TestKeys()), "0*\n0190001....from file")));
    Engine.Generate(file);
    EXPECT_EQ(Engine.Section(9), "from file");
    // The counters are keyed by the path exactly as it was passed to Generate.
    EXPECT_EQ(Engine.GrammarNames()[0], file);
}

} // namespace
