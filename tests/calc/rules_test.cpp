#include "calc/calcfailure.h"
#include "calc/solvrule.h"
#include "calc/substitution.h"

#include <gtest/gtest.h>

namespace {

std::string Substituted(std::string text, const std::string& rule) {
    ApplySubstitution(text, rule);
    return text;
}

TEST(Substitution, ReplacesWholeWordsOrEveryOperatorPattern) {
    EXPECT_EQ(Substituted("x+max(x)*x", "x=3"), "3+max(3)*3");
    EXPECT_EQ(Substituted("xx+x", "x=3"), "xx+3");
    EXPECT_EQ(Substituted("2--3---4", "--=+"), "2+3+-4");
    EXPECT_EQ(Substituted("(-1)*(-2)", "(-=(|"), "(|1)*(|2)");
    EXPECT_EQ(Substituted("1+x", "1=2"), "1+x");
    EXPECT_EQ(Substituted("a+b", "a=x=y"), "x=y+b");
    EXPECT_THROW(Substituted("x", "x"), TCalcFailure);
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
    EXPECT_EQ(Rule3("(2)(3)"), "2(3)");
    EXPECT_EQ(Rule3("((x))+(y)"), "x+y");
    EXPECT_EQ(Rule3("(x+1)()"), "(x+1)");
    EXPECT_EQ(Rule3("(a(b))(c)"), "(a(b))c");
    EXPECT_EQ(Rule3("((3)"), "(3");
}

TEST(BracketRules, StripBalancedOuterPairs) {
    EXPECT_EQ(Rule2("(((x+1)))"), "x+1");
    EXPECT_EQ(Rule2("(x)+(y)"), "(x)+(y)");
    EXPECT_EQ(Rule2("((x)+(y))"), "(x)+(y)");
    EXPECT_EQ(Rule2("(x"), "(x");
}

} // namespace
