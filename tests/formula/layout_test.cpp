/*
 * Checks the layout as a whole: the order of its objects, the places of lines and gaps, line
 * breaking for screen and printer, colours, fonts and redrawing. Most tests lay out a markup on
 * the test canvas and compare positions, classes or recorded calls with numbers worked out by
 * hand. At 14 points a plain text line starts at x 5 and y 10, and the next one follows 24 pixels
 * lower, 14 of text and 10 of gap. SetText analyses and measures, and Redraw draws from that
 * result, so settings, canvas and step runner are put in place before SetText.
 */
#include "formula/binary_elements.h"
#include "formula/bracket_elements.h"
#include "formula/line_objects.h"
#include "formula/my_error.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <sstream>

using formula::TArgument;
using formula::TBinaryActions;
using formula::TCommonActions;
using formula::TEndString;
using formula::TBeginFormula;
using formula::TSkobki;
using formula::TText;
using formula::TTextAsFormula;

namespace {

// The test canvas: every character size/2 wide, every text `size` high.

TEST(Layout, ObjectsOfAFormulaComeInPreOrderWithBracketsFirst) {
    // Operands that are plain text, such as x and 1, get no object of their own. The brackets of
    // (x+1)/2 only group the numerator and leave none either, while those of Sin(x) stay as a
    // TSkobki.
    TLaidOut t("a $<(x+1)/2>$");
    EXPECT_EQ(t.Classes(), (std::vector<std::string>{"TText", "TBeginFormula", "TDivideActions", "TBinaryActions",
                                                     "TEndFormula", "TEndString"}));
    TLaidOut u("$<Sin(x)*y>$");
    EXPECT_EQ(u.Classes(), (std::vector<std::string>{"TBeginFormula", "TMultiplyActions", "TFunctionActions",
                                                     "TSkobki", "TEndFormula", "TEndString"}));
}

TEST(Layout, TextLinesEndsAndEmptyFormulas) {
    // The empty formula vanishes altogether, without even its begin and end objects. A formula
    // that is nothing but text gets a TTextAsFormula to stand for it.
    TLaidOut t("ab\r\ncd$<>$");
    EXPECT_EQ(t.Classes(), (std::vector<std::string>{"TText", "TEndString", "TText", "TEndString"}));
    TLaidOut x("$<x>$");
    EXPECT_EQ(x.Classes(), (std::vector<std::string>{"TBeginFormula", "TTextAsFormula", "TEndFormula", "TEndString"}));
}

// The product comes before the sum that contains it, the reverse of the tree's own order, because
// a box can only be measured once its operands are. The walk keeps its place in the tree, so it
// has to be reset before it is followed again, and it ends with null.
TEST(Layout, LayoutOrderVisitsOperandsBeforeTheirElements) {
    TLaidOut t("a$<b+c*d>$e");
    auto& tree = t.Tree();
    tree.ResetLayoutOrder();
    std::vector<std::string> order;
    while (auto* o = tree.NextInLayoutOrder()) order.push_back(formula::ClassName(*o));
    EXPECT_EQ(order, (std::vector<std::string>{"TText", "TBeginFormula", "TMultiplyActions", "TBinaryActions",
                                               "TEndFormula", "TText", "TEndString"}));
}

TEST(Layout, SecondLineAxisFollowsTheFirstLinesBottom) {
    TLaidOut t("ab\r\ncd");
    const TText& first = t.Nth<TText>(0);
    const TText& second = t.Nth<TText>(1);
    EXPECT_EQ(first.Top, 10);  // axis 7 + 10
    // The first line has its axis at 17 and its bottom at 24. A gap of 10 puts the second line's
    // top at 34 and its axis at 41, 24 below the first. The content then ends at 34 + 14 and a
    // margin of 5, which is 53.
    EXPECT_EQ(second.Top + second.Axis - (first.Top + first.Axis), 10 + 14 - 7 + 7);
    EXPECT_EQ(t.Layout.ContentHeight(), second.Top + 14 + 5);
}

TEST(Layout, PlusStandsOneGapFromEachOperand) {
    TLaidOut t("$<1+2>$");
    const auto& plus = t.Nth<TBinaryActions>();
    const TArgument& a = *plus.ArgumentAt(1);
    const TArgument& b = *plus.ArgumentAt(2);
    EXPECT_EQ(plus.Left - (a.Left + a.Width), 4);
    EXPECT_EQ(b.Left - (plus.Left + plus.Width), 4);
    EXPECT_EQ(plus.ArgumentAt(0)->Height, 14);
    // Three characters of 7 and two gaps of 4 make 29. The left margin of 5 lies outside this box.
    EXPECT_EQ(plus.ArgumentAt(0)->Width, 29);
    EXPECT_EQ(a.Left, 5);
}

// With nothing on its left the sign starts right at the margin of 5, and only the gap on its right
// is kept.
TEST(Layout, SignWithoutLeftOperandHasOneGap) {
    TLaidOut t("$<=5>$");
    const auto& eq = t.Nth<TBinaryActions>();
    EXPECT_EQ(eq.Left, 5);
    EXPECT_EQ(eq.ArgumentAt(2)->Left - (eq.Left + eq.Width), 4);
}

// Gaps before and after the operator at 14 points (the full gap is 4).
TEST(Layout, SeparatorsFollowTheirOperandAndTheDecimalCommaTakesNoGaps) {
    // A comma between digits is a decimal one in 0,25 and takes no room. The same comma separates
    // when a letter stands beside it, as in x,1, or when it is the top sign inside brackets, as in
    // (2,1), and then 4 pixels follow it. A plus without a left operand counts as a sign and is
    // followed by just 1.
    struct TCase {
        const char* Markup;
        int Before, After;
    };
    for (const TCase& c : {TCase{"$<0,25>$", 0, 0}, TCase{"$<a,b>$", 0, 4}, TCase{"$<0;1>$", 0, 4},
                           TCase{"$<x,1>$", 0, 4}, TCase{"$<a+b>$", 4, 4}, TCase{"$<+b>$", 0, 1},
                           // In brackets the top comma separates the ends.
                           TCase{"$<RSkobki(0,1)>$", 0, 4}, TCase{"$<(2,1)>$", 0, 4}, TCase{"$<(0,5+1)>$", 0, 4},
                           TCase{"$<2*(0,5)^2>$", 0, 4}, TCase{"$<0,5*x>$", 0, 0}}) {
        TLaidOut t(c.Markup);
        const auto& op = t.Nth<TBinaryActions>();
        const TArgument& left = *op.ArgumentAt(1);
        EXPECT_EQ(op.Left - (left.Left + left.Width), c.Before) << c.Markup;
        EXPECT_EQ(op.ArgumentAt(2)->Left - (op.Left + op.Width), c.After) << c.Markup;
    }
}

// A fraction makes the brackets tall only when it stands at their own level. In a^(1/2) it is part
// of an exponent, so the brackets stay small.
TEST(Layout, TallBracketsOnlyAroundFractionsOutsideExponents) {
    for (auto [markup, kind] : std::vector<std::pair<const char*, const char*>>{
             {"$<(a/b)+1>$", "BigSkobki"}, {"$<(a^(1/2))+1>$", "SmallSkobki"}, {"$<(x)+1>$", "SmallSkobki"}}) {
        TLaidOut t(markup);
        EXPECT_EQ(t.Nth<TSkobki>().Kind, kind) << markup;
    }
}

TEST(Layout, TallBracketsAreCrescentsInsideTheirBox) {
    TLaidOut t("$<(1/2)>$", 28);
    t.Layout.Redraw(0, 0, 1000);
    ASSERT_EQ(t.Canvas.CountOf("Polygon"), 2);
    const TArgument& outer = *t.Nth<TSkobki>().ArgumentAt(0);
    const TArgument& inner = *t.Nth<TSkobki>().ArgumentAt(1);
    for (const auto& c : t.Canvas.Calls) {
        if (c.Op != "Polygon") continue;
        EXPECT_EQ(c.Color, platform::kBlack);
        std::istringstream points(c.Text);
        // Reads the recorded points as pairs, skipping the one character between x and y, and
        // stops at the first failed read. Each x has to lie inside the outer box and outside the
        // content, both taken as half open.
        for (int x, y; points >> x && points.ignore() && points >> y;) {
            EXPECT_GE(x, outer.Left);
            EXPECT_LT(x, outer.Left + outer.Width);
            EXPECT_TRUE(x < inner.Left || x >= inner.Left + inner.Width) << "bracket over the content at x " << x;
        }
    }
}

TEST(Layout, ColourMarkersSwitchFromNavy) {
    platform::TTestCanvas canvas;
    formula::TFormulaLayout layout;
    layout.SetCanvas(&canvas);
    // Set before SetText, with the text in navy as the starting colour. The stars switch to blue
    // and back and are not drawn themselves, while the bar comes out as a semicolon, so "y|z" is
    // drawn as "y;z" in one piece.
    layout.Settings().TextColor = platform::kNavy;
    layout.SetText("*x*y|z");
    layout.Redraw(0, 0, 1000);
    std::vector<std::pair<std::string, platform::TColor>> pieces;
    for (const auto& c : canvas.Calls)
        if (c.Op == "Text") pieces.emplace_back(c.Text, c.Color);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], (std::pair<std::string, platform::TColor>{"x", platform::kBlue}));
    EXPECT_EQ(pieces[1], (std::pair<std::string, platform::TColor>{"y;z", platform::kNavy}));
    // The canvas is left with the text colour, not with that of a marked span.
    EXPECT_EQ(canvas.FontColor(), platform::kNavy);
}

