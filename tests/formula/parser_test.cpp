/*
 * Exercises the formula tree at three depths: a single split of a text into operator and operands,
 * the lookup and scanning helpers, and the full analysis with its messages. The split cases come
 * from a table of rows, while the other tests call the tree directly. The last part writes the
 * outcome of an analysis into one string and uses it to compare two ways of splitting chains over
 * files, generated formulas and one long chain. Cyrillic literals pass through Cp before they
 * reach the parser.
 */
#include "formula/actions.h"
#include "formula/common_actions.h"
#include "formula/my_error.h"
#include "formula/my_tree.h"
#include "platform/test_canvas.h"
#include "platform/text.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>

using formula::MyError;
using formula::TMyTree;
using platform::Cp;

namespace {

// One row of the table: the input in UTF-8, the operator expected on top of OperatorStack, and the
// operands. The left operand is popped first, so a-b+c lists a before b+c.
struct TSplit {
    const char* Text;
    const char* Operator;
    std::vector<const char*> Operands; // in popping order
};

class SplitTopLevelTest : public ::testing::TestWithParam<TSplit> {};

TEST_P(SplitTopLevelTest, FindsTheOperatorAppliedLast) {
    TMyTree tree;
    const TSplit& c = GetParam();
    // ASSERT ends the test on a failed split, since back() below needs a stack that is not empty.
    ASSERT_TRUE(tree.SplitTopLevel(Cp(c.Text)));
    EXPECT_EQ(platform::ToUtf8(tree.OperatorStack.back()), c.Operator);
    std::vector<std::string> popped;
    while (!tree.OperandStack.empty()) popped.push_back(platform::ToUtf8(tree.PopOperand()));
    EXPECT_EQ(popped, std::vector<std::string>(c.Operands.begin(), c.Operands.end()));
}

// Signs of equal rank split at the leftmost one, as in a-b+c, and a weaker sign wins over a
// stronger one, as + does in a*b+c. A minus with no left operand gets a blank: -x gives a blank
// and x, and a*-b gives "a* " and b. For a keyword the whole argument list is one operand, and
// index forms are rewritten into it: Log{2}(x) becomes Log with (2,x), and x{{1} becomes Low with
// (x,1).
INSTANTIATE_TEST_SUITE_P(Cases, SplitTopLevelTest,
                         ::testing::Values(TSplit{"a-b+c", "-", {"a", "b+c"}}, TSplit{"a*b+c", "+", {"a*b", "c"}},
                                           TSplit{"a/b/c", "/", {"a", "b/c"}}, TSplit{"a^b^c", "^", {"a", "b^c"}},
                                           TSplit{"2^(n+1)", "^", {"2", "(n+1)"}}, TSplit{"x^(2)", "^", {"x", "2"}},
                                           TSplit{"-x", "-", {" ", "x"}}, TSplit{"a*-b", "-", {"a* ", "b"}},
                                           TSplit{"Sin(x)", "Sin", {"(x)"}}, TSplit{"Sin(x)+1", "+", {"Sin(x)", "1"}},
                                           TSplit{"a=(b)!+c", "=", {"a", "(b)!+c"}},
                                           TSplit{"(b)!+c", "+", {"(b)!", "c"}},
                                           TSplit{"(n!)/(k!*(n-k)!)", "/", {"(n!)", "(k!*(n-k)!)"}},
                                           TSplit{"k!*(n-k)!", "*", {"k!", "(n-k)!"}},
                                           TSplit{"x{{1}", "Low", {"(x,1)"}}, TSplit{"Log{2}(x)", "Log", {"(2,x)"}},
                                           TSplit{"SysUr(x+y=1,x-y=2)", "SysUr", {"x+y=1,x-y=2"}},
                                           TSplit{"a=b+c-d", "=", {"a", "b+c-d"}},
                                           TSplit{"xуy", "у", {"x", "y"}},
                                           TSplit{"Alpha()+Beta()", "+", {"Alpha()", "Beta()"}}));

TEST(SplitTopLevel, TextWithoutOperatorReportsNone) {
    TMyTree tree;
    EXPECT_FALSE(tree.SplitTopLevel("x"));
    EXPECT_FALSE(tree.SplitTopLevel("(x+1)"));
}

// One tree and one canvas serve all the calls, so an analysis must work after an earlier one has
// thrown; the accepted formulas between the faulty ones depend on that.
TEST(Parser, ErrorsCarryTheSystemMessages) {
    platform::TTestCanvas canvas;
    TMyTree tree;
    auto message = [&](const char* markup) {
        try {
            tree.Analyse(Cp(markup), &canvas, 14, 14);
        } catch (const MyError& e) {
            return platform::ToUtf8(e.Message());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message("$<(a+b>$"), "фигня со скобками");
    EXPECT_EQ(message("$<SysUr(a>$"), "фигня со скобками");
    // The brackets are equal in number here, but the closing one comes first, so a mere count
    // would not find the fault.
    EXPECT_EQ(message("$<a)+(b>$"), "фигня со скобками");
    EXPECT_EQ(message("$<a{b>$"), "фигня со скобками");
    EXPECT_EQ(message("$<DifFun(x)>$"), "no error");
    // An unclosed group is a bracket fault, after a keyword too.
    EXPECT_EQ(message("$<Sin(x>$"), "фигня со скобками");
    EXPECT_EQ(message("$<a+Sqrt(x>$"), "фигня со скобками");
    // A name before a group that is no keyword is reported, never dropped.
    EXPECT_EQ(message("$<Sqr(x)+1>$"), "Нет Такого действия Sqr");
    EXPECT_EQ(message("$<2(x+1)>$"), "Нет Такого действия 2");
    EXPECT_EQ(message("$<a=(b)!+c>$"), "no error");
    EXPECT_EQ(message("$<SysUr(x+y=1,x-y=2)+c>$"), "фигня со знаками");
    EXPECT_EQ(message("$<Interval(0,1,2)x>$"), "фигня со знаками");
    // Text glued to a call would show the call as plain text.
    EXPECT_EQ(message("$<Integral(1,0,x^2)dx>$"), "фигня со знаками");
    EXPECT_EQ(message("$<(a/b):(c/d)>$"), "no error");
}

TEST(Parser, FindActionIsCaseBlindAndNamesUnknownKeywords) {
    TMyTree tree;
    // The match ignores case, in Cyrillic as well, but the entry found keeps its own spelling: SIN
    // finds Sin.
    EXPECT_EQ(tree.FindAction("SIN").Keyword, "Sin");
    EXPECT_EQ(tree.FindAction(Cp("У")).Keyword, Cp("у"));
    try {
        tree.FindAction("Tan");
        FAIL();
    } catch (const MyError& e) {
        EXPECT_EQ(e.Message(), Cp("Нет Такого действия ") + "Tan");
    }
}

TEST(Parser, PrototypeTableHas78EntriesInOrder) {
    TMyTree tree;
    const auto& p = tree.Prototypes();
    // The fixed indexes below reach up to 77, so a table of another size must stop the test here.
    ASSERT_EQ(p.size(), 78u);
    EXPECT_EQ(p[0]->Keyword, "+");
    EXPECT_EQ(p[16]->Keyword, "^");
    EXPECT_TRUE(p[16]->IsInfix);
    EXPECT_EQ(p[17]->Keyword, "Sin");
    EXPECT_FALSE(p[17]->IsInfix);
    EXPECT_EQ(p[76]->Keyword, "Index2");
    EXPECT_EQ(p[77]->Keyword, ":");
    EXPECT_EQ(tree.PriorityOf("("), 0);
    EXPECT_EQ(tree.PriorityOf("^"), 5);
}

TEST(Parser, HelpersOnTexts) {
    TMyTree tree;
    // Positions count from 1, which leaves 0 free for not found. In f(a,b),c the comma at 4 is
    // inside brackets and is skipped, and the one at 7 is returned.
    EXPECT_EQ(tree.FindTopLevelChar(',', "f(a,b),c"), 7);
    EXPECT_EQ(tree.FindTopLevelChar(',', "abc"), 0);
    EXPECT_THROW(tree.FindTopLevelChar(',', "a),b"), MyError);
    EXPECT_TRUE(tree.ContainsKeywordChar("(n+1)"));
    EXPECT_FALSE(tree.ContainsKeywordChar("(2)"));
    EXPECT_TRUE(tree.ContainsKeywordChar("(t)"));
}

// Scripts are 0.7 of their base, and a larger base never has a smaller one.
TEST(Parser, ReducedSize) {
    // Results are rounded to the nearest whole size: 14 gives 9.8 and so 10, 72 gives 50.4 and so
    // 50.
    for (auto [s, r] : std::vector<std::pair<int, int>>{{12, 8}, {13, 9}, {14, 10}, {20, 14}, {28, 20}, {72, 50}})
        EXPECT_EQ(formula::ReducedSize(s), r) << s;
    for (int s = 6; s < 72; ++s) EXPECT_LE(formula::ReducedSize(s), formula::ReducedSize(s + 1)) << s;
}

TEST(Parser, DeepNestingAndHugeFormulasEndWithAMessage) {
    platform::TTestCanvas canvas;
    TMyTree tree;
    const std::string deep = "$<" + std::string(5000, '(') + "x" + std::string(5000, ')') + ">$";
    // 5000 nested brackets must end in a MyError instead of using up the call stack; the same tree
    // then takes the next formula.
    EXPECT_THROW(tree.Analyse(deep, &canvas, 14, 14), MyError);
    std::string huge = "$<";
    // This one is long but flat, 600001 characters between the markers without a bracket, so a
    // limit on nesting alone would not stop it.
    for (int i = 0; i < 300000; ++i) huge += "a+";
    huge += "a>$";
    try {
        tree.Analyse(huge, &canvas, 14, 14);
        FAIL();
    } catch (const MyError& e) {
        EXPECT_EQ(e.Message(), formula::TooComplexMessage());
    }
}

} // namespace

namespace {

// What the analysis of a text built: every object with its class, text and
// size, and for elements the texts and sizes of their arguments; or the
// message it ended with.
std::string Analysis(const std::string& text, bool followChains) {
    platform::TTestCanvas canvas;
    TMyTree tree;
    tree.FollowChains = followChains;
    std::string out;
    try {
        tree.Analyse(text, &canvas, 14, 14);
    } catch (const MyError& e) {
        out = "error " + e.Message() + "\n";
    }
    // Runs after an error too, so what was built before the throw is part of the comparison.
    for (int i = 0; i < tree.ObjectCount(); ++i) {
        const formula::TCommonObject& o = *tree.ObjectAt(i);
        out += formula::ClassName(o) + " [" + o.Text + "] " + std::to_string(o.Size);
        if (const auto* e = dynamic_cast<const formula::TCommonActions*>(&o))
            for (const formula::TArgument* a : e->Arguments)
                out += " | [" + a->Text + "] " + std::to_string(a->Size);
        out += "\n";
    }
    return out;
}

// Formulas made of every kind of piece, well-formed or not, drawn from a
// fixed seed.
std::string RandomFormula(std::mt19937& random, int depth = 0) {
    static const std::vector<std::string> operands = {"x", "12", "a", "2.5", Cp("ь"), Cp("ж"), "_", " ", "Alpha()",
                                                      "x{{1}", "Log{2}(x)", "\"a b\""};
    static const std::vector<std::string> signs = {"+", "-", "*", "/", "^", "=", "<", ">", ",", ";", Cp("у"),
                                                   Cp("т"), Cp("ё"), Cp("ю"), Cp("ъ"), Cp("М")};
    static const std::vector<std::string> groups = {"(", "Sin(", "Abs(", "Sqrt(", "Log(2,", "2(", Cp("ы("),
                                                    "SysUr(", "Summ(n,k=1,", "RSkobki(", "f("};
    std::string f;
    const int terms = 1 + static_cast<int>(random() % (depth == 0 ? 24 : 6));
    for (int t = 0; t < terms; ++t) {
        if (t > 0 || random() % 5 == 0) f += signs[random() % signs.size()];
        // Groups nest at most three deep, which bounds the recursion, and about one in twenty is
        // left unclosed so that faulty brackets occur too.
        if (depth < 3 && random() % 4 == 0)
            f += groups[random() % groups.size()] + RandomFormula(random, depth + 1) + (random() % 20 ? ")" : "");
        else f += operands[random() % operands.size()];
    }
    return f;
}

std::string Markup(const char* utf8) {
    std::string text;
    for (const char* c = utf8; *c; ++c) {
        if (*c == '\n') text += '\r';
        text += *c;
    }
    return platform::FromUtf8(text);
}

// Splitting a chain from its first scan must build exactly what scanning
// every rest anew builds, message for message.
TEST(Parser, ChainsSplitAsAFreshScanDoes) {
    std::vector<std::string> texts;
    const char* source = std::getenv("ORBELIN_SOURCE_DIR");
    for (const char* file : {"/tests/formula/gallery.txt", "/bench/formulas.tsv"}) {
        std::ifstream in(std::string(source ? source : "../..") + file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        for (std::string line; std::getline(in, line);) {
            // In a line with a tab only the part after the first tab is the formula, and it is
            // given the markers here; other lines are taken as they stand.
            if (line.find('\t') != std::string::npos) line = "$<" + line.substr(line.find('\t') + 1) + ">$";
            texts.push_back(Markup(line.c_str()));
        }
    }
    std::mt19937 random(17);
    for (int i = 0; i < 3000; ++i) texts.push_back("$<" + RandomFormula(random) + ">$");
    // 400 rounds of signs of mixed rank make one long chain; the closing 2 gives the last sign its
    // right operand.
    std::string flat = "$<1";
    for (int k = 0; k < 400; ++k) flat += "+x^2-3*y/(k+1)=a,b;c" + Cp("ую");
    texts.push_back(flat + "2>$");
    for (const std::string& text : texts) {
        const std::string scanned = Analysis(text, false);
        ASSERT_EQ(Analysis(text, true), scanned) << platform::ToUtf8(text);
    }
}

} // namespace
