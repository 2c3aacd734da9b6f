/*
 * Checks the rewriting of typed text into the form in which answers are compared, one input and
 * result per row.
 */
#include "answer/normalize_answer.h"

#include <gtest/gtest.h>

// Quotients in #<...># are cut, not rounded, to three decimals: 2/3 gives 0.666. In *<...>* the
// fraction is dropped towards zero, so -7/2 gives -3. What can't be calculated loses its marks,
// and an unclosed mark stays as typed.
TEST(NormalizeAnswerText, RewritesAsTheCheckCompares) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"2 , 5", "2.5"},
        {" ", " "},
        {"2*PI", "2*\xFC"},
        {"#<2/3>#", "0.666"},
        {"#<(3)/(4)>#", "0.75"},
        {"#<-1/3>#+1", "-0.333+1"},
        {"#<1/0>#", "1/0"},
        {"#<a/2>#", "a/2"},
        {"*<-7/2>*", "-3"},
        {"*<7/2>*", "3"},
        {"x#<1/2>#y#<1/4>#", "x0.5y0.25"},
        {"*<7/2", "*<7/2"},
        {">##<1/2", ">##<1/2"},
    };
    for (const auto& c : cases) EXPECT_EQ(NormalizeAnswerText(c.in), c.out) << c.in;
}