TEST(Layout, ColourMarkersTakeNoWidth) {
    TLaidOut marked("*ab*#c#$<x>$"), plain("abc$<x>$");
    EXPECT_EQ(marked.Nth<TText>().Width, plain.Nth<TText>().Width);
    // The formula behind the text must start at the same x, so the markers may not shift what
    // follows them either.
    EXPECT_EQ(marked.Nth<TBeginFormula>().Root->Left, plain.Nth<TBeginFormula>().Root->Left);
}

TEST(Layout, HeaderLinesAreBoldAndLargerWithoutDashes) {
    TLaidOut t("--- ПОМОЩЬ ---");
    t.Layout.Redraw(0, 0, 1000);
    ASSERT_EQ(t.Canvas.CountOf("Text"), 1);
    const auto& call = t.Canvas.Calls.back();
    EXPECT_EQ(platform::ToUtf8(call.Text), "--- ПОМОЩЬ ---");
    // Integer division: 14 + 4 makes a header 18 points high.
    EXPECT_EQ(call.Size, 14 + 14 / 3);
    EXPECT_TRUE(call.Style & platform::fsBold);
    TLaidOut u("-------x");
    u.Layout.Redraw(0, 0, 1000);
    EXPECT_EQ(u.Canvas.Calls.back().Text, "-------x");
}

