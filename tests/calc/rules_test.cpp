/*
 * Checks the text rewriting steps on plain strings, without a calculator: substitution, marking of
 * unary minus, and bracket removal. The two single-pass implementations are compared with slow,
 * literal versions of their rules over generated short texts, so a change in either shows up as a
 * mismatch with the offending text.
 */
#include "calc/calcfailure.h"
#include "calc/solvrule.h"
#include "calc/substitution.h"

#include <gtest/gtest.h>

namespace {

std::string Substituted(std::string text, const std::string& rule) {
    ApplySubstitution(text, rule);
    return text;
}

// Names match whole words only, so x stays untouched in max and xx. Operator patterns match
// anywhere, from left to right without overlap: in 2--3---4 the last three minuses become "+-".
// The rule splits at its first '=', and a left side that is a number replaces nothing.
TEST(Substitution, ReplacesWholeWordsOrEveryOperatorPattern) {
    EXPECT_EQ(Substituted("x+max(x)*x", "x=3"), "3+max(3)*3");
    EXPECT_EQ(Substituted("xx+x", "x=3"), "xx+3");
    EXPECT_EQ(Substituted("2--3---4", "--=+"), "2+3+-4");
    EXPECT_EQ(Substituted("(-1)*(-2)", "(-=(|"), "(|1)*(|2)");
    EXPECT_EQ(Substituted("1+x", "1=2"), "1+x");
    EXPECT_EQ(Substituted("a+b", "a=x=y"), "x=y+b");
    EXPECT_THROW(Substituted("x", "x"), TCalcFailure);
}

// The marking in one pass ends where the six rules applied one after another end.
TEST(UnaryMinus, OnePassMatchesTheRulesInOrder) {
    const std::string alphabet = "(-/*^+|x";
    for (unsigned n = 1; n < 200000; ++n) {
        std::string text;
        // The base 8 digits of n pick the characters, lowest digit first: 17 gives "-/". The
        // highest digit is never 0, so no text ends in '('.
        for (unsigned k = n; k != 0; k /= 8) text += alphabet[k % 8];
        std::string expected = text;
        // The order matters: "+--x" becomes "+|-x" because "+-" is replaced before "--"; the other
        // way round it would be "++x".
        for (const char* rule : {"(-=(|", "/-=/|", "*-=*|", "^-=^|", "+-=+|", "--=+"}) ApplySubstitution(expected, rule);
        if (expected[0] == '-') expected[0] = '|';
        std::string marked = text;
        MarkUnaryMinus(marked);
        ASSERT_EQ(marked, expected) << text;
    }
    std::string empty;
    EXPECT_THROW(MarkUnaryMinus(empty), TCalcFailure);
}

std::string Rule3(std::string text) {
    TSolvRule3("+-/*()^").Apply(text);
    return text;
}

std::string Rule2(std::string text) {
    TSolvRule2().Apply(text);
    return text;
}

TEST(BracketRules, RemoveBracketsAroundAtoms) {
    EXPECT_EQ(Rule3("2*(x)"), "2*x");
    EXPECT_EQ(Rule3("-(3)"), "-3");
    EXPECT_EQ(Rule3("sin(x)"), "sin(x)");
    EXPECT_EQ(Rule3("log{2}(x)"), "log{2}(x)");
    // Removing the first pair leaves 2 before the second '(', which then looks like a call bracket
    // and stays.
    EXPECT_EQ(Rule3("(2)(3)"), "2(3)");
    EXPECT_EQ(Rule3("((x))+(y)"), "x+y");
    EXPECT_EQ(Rule3("(x+1)()"), "(x+1)");
    EXPECT_EQ(Rule3("(a(b))(c)"), "(a(b))c");
    EXPECT_EQ(Rule3("((3)"), "(3");
}

// The rule as written: the leftmost '(' whose first following character of
// the set is ')' and which follows a character of the set loses its pair; repeat.
std::string Rule3OneAtATime(std::string text) {
    const std::string set = "+-/*()^";
    // The scan restarts after each removal, since a removed pair changes what precedes or follows
    // the remaining brackets.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < text.size() && !changed; ++i) {
            if (text[i] != '(') continue;
            const std::size_t next = text.find_first_of(set, i + 1);
            if (next == std::string::npos || text[next] != ')') continue;
            if (i > 0 && set.find(text[i - 1]) == std::string::npos) continue;
            // The closing bracket goes first; erasing at i would shift it one place to the left.
            text.erase(next, 1);
            text.erase(i, 1);
            changed = true;
        }
    }
    return text;
}

TEST(BracketRules, OnePassMatchesRemovingOnePairAtATime) {
    const std::string alphabet = "()x+*";
    for (unsigned n = 1; n < 400000; ++n) {
        std::string text;
        for (unsigned k = n; k != 0; k /= 5) text += alphabet[k % 5];
        ASSERT_EQ(Rule3(text), Rule3OneAtATime(text)) << text;
    }
}

TEST(BracketRules, StripBalancedOuterPairs) {
    EXPECT_EQ(Rule2("(((x+1)))"), "x+1");
    // The first and last characters are brackets but not partners; stripping them would leave
    // "x)+(y".
    EXPECT_EQ(Rule2("(x)+(y)"), "(x)+(y)");
    EXPECT_EQ(Rule2("((x)+(y))"), "(x)+(y)");
    EXPECT_EQ(Rule2("(x"), "(x");
}

} // namespace