// Printer settings with lines 600 pixels wide.
formula::GlobalStruct PrinterSettings(int pageHeight) {
    formula::GlobalStruct printer;
    printer.Mode = formula::lmPrinter;
    printer.WrapWidth = 600;
    printer.PageHeight = pageHeight;
    return printer;
}

TEST(Layout, PrinterBreaksBoxesThatDoNotFit) {
    struct TCase {
        int FormulaChars;
        bool Breaks;
        int ContentRight;
    };
    for (const TCase& c : {TCase{30, true, 305}, TCase{70, false, 595}}) {
        platform::TTestCanvas canvas;
        // The layout writes its results, such as ContentRight and PageCount, into this struct, so
        // it has to outlive the layout.
        formula::GlobalStruct printer = PrinterSettings(100000);
        formula::TFormulaLayout layout(printer);
        layout.SetCanvas(&canvas);
        layout.SetTextSize(20);
        layout.SetFormulaSize(20);
        // At 20 points a character is 10 pixels wide, so the text ends at 5 + 400 = 405. Thirty
        // more characters would reach 705, past the 600 of the line, and the formula moves to a
        // new one. Seventy are 700 wide and would not fit on a line of their own either, so no
        // break is made and the right edge stops at 595.
        layout.SetText(std::string(40, 'A') + "$<" + std::string(static_cast<std::size_t>(c.FormulaChars), 'B') + ">$");
        int ends = 0;
        // Each line closes with one TEndString, so counting them counts the lines.
        for (int i = 0; i < layout.Tree().ObjectCount(); ++i)
            ends += dynamic_cast<TEndString*>(layout.Tree().ObjectAt(i)) != nullptr;
        EXPECT_EQ(ends, c.Breaks ? 2 : 1) << c.FormulaChars;
        EXPECT_EQ(printer.ContentRight, c.Breaks ? 405 : c.ContentRight) << c.FormulaChars;
    }
}

// A screen layout whose lines break at `wrapWidth` (7 pixels a character).
struct TWrapped : TLaidOut {
    // The base class lays the markup out at 14 points while it is constructed, so the boxes can be
    // read straight away.
    TWrapped(const std::string& utf8Markup, int wrapWidth) : TLaidOut(utf8Markup, 14, wrapWidth) {}

    // Text (or "$" for a formula) of every placed box with its left and top.
    std::vector<std::string> Boxes() {
        // A formula is listed once, through the root box of its begin object. The elements inside
        // it and the end objects are passed over.
        std::vector<std::string> boxes;
        for (int i = 0; i < Layout.Tree().ObjectCount(); ++i) {
            const formula::TCommonObject* o = Layout.Tree().ObjectAt(i);
            if (const auto* text = dynamic_cast<const TText*>(o))
                boxes.push_back(platform::ToUtf8(text->Text) + "@" + std::to_string(text->Left) + "," +
                                std::to_string(text->Top));
            else if (const auto* begin = dynamic_cast<const TBeginFormula*>(o))
                boxes.push_back("$@" + std::to_string(begin->Root->Left) + "," + std::to_string(begin->Root->Top));
        }
        return boxes;
    }
};

TEST(Layout, ScreenLinesBreakAtTheWrapWidthAfterSpacesAndBetweenFormulas) {
    struct TCase {
        const char* Markup;
        int WrapWidth;
        std::vector<std::string> Boxes;
    };
    // A line starts at 5 and its text must end within the wrap width. At 80, "aaaa bbbb" ends at 5
    // + 63 = 68, and " cccc" would take it to 103, so the break falls there and the space is
    // dropped. At 72, "aaaaaaaaa" also ends at 68, while its trailing space would reach 75. A
    // width of 0 turns breaking off. Successive lines have their tops at 10, 34 and 58.
    const TCase cases[] = {
        {"aaaa bbbb cccc dddd", 80, {"aaaa bbbb@5,10", "cccc dddd@5,34"}},
        {"aaaa bbbb cccc dddd", 0, {"aaaa bbbb cccc dddd@5,10"}},
        {"aa $<1111111>$ c", 70, {"aa @5,10", "$@5,34", " c@54,34"}},
        // A word wider than the line stands alone on its line.
        {"aaaaaaaaaaaa bb cc", 50, {"aaaaaaaaaaaa@5,10", "bb cc@5,34"}},
        // No space to break at: the text stays whole on its own line.
        {"$<x>$ aaaaaaaaaaaa", 50, {"$@5,10", " aaaaaaaaaaaa@5,34"}},
        // Punctuation after a formula stays with it.
        {"aa $<1111>$, cc", 60, {"aa @5,10", "$@5,34", ",@33,34", "cc@5,58"}},
        {"aaaa bbbb\r\ncc dd", 50, {"aaaa@5,10", "bbbb@5,34", "cc dd@5,58"}},
        // The words carried to the next line keep the space before the formula after them.
        {"aa $<1111>$, cc dd $<e>$", 60, {"aa @5,10", "$@5,34", ",@33,34", "cc dd @5,58", "$@47,58"}},
        {"aaaa bbbb cc $<d>$", 80, {"aaaa bbbb@5,10", "cc @5,34", "$@26,34"}},
        // A stretch that fits only without its trailing space ends its line.
        {"aaaaaaaaa $<b>$", 72, {"aaaaaaaaa@5,10", "$@5,34"}},
    };
    for (const TCase& c : cases) {
        TWrapped t(c.Markup, c.WrapWidth);
        EXPECT_EQ(t.Boxes(), c.Boxes) << c.Markup;
    }
}

TEST(Layout, AFormulaWiderThanTheScreenKeepsItsWidthForScrolling) {
    TWrapped t("a $<11111111111111111111>$", 50);
    EXPECT_EQ(t.Boxes(), (std::vector<std::string>{"a @5,10", "$@5,34"}));
    // Margins of 5 on both sides of twenty characters make 150, three times the wrap width, and
    // the width is reported in full.
    EXPECT_EQ(t.Layout.ContentWidth(), 5 + 20 * 7 + 5);
    EXPECT_TRUE(t.Layout.Wrapped());
    // "a b" ends at 26 and needs no break, so the layout does not count as wrapped although a wrap
    // width is set.
    EXPECT_FALSE(TWrapped("a b", 50).Layout.Wrapped());
    // So does a word: the view scrolls to its end.
    EXPECT_EQ(TWrapped("a bbbbbbbbbbbbbbbbbbbb", 50).Layout.ContentWidth(), 5 + 20 * 7 + 5);
}

TEST(Layout, EachBrokenLineIsAsHighAsItsOwnBoxes) {
    TWrapped t("$<1/2>$ aaaa bbbb cccc", 60);
    const auto boxes = t.Boxes();
    ASSERT_EQ(boxes.size(), 4u);
    // TText 0 is " aaaa", which still fits beside the fraction and ends at 51, so the lines broken
    // off start with number 1.
    const auto& bbbb = t.Nth<TText>(1);
    const auto& cccc = t.Nth<TText>(2);
    const auto& fraction = *t.Nth<TBeginFormula>().Root;
    // The first line is as high as the fraction, 33 pixels, while the second takes only the 14 of
    // its text. Each gap between them is 10.
    EXPECT_EQ(bbbb.Top, fraction.Top + fraction.Height + 10);
    EXPECT_EQ(cccc.Top, bbbb.Top + bbbb.Height + 10);
    EXPECT_EQ(t.Layout.ContentHeight(), cccc.Top + cccc.Height + 5);
}

TEST(Layout, AColourSpanBrokenOverTwoLinesKeepsItsColour) {
    TWrapped t("**[aaaa bbbb cccc]** dd", 80);
    t.Layout.Redraw(0, 0, 1000);
    std::vector<std::string> drawn;
    for (const auto& call : t.Canvas.Calls)
        if (call.Op == "Text")
            drawn.push_back(platform::ToUtf8(call.Text) + (call.Color == platform::kBlue ? " blue" : " navy"));
    // The colour lasts over the break: "cccc" is still blue on the second line, and the span's end
    // before " dd" starts a new piece there.
    EXPECT_EQ(drawn, (std::vector<std::string>{"aaaa bbbb blue", "cccc blue", " dd navy"}));
}

TEST(Layout, PrinterLinesGetTheirOwnBandsAndCompletePages) {
    platform::TTestCanvas canvas;
    formula::GlobalStruct printer = PrinterSettings(50);
    formula::TFormulaLayout layout(printer);
    layout.SetCanvas(&canvas);
    layout.SetText("a\r\nb\r\nc");
    // Texts and line ends take turns, so objects 1 and 3 are the ends after a and b. On a printer
    // the place on the page is kept in the line end's PageTop, 10 and then 34, and pages are
    // numbered from 0.
    const auto& afterA = dynamic_cast<TEndString&>(*layout.Tree().ObjectAt(1));
    const auto& afterB = dynamic_cast<TEndString&>(*layout.Tree().ObjectAt(3));
    EXPECT_EQ(afterA.PageTop, 10);
    EXPECT_EQ(afterA.PageNumber, 0);
    EXPECT_EQ(afterB.PageTop, 34);
    EXPECT_EQ(afterB.PageNumber, 1);
    EXPECT_EQ(printer.PageCount, 1);
    EXPECT_EQ(layout.Tree().ObjectAt(2)->Top, 0); // each line laid out with its top at 0
}

TEST(Layout, BlankFormulaIsAsWideAsASpace) {
    TLaidOut t("$<_>$");
    const auto& blank = t.Nth<TTextAsFormula>();
    // The underscore becomes a space. It is 7 pixels wide, without the extra pixel that an italic
    // letter gets.
    EXPECT_EQ(blank.Text, " ");
    EXPECT_EQ(blank.Width, 7);
}

TEST(Layout, EmptyTextDrawsNothing) {
    TLaidOut t("");
    t.Layout.Redraw(0, 0, 100);
    EXPECT_TRUE(t.Canvas.Calls.empty());
    // Without text only the left margin of 5 is left.
    EXPECT_EQ(t.Layout.ContentWidth(), 5);
}

// The size is held between 12 and 72, and this works before a canvas has been set.
TEST(Layout, SizesAreClamped) {
    formula::TFormulaLayout layout;
    layout.SetFormulaSize(8);
    EXPECT_EQ(layout.FormulaSize(), 12);
    layout.SetFormulaSize(100);
    EXPECT_EQ(layout.FormulaSize(), 72);
}

TEST(Layout, ParseErrorLeavesTheViewUnanalysed) {
    platform::TTestCanvas canvas;
    formula::TFormulaLayout layout;
    layout.SetCanvas(&canvas);
    EXPECT_EQ(platform::ToUtf8(layout.Text()), "не произведён анализ");
    // The bracket is never closed, so the analysis throws. The rejected markup is kept all the
    // same, and Text returns it from then on in place of the note that nothing has been analysed.
    EXPECT_THROW(layout.SetText("$<(a>$"), formula::MyError);
    EXPECT_FALSE(layout.Analysed());
    EXPECT_EQ(layout.Text(), "$<(a>$");
}

TEST(Layout, ScrolledRedrawDrawsOnlyVisibleLines) {
    std::string text;
    for (int i = 0; i < 20; ++i) text += std::string("line") + static_cast<char>('a' + i) + "\r\n";
    TLaidOut t(text);
    t.Layout.Redraw(0, 0, 1000);
    EXPECT_EQ(t.Canvas.CountOf("Text"), 20);
    ASSERT_GE(t.Layout.Lines().size(), 20u);
    // The canvas goes on adding to its list from one redraw to the next, so the first pass has to
    // be cleared away before the second is checked.
    t.Canvas.Calls.clear();
    t.Layout.Redraw(0, 48, 30); // lines 2 and 3 meet the strip
    std::vector<std::string> drawn;
    for (const auto& c : t.Canvas.Calls) drawn.push_back(c.Text);
    // The text of every recorded call is compared, so a scrolled redraw may make no other call
    // than these two.
    EXPECT_EQ(drawn, (std::vector<std::string>{"linec", "lined"}));
}

// Numbers in a line of text take the formulas' face, so a number in the
// text and one in a formula of the same sentence look alike.
TEST(Layout, NumbersInTextTakeTheFormulaFace) {
    for (const char* face : {"Arial", "Times New Roman"}) {
        platform::TTestCanvas canvas;
        formula::TFormulaLayout layout;
        layout.SetCanvas(&canvas);
        layout.Settings().TextFontName = face;
        layout.SetText(platform::Cp("Ответ: 25 км, *12* шт."));
        layout.Redraw(0, 0, 1000);
        std::vector<std::string> drawn;
        for (const auto& call : canvas.Calls)
            if (call.Op == "Text") drawn.push_back(platform::ToUtf8(call.Text) + "|" + call.Font);
        // With Arial the numbers switch to the formula face, which cuts the line into five pieces.
        // With Times New Roman both faces are the same, so 25 stays inside its piece and only the
        // colour marker around 12 causes a cut.
        if (std::string(face) == "Arial")
            EXPECT_EQ(drawn, (std::vector<std::string>{"Ответ: |Arial", "25|Times New Roman", " км, |Arial",
                                                       "12|Times New Roman", " шт.|Arial"}));
        else
            EXPECT_EQ(drawn, (std::vector<std::string>{"Ответ: 25 км, |Times New Roman", "12|Times New Roman",
                                                       " шт.|Times New Roman"}));
        const auto& text = dynamic_cast<const TText&>(*layout.Tree().ObjectAt(0));
        // The line has 22 characters, and without the two stars 20 are left, each 7 pixels wide.
        // The text was converted to the one-byte code page first, so a Cyrillic letter counts as
        // one character.
        EXPECT_EQ(text.Width, 7 * 20) << face; // the markers take no width
    }
}

// Counts canvas calls made outside a step of the runner.
struct TGuardedCanvas : platform::TTestCanvas {
    bool Inside = false;
    int Outside = 0;
    int TextWidth(const std::string& t) override {
        // Adds 1 when no step is running. The call is then passed on to the test canvas, so
        // measuring and drawing give their usual results. Only these two text calls are watched.
        Outside += !Inside;
        return TTestCanvas::TextWidth(t);
    }
    void TextOut(int x, int y, const std::string& t) override {
        Outside += !Inside;
        TTestCanvas::TextOut(x, y, t);
    }
};

TEST(Layout, EveryCanvasStepGoesThroughTheRunner) {
    TGuardedCanvas canvas;
    formula::TFormulaLayout layout;
    layout.SetCanvas(&canvas);
    int steps = 0;
    // The runner must be installed before SetText, because measuring already uses the canvas. It
    // runs each step at once and raises the flag around it, so a text call made past the runner
    // shows up in Outside.
    layout.SetStepRunner([&](const formula::TFormulaLayout::TStep& step) {
        ++steps;
        canvas.Inside = true;
        step();
        canvas.Inside = false;
    });
    layout.SetText("a $<Sqrt(x)+1/2>$\r\nb");
    layout.Redraw(0, 0, 100);
    // More steps than objects shows that the work is handed over in small pieces and not as one
    // large step.
    EXPECT_GT(steps, layout.Tree().ObjectCount());
    EXPECT_GT(canvas.CountOf("Text"), 0);
    EXPECT_EQ(canvas.Outside, 0);
}

} // namespace

// In front of a fraction the gap has to be at least 2 pixels, at full size and in an exponent
// alike, or the minus and the bar would look like one line. In front of a letter at 14 points it
// stays below 2.
TEST(Layout, AMinusKeepsClearOfTheFractionBarAfterIt) {
    for (const char* markup : {"$<x^(-1/2)>$", "$<-1/2>$"}) {
        TLaidOut t(markup);
        const auto& minus = t.Nth<formula::TMinusActions>();
        const formula::TArgument& fraction = *minus.ArgumentAt(2);
        EXPECT_GE(fraction.Left - (minus.Left + minus.Width), 2) << markup;
    }
    TLaidOut plain("$<-x>$");
    const auto& minus = plain.Nth<formula::TMinusActions>();
    EXPECT_LT(minus.ArgumentAt(2)->Left - (minus.Left + minus.Width), 2);
}
