/*
 * Checks how formula markup is split into elements, measured and drawn, on a test canvas that
 * records drawing calls in place of a screen. A test lays out a short markup, mostly through
 * TLaidOut, picks an element with Nth or ObjectAt and compares its pixel numbers, or redraws and
 * reads the recorded calls. Argument 0 of an element is the box around the whole of it, and its
 * operands start at 1. Most numbers are for 14 points, where a character is 7 pixels wide and 14
 * high. The picture tests also write a data tree to disk and point the global data directory at
 * it.
 */
#include "formula/actions.h"
#include "formula/elements.h"
#include "formula/glyphs.h"
#include "formula/line_objects.h"
#include "formula/my_error.h"
#include "platform/files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <tuple>

using namespace formula;

namespace {

std::string Utf(const std::string& cp) { return platform::ToUtf8(cp); }

// Collects the operand texts in UTF-8. The loop starts at 1 to leave out the element's own box, so
// an element without operands, such as Alpha(), gives an empty list.
std::vector<std::string> ArgumentTexts(const TCommonActions& e) {
    std::vector<std::string> texts;
    for (int i = 1; i < e.ArgumentCount(); ++i) texts.push_back(Utf(e.ArgumentAt(i)->Text));
    return texts;
}

std::vector<int> ArgumentSizes(const TCommonActions& e) {
    std::vector<int> sizes;
    for (int i = 1; i < e.ArgumentCount(); ++i) sizes.push_back(e.ArgumentAt(i)->Size);
    return sizes;
}

// One row of the table below: a markup and what its element must turn into. Texts and Sizes run in
// parallel, one entry for each operand from argument 1 on.
struct TPieces {
    const char* Markup;
    const char* ClassName;
    std::vector<std::string> Texts;
    std::vector<int> Sizes;
};

class PiecesTest : public ::testing::TestWithParam<TPieces> {};

// The element of the markup's first element object: its class, operand
// texts and sizes.
TEST_P(PiecesTest, KeywordSplitsItsOperand) {
    const TPieces& c = GetParam();
    TLaidOut t(c.Markup);
    // Object 0 is the start of the formula, so the outermost element is object 1. The cast to a
    // reference throws if that object is no TCommonActions, which fails the row.
    const auto& element = dynamic_cast<const TCommonActions&>(*t.Tree().ObjectAt(1));
    EXPECT_EQ(ClassName(element), c.ClassName);
    EXPECT_EQ(ArgumentTexts(element), c.Texts);
    EXPECT_EQ(ArgumentSizes(element), c.Sizes);
}

// The rows pin down where an operand list is cut. Low cuts at its last comma, so a,b,c gives "a,b"
// and "c", while DownIndex cuts at the first and gives "a" and "b,c". Brackets that only group are
// dropped, as in (x+1)/(x-1), but a function keeps those around its argument. SysUr with a single
// equation still has two operands, the first of them empty. Bases, indices and exponents drop from
// size 14 to 10.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, PiecesTest,
    ::testing::Values(TPieces{"$<Sin(x)>$", "TFunctionActions", {"(x)"}, {14}},
                      TPieces{"$<Log(2,x)>$", "TCommonLogarithmActions", {"2", "(x)"}, {10, 14}},
                      TPieces{"$<Log(2,x+1)>$", "TCommonLogarithmActions", {"2", "(x+1)"}, {10, 14}},
                      TPieces{"$<Low(a,b,c)>$", "TLowActions", {"a,b", "c"}, {14, 10}},
                      TPieces{"$<DownIndex(a,b,c)>$", "TDownIndexActions", {"a", "b,c"}, {14, 10}},
                      TPieces{"$<(x+1)/(x-1)>$", "TDivideActions", {"x+1", "x-1"}, {14, 14}},
                      TPieces{"$<x^(n+1)>$", "TPowActions", {"x", "n+1"}, {14, 10}},
                      TPieces{"$<SysUr(x+y=1,x-y=2)>$", "TSysUravnActions", {"x+y=1", "x-y=2"}, {14, 14}},
                      TPieces{"$<SysUr(x=1)>$", "TSysUravnActions", {"", "x=1"}, {14, 14}},
                      TPieces{"$<Summ(n,i=1,a)>$", "TSummActions", {"n", "i=1", "a"}, {10, 10, 14}},
                      TPieces{"$<DifFun(x+1,')>$", "TDifFunActions", {"(x+1)", "'"}, {14, 14}}, // primes at the base's size
                      TPieces{"$<Alpha()>$", "TAlphaActions", {}, {}},
                      TPieces{"$<II(a,b)>$", "TParalelnoActions", {"a", "b"}, {14, 14}},
                      TPieces{"$<Angle(ABC)>$", "TAngleActions", {"ABC"}, {14}},
                      TPieces{"$<Index(2,1,x)>$", "TIndexActions", {"2", "1", "x"}, {10, 10, 14}},
                      TPieces{"$<ы(x+1)>$", "TSqrtActions", {"x+1"}, {14}},
                      TPieces{"$<x{{1}>$", "TLowActions", {"x", "1"}, {14, 10}},
                      TPieces{"$<Graphic(1,-5,-5,5,5,4,1,1,0,0)>$", "TGraphicActions",
                              {"1", " -5", " -5", "5", "5", "4", "1", "1", "0", "0"},
                              {14, 10, 14, 14, 14, 14, 14, 14, 14, 14}}));

// "(a)*(b)" begins and ends with a bracket, but the two are not a pair, so comparing the first and
// last characters alone would not be enough.
TEST(Elements, StripGroupRemovesOnlyOneEnclosingGroup) {
    EXPECT_EQ(StripGroup("(x+1)"), "x+1");
    EXPECT_EQ(StripGroup("(a)*(b)"), "(a)*(b)");
    EXPECT_EQ(StripGroup("x"), "x");
}

TEST(Elements, SquareRootAt14) {
    TLaidOut t("$<Sqrt(2)>$");
    const auto& root = t.Nth<TSqrtActions>();
    const TArgument& radicand = *root.ArgumentAt(1);
    EXPECT_EQ(root.SignWidth, 9); // "H" is 14 high, at least the width of "2": 0.7 of it
    EXPECT_EQ(radicand.Left - root.ArgumentAt(0)->Left, 9);
    EXPECT_EQ(radicand.Top - root.ArgumentAt(0)->Top, 4);
    // The 18 pixels are the sign's 9, the digit's 7 and 2 more. The axis of 11 is the 4 pixels
    // above the radicand plus the 7 down to the middle of its 14-pixel box.
    EXPECT_EQ(root.ArgumentAt(0)->Width, 18);
    EXPECT_EQ(root.ArgumentAt(0)->Axis, 11);
}

TEST(Elements, FractionAt14) {
    TLaidOut t("$<1/2>$");
    const auto& bar = t.Nth<TDivideActions>();
    const TArgument& parent = *bar.ArgumentAt(0);
    // The bar is as heavy as the minus; the gaps around it follow the size.
    EXPECT_EQ(bar.Height, 1);
    // From top to bottom: 14 for the numerator and a gap of 2 put the bar at 16, its 1 pixel and
    // another gap of 2 put the denominator at 19, and 14 more make the height of 33. The axis runs
    // through the bar, so that fractions line up with the signs beside them.
    EXPECT_EQ(bar.Top - parent.Top, 16);
    EXPECT_EQ(parent.Axis, 16);
    EXPECT_EQ(parent.Height, 33);
    EXPECT_EQ(bar.ArgumentAt(2)->Top - parent.Top, 19);
    // The bar reaches 2 pixels past its parts on each side.
    EXPECT_EQ(bar.Width, 7 + 2 * 2);
    EXPECT_EQ(bar.ArgumentAt(1)->Left - bar.Left, 2);
    // Elements are numbered from the outside in, so 0 is the outer bar. The inner one is 7 + 4 =
    // 11 wide and the outer one reaches 2 past it on each side, which makes 15.
    TLaidOut nested("$<(1/2)/3>$");
    EXPECT_EQ(nested.Nth<TDivideActions>(0).Width, nested.Nth<TDivideActions>(1).Width + 2 * 2);
}

// On the test canvas the ink of "x" fills its box: the exponent's baseline
// is raised by 0.9 of the base's height (13 of 14), so its box reaches 1
// pixel into the base's.
TEST(Elements, ExponentOverlapsTheBase) {
    TLaidOut t("$<x^2>$");
    const auto& pow = t.Nth<TPowActions>();
    const TArgument& base = *pow.ArgumentAt(1);
    const TArgument& exponent = *pow.ArgumentAt(2);
    EXPECT_EQ(exponent.Size, 10);
    EXPECT_EQ(exponent.Top + exponent.Height - base.Top, 1);
    EXPECT_EQ(exponent.Left, base.Left + base.Width);
}

TEST(Elements, ExponentWithALogarithmSitsLikeAPlainOne) {
    // The logarithm's base hangs below the exponent's axis; only the part
    // mirrored about the axis overlaps the base, by 1 as in x^2.
    TLaidOut t("$<3^(2*log(3,7))>$");
    const auto& pow = t.Nth<TPowActions>();
    const TArgument& base = *pow.ArgumentAt(1);
    const TArgument& exponent = *pow.ArgumentAt(2);
    // Makes sure that the exponent really hangs lower than its mirrored part. If it did not, the
    // next check would say no more than the one for x^2.
    ASSERT_GT(exponent.Height, 2 * exponent.Axis + 1);
    EXPECT_EQ(exponent.Top + 2 * exponent.Axis + 1 - base.Top, 1);
}

// A sign without a left operand gets a gap that grows with the size, 1 pixel at 14 points and 2 at
// 28. The same sign between two operands gets the full gap of 4 at 14 points.
TEST(Elements, UnaryMinusStandsCloseToItsOperand) {
    for (auto [size, gap] : std::vector<std::pair<int, int>>{{14, 1}, {28, 2}}) {
        TLaidOut t("$<x=-5>$", size);
        const auto& minus = t.Nth<TMinusActions>();
        EXPECT_EQ(minus.ArgumentAt(2)->Left - (minus.Left + minus.Width), gap) << size;
    }
    TLaidOut t("$<a-b>$");
    const auto& binary = t.Nth<TMinusActions>();
    EXPECT_EQ(binary.ArgumentAt(2)->Left - (binary.Left + binary.Width), 4);
}

// The power stands in the base of a logarithm, which is already one level down. At 28 points the 3
// is therefore set at 20 and its exponent one level further down at 14; at 14 points they come to
// 10 and 7.
TEST(Elements, ExponentIsOneLevelBelowItsBase) {
    for (auto [size, base, exponent] : std::vector<std::tuple<int, int, int>>{{28, 20, 14}, {14, 10, 7}}) {
        TLaidOut t("$<log(3^2,x)>$", size);
        const auto& pow = t.Nth<TPowActions>();
        EXPECT_EQ(pow.ArgumentAt(1)->Size, base) << size;
        EXPECT_EQ(pow.ArgumentAt(2)->Size, exponent) << size;
    }
}

// Redraws and counts the text calls that match exactly. The recorded calls are not cleared here,
// so after an earlier redraw of the same canvas the count can include that one's calls too.
int Drawn(TLaidOut& t, const std::string& text) {
    t.Layout.Redraw(0, 0, 1000);
    int n = 0;
    for (const auto& c : t.Canvas.Calls) n += c.Op == "Text" && c.Text == text;
    return n;
}

TEST(Elements, PowerOfABracketedFunctionGoesBehindTheName) {
    TLaidOut t("$<(Sin(x))^2>$");
    // A kind of " " means that the outer pair is not drawn, so the only "(" on the canvas is the
    // one of the sine's own argument. The exponent then starts where the name ends and stands left
    // of that argument. In (x)^2 there is no name to carry the exponent, and the brackets stay.
    EXPECT_EQ(t.Nth<TSkobki>(0).Kind, " ");
    EXPECT_EQ(Drawn(t, "("), 1);
    const auto& sin = t.Nth<TFunctionActions>();
    const auto& exponent = *t.Nth<TPowActions>().ArgumentAt(2);
    EXPECT_EQ(exponent.Left, sin.Left + sin.Width);
    EXPECT_LT(exponent.Left, sin.ArgumentAt(1)->Left);
    TLaidOut u("$<(x)^2>$");
    EXPECT_EQ(u.Nth<TSkobki>().Kind, "SmallSkobki");
    EXPECT_EQ(Drawn(u, "("), 1);
}

TEST(Elements, AbsoluteValueBarsGrowAroundFractions) {
    EXPECT_EQ(TLaidOut("$<Abs(1/x)>$").Nth<TAbsActions>().Kind, "BigAbs");
    EXPECT_EQ(TLaidOut("$<Abs(x)>$").Nth<TAbsActions>().Kind, "SmallAbs");
}

// Around a fraction each bracket is drawn as a polygon, hence two of them. Around plain text the
// brackets are ordinary characters and no polygon may appear.
TEST(Elements, BracketKeywordsGrowAroundTallContent) {
    TLaidOut tall("$<RSkobki(ь/2,ь)>$"), low("$<RSkobki(0,1)>$");
    const auto& brackets = tall.Nth<TRoundSkobkiActions>();
    EXPECT_EQ(brackets.ArgumentAt(0)->Kind, "GlobalSkobki()");
    EXPECT_GE(brackets.Height, brackets.ArgumentAt(1)->Height);
    tall.Layout.Redraw(0, 0, 1000);
    EXPECT_EQ(tall.Canvas.CountOf("Polygon"), 2);
    EXPECT_EQ(Drawn(low, "("), 1);
    EXPECT_EQ(low.Canvas.CountOf("Polygon"), 0);
}

TEST(Elements, LonePiIsDrawnAsAnOperandPi) {
    auto piOffset = [](const char* markup) {
        TLaidOut t(markup);
        t.Layout.Redraw(0, 0, 1000);
        const int root = t.Nth<TBeginFormula>().Root->Top;
        for (const auto& c : t.Canvas.Calls)
            if (c.Op == "Text" && c.Font == kSymbolFace) return std::pair{c.Y1 - root, c.Size};
        return std::pair{0, 0};
    };
    EXPECT_EQ(piOffset("$<ь>$"), piOffset("$<Text(ь)>$"));
}

TEST(Elements, ColourRectangleIsABlueFramedBox) {
    TLaidOut t("$<ColorRectangle(2)>$");
    t.Layout.Redraw(0, 0, 1000);
    // Asserted before the loop, because without a rectangle the loop would check nothing and the
    // test would pass.
    ASSERT_EQ(t.Canvas.CountOf("Rectangle"), 1);
    for (const auto& c : t.Canvas.Calls) {
        if (c.Op != "Rectangle") continue;
        EXPECT_EQ(c.X2 - c.X1, 42);
        EXPECT_EQ(c.Y2 - c.Y1, 28);
        EXPECT_EQ(c.Color, platform::kBlue);
        EXPECT_EQ(c.PenWidth, 2);
    }
}

// Matches both end points in the order in which they were drawn, so the same line drawn from its
// other end does not count.
bool HasLine(const TLaidOut& t, int x1, int y1, int x2, int y2) {
    for (const auto& c : t.Canvas.Calls)
        if (c.Op == "Line" && c.X1 == x1 && c.Y1 == y1 && c.X2 == x2 && c.Y2 == y2) return true;
    return false;
}

TEST(Elements, IntervalChartChangesLevelOrTouchesTheAxis) {
    TLaidOut t("$<Interval(1,2,0)>$");
    t.Layout.Redraw(0, 0, 1000);
    const auto& chart = t.Nth<TIntervalActions>();
    EXPECT_EQ(chart.Step, 84);
    EXPECT_EQ(chart.ArgumentAt(0)->Width, 210 + 7 + 40);
    // The chart is 42 pixels high and each interval takes one step of 84. The line for the first
    // interval runs along the bottom, climbs at x0 + 84 and goes on along the top to x0 + 168.
    const int x0 = chart.Left, top = chart.Top, bottom = chart.Top + 42;
    EXPECT_TRUE(HasLine(t, x0, bottom, x0 + 84, bottom));          // negative first
    EXPECT_TRUE(HasLine(t, x0 + 84, bottom, x0 + 84, top));        // a sign change at "2"
    EXPECT_TRUE(HasLine(t, x0 + 84, top, x0 + 168, top));          // positive after it
    TLaidOut u("$<Interval(0,-1,0,3,1)>$");
    u.Layout.Redraw(0, 0, 1000);
    const auto& touch = u.Nth<TIntervalActions>();
    // Where the sign does not change, the line comes down from the top by 21, half of the 42
    // pixels, and so reaches the axis without crossing it.
    EXPECT_TRUE(HasLine(u, touch.Left + 84, touch.Top, touch.Left + 84, touch.Top + 21));
}

TEST(Elements, MissingPictureIsReportedOnceAndStaysEmpty) {
    // Put together by hand because the message handler has to be in place before SetText: the
    // picture is looked for during that call, and the message is expected before any redraw.
    platform::TTestCanvas canvas;
    formula::TFormulaLayout layout;
    layout.SetCanvas(&canvas);
    std::vector<std::string> messages;
    layout.Settings().ShowMessage = [&](const std::string& text, const std::string& caption) {
        messages.push_back(Utf(caption) + "|" + Utf(text));
    };
    layout.SetText("$<Picture(\"no such.png\")>$");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Ошибка !|Не найден файл: Picture\\no such.png");
    const auto& picture = dynamic_cast<TPictureActions&>(*layout.Tree().ObjectAt(1));
    EXPECT_FALSE(picture.Loaded());
    EXPECT_EQ(picture.Width, 0);
    // The picture stays in the layout's list although it failed to load and has no width.
    ASSERT_EQ(layout.Pictures().size(), 1u);
}

// A data tree with one PNG header of the given size in its Picture folder.
// A data tree of its own for each test: the tests run side by side as
// processes, and one tree shared by them would be rewritten under another.
struct TPictureTree {
    // Takes the name of the running test, so a TPictureTree can only be made inside a test body;
    // outside one, current_test_info gives null.
    std::string Dir = ::testing::TempDir() + "formula_pictures-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Writes the PNG signature, the length of 13 and the name of the IHDR chunk, and then width
    // and height, highest byte first: a width of 30 becomes 00 00 00 1E. No pixels follow, so a
    // test can rely on no more than the size.
    TPictureTree(int w, int h) {
        std::filesystem::create_directories(Dir + "/Picture");
        std::string png = "\x89PNG\r\n\x1a\n";
        // The length is given because the literal starts with zero bytes, at which a plain C
        // string would end.
        png += std::string("\0\0\0\x0d", 4) + "IHDR";
        for (int v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xFF);
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before a test reads it.
        std::ofstream(Dir + "/Picture/pic one.png", std::ios::binary) << png;
        platform::SetDataDirectory(Dir);
    }
    // Puts the global data directory back before the folder goes, so later code is not left
    // pointing at a removed path. remove_all gets an error code because an exception leaving a
    // destructor would end the program.
    ~TPictureTree() {
        platform::SetDataDirectory(".");
        std::error_code ec;
        std::filesystem::remove_all(Dir, ec);
    }
};

TEST(Elements, PictureScalesWithTheFormulaSizeAndIsFoundByPoint) {
    TPictureTree tree(30, 20);
    // The picture has its own pixel size at 14 points, and 28 points double it from 30 x 20 to 60
    // x 40.
    for (auto [size, w, h] : {std::tuple{14, 30, 20}, std::tuple{28, 60, 40}}) {
        TLaidOut t("$<Picture(\"pic one.png\")>$", size);
        const auto& picture = t.Nth<TPictureActions>();
        EXPECT_TRUE(picture.Loaded());
        EXPECT_EQ(picture.Width, w);
        EXPECT_EQ(picture.Height, h);
        EXPECT_EQ(t.Layout.PictureAt(picture.Left + 1, picture.Top + 1), &picture);
        // The box is half open: Left + w is the first column outside it, so the lookup finds
        // nothing there.
        EXPECT_EQ(t.Layout.PictureAt(picture.Left + w, picture.Top), nullptr);
        t.Layout.Redraw(0, 0, 1000);
        EXPECT_EQ(t.Canvas.CountOf("Picture"), 1);
    }
}

// A picture is read from the tree's Picture folder only, whatever the
// markup names.
TEST(Elements, PictureOutsideTheTreeIsNotRead) {
    TPictureTree tree(30, 20);
    // A good copy is put just outside the Picture folder, so a refusal below cannot come from the
    // file being absent. The names try both kinds of slash and an absolute path, and each must
    // give the same message as a missing file.
    std::filesystem::copy_file(tree.Dir + "/Picture/pic one.png", tree.Dir + "/outside.png",
                               std::filesystem::copy_options::overwrite_existing);
    for (const std::string& name : {std::string("..\\outside.png"), std::string("../outside.png"), tree.Dir + "/outside.png"}) {
        platform::TTestCanvas canvas;
        formula::TFormulaLayout layout;
        layout.SetCanvas(&canvas);
        std::vector<std::string> messages;
        layout.Settings().ShowMessage = [&](const std::string& text, const std::string&) { messages.push_back(Utf(text)); };
        layout.SetText("$<Picture(\"" + name + "\")>$");
        EXPECT_FALSE(dynamic_cast<TPictureActions&>(*layout.Tree().ObjectAt(1)).Loaded()) << name;
        EXPECT_EQ(messages, std::vector<std::string>{"Не найден файл: Picture\\" + name});
    }
}

TEST(Elements, GreekLettersComeFromTheFormulaFaceOtherSymbolsFromTheSymbolFace) {
    TLaidOut t("$<Alpha()+ь+ж>$");
    t.Layout.Redraw(0, 0, 1000);
    std::vector<std::string> textFace, symbolFace;
    for (const auto& c : t.Canvas.Calls) {
        if (c.Op != "Text") continue;
        if (c.Font == kTextSymbolFace) textFace.push_back(c.Text);
        if (c.Font == kSymbolFace) symbolFace.push_back(c.Text);
    }
    // Sorted so that the check does not depend on the order in which the letters are drawn.
    std::sort(textFace.begin(), textFace.end());
    EXPECT_EQ(textFace, (std::vector<std::string>{GlyphText(gAlpha), GlyphText(gPi)}));
    EXPECT_EQ(symbolFace, (std::vector<std::string>{GlyphText(gInfinity)}));
    EXPECT_EQ(t.Canvas.FontName(), "Courier New");
}

// Each drawn text of the formulas with its face and slant.
std::vector<std::string> DrawnTexts(const std::string& markup) {
    TLaidOut t(markup);
    t.Layout.Redraw(0, 0, 1000);
    std::vector<std::string> texts;
    for (const auto& c : t.Canvas.Calls) {
        if (c.Op != "Text" || c.Text == " " || c.Color == platform::kNavy) continue;
        const bool italic = c.Style & platform::fsItalic;
        const std::string face = c.Font == kTextSymbolFace ? "sym:" : "";
        texts.push_back(face + Utf(c.Text) + (italic ? "/i" : ""));
    }
    return texts;
}

TEST(Elements, LatinLettersStandInItalicNamesDigitsAndCyrillicUpright) {
    const std::string prime = "sym:" + Utf(GlyphText(gPrime));
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"$<2x>$", {"2", "x/i"}},
        {"$<AB>$", {"AB/i"}},
        // Names are written in small letters, as a book writes them.
        {"$<Sin(x)>$", {"sin", "(", ")", "x/i"}},
        {"$<tg(x)>$", {"tg", "(", ")", "x/i"}},
        {"$<f(x)>$", {"f/i", "(", ")", "x/i"}},
        {"$<x{{1}>$", {"x/i", "1"}},
        {"$<PowFun(f,',(x))>$", {"f/i", prime, "(", ")", "x/i"}},
    };
    for (const auto& [markup, texts] : cases) EXPECT_EQ(DrawnTexts(markup), texts) << markup;
}

TEST(Elements, AnItalicLetterTakesRoomBeforeWhatFollows) {
    // The test canvas sets 7 pixels a character at 14 points.
    EXPECT_EQ(TLaidOut("$<x>$").Nth<TTextAsFormula>().Width, 7 + 1);
    EXPECT_EQ(TLaidOut("$<2>$").Nth<TTextAsFormula>().Width, 7);
    EXPECT_EQ(TLaidOut("$<tg>$").Nth<TTextAsFormula>().Width, 14);
}

// Goes by more than two plain numbers: the dot also stays in x*2, in front of a bracketed negative
// number or fraction, and between two Exp. It goes when a letter, a root or a bracketed sum
// follows.
TEST(Elements, TheMultiplicationDotStaysOnlyBetweenNumbers) {
    const std::pair<const char*, bool> cases[] = {
        {"$<2*x>$", false}, {"$<4*a*c>$", false}, {"$<3*(x+1)>$", false}, {"$<2*Sqrt(3)>$", false},
        {"$<d*(n-1)>$", false},
        {"$<2*3>$", true},  {"$<2*(-3)>$", true}, {"$<x*2>$", true},       {"$<2*(1/3)>$", true},
        {"$<Exp(x)*Exp(-x)>$", true},
    };
    for (const auto& [markup, shown] : cases) {
        TLaidOut t(markup);
        EXPECT_EQ(t.Nth<TMultiplyActions>().DotShown(), shown) << markup;
        t.Layout.Redraw(0, 0, 1000);
        // The dot is drawn as a line whose two ends are the same point. Looking for it on the
        // canvas checks the drawing as well as the flag; in 4*a*c neither of the two products may
        // draw one.
        const bool dotDrawn = std::any_of(t.Canvas.Calls.begin(), t.Canvas.Calls.end(), [](const auto& c) {
            return c.Op == "Line" && c.X1 == c.X2 && c.Y1 == c.Y2;
        });
        EXPECT_EQ(dotDrawn, shown) << markup;
    }
    // Before a function's name a thin space stands instead.
    for (const char* markup : {"$<x*Sin(x)>$", "$<2*PowFun(cos,2,x)>$"}) {
        TLaidOut named(markup);
        // Integer division: 14 / 6 gives a space of 2 pixels.
        EXPECT_EQ(named.Nth<TMultiplyActions>().Width, 14 / 6) << markup;
    }
}

TEST(Elements, RelationsComeFromTheFormulaFaceAsPlusAndEqualsDo) {
    EXPECT_EQ(DrawnTexts("$<1у2>$"), (std::vector<std::string>{"sym:" + Utf(GlyphText(gLessEqual)), "1", "2"}));
}

// Index takes three operands, as in Index(2,1,x), and here gets two. The error already comes out
// of the constructor, so reaching FAIL means that nothing was thrown.
TEST(Elements, ArgumentIndexOutsideTheListIsReported) {
    try {
        TLaidOut t("$<Index(2,x)>$");
        FAIL();
    } catch (const MyError& e) {
        EXPECT_EQ(Utf(e.Message()), "Вылез за края списка");
    }
}

TEST(Elements, GraphBoxComesFromThePainter) {
    TLaidOut t("$<Graphic(1,-5,-5,5,5,4,1,1,0,0)>$");
    const auto& graph = t.Nth<TGraphicActions>();
    ASSERT_NE(graph.Painter(), nullptr);
    EXPECT_EQ(graph.Width, 410);
    EXPECT_EQ(graph.Height, 410);
    ASSERT_EQ(graph.Painter()->Curves().size(), 1u);
    // The last three arguments of the markup, 1, 0 and 0, come back as the curve's coefficients.
    EXPECT_EQ(graph.Painter()->Curves()[0].Coefficients, (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(graph.Painter()->Curves()[0].Color, platform::kRed);
}

// After the first argument come the two lower bounds and then the two upper ones, so -5,-5,-6,5 is
// wrong in the first direction and -5,-5,5,-6 in the second. A division by zero is refused like a
// word that is no number. The last markup shows that decimal and negative coefficients still pass.
TEST(Elements, GraphRefusesWhatItCannotDraw) {
    const char* refused[] = {
        "$<Graphic(1,-5,-5,5,5,4,1,1,x,0)>$",   // a coefficient that is no number
        "$<Graphic(1,-5,-5,5,5,4,1,1,zz,0)>$",
        "$<Graphic(1,-5,-5,5,5,4,1,1,1/0,0)>$",
        "$<Graphic(0,-5,-5,-6,5)>$",            // upper bound below the lower one
        "$<Graphic(0,-5,-5,5,-6)>$",
        "$<Graphic(q,-5,-5,5,5)>$",
    };
    for (const char* markup : refused) {
        try {
            TLaidOut t(markup);
            ADD_FAILURE() << markup << " was drawn";
        } catch (const TError& e) {
            EXPECT_EQ(Utf(e.Message()), "Неправильный аргумент.") << markup;
        }
    }
    TLaidOut t("$<Graphic(1,-5,-5,5,5,4,1,2.5,-0.5,0)>$");
    EXPECT_EQ(t.Nth<TGraphicActions>().Painter()->Curves()[0].Coefficients, (std::vector<double>{2.5, -0.5, 0}));
}

} // namespace

namespace {

// The gallery is the markup the pictures of every keyword are rendered
// from: it names every keyword and lays out without a message.
TEST(Gallery, NamesEveryKeywordAndLaysOut) {
    const char* source = std::getenv("ORBELIN_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : "../..") + "/tests/formula/gallery.txt", std::ios::binary);
    ASSERT_TRUE(in);
    // The extra brackets around the first iterator keep this line from being read as the
    // declaration of a function.
    std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string markup;
    for (char c : utf8) {
        // A carriage return goes in front of each line feed, as the markup in the layout tests
        // ends its lines with both.
        if (c == '\n') markup += '\r';
        markup += c;
    }
    const std::string text = platform::FromUtf8(markup);
    formula::TMyTree tree;
    for (const auto& p : tree.Prototypes())
        EXPECT_NE(text.find(p->IsInfix ? p->Keyword : p->Keyword + "("), std::string::npos) << Utf(p->Keyword);
    platform::TTestCanvas canvas;
    formula::TFormulaLayout layout;
    layout.SetCanvas(&canvas);
    EXPECT_NO_THROW(layout.SetText(text));
    layout.Redraw(0, 0, 10000);
    EXPECT_GT(canvas.CountOf("Text"), 300);
}

} // namespace

// The index may reach just past the middle of the sign, half its width plus 1. A wide index such
// as x-1 cannot fit there, so the sign itself moves right within the box, and the total width is
// that shift plus the root's width and its pen.
TEST(Elements, ARootIndexStandsInTheNotchAndAWideOneMovesTheSign) {
    for (const char* markup : {"$<SqrtPow(x,3)>$", "$<SqrtPow(3,x-1)>$"}) {
        TLaidOut t(markup);
        const auto& root = t.Nth<TSqrtPowActions>();
        const TArgument& index = *root.ArgumentAt(2);
        EXPECT_LE(index.Left + index.Width, root.Left + root.SignWidth / 2 + 1) << markup;
        EXPECT_GE(root.ArgumentAt(1)->Left, root.Left + root.SignWidth) << markup;
        EXPECT_EQ(root.ArgumentAt(0)->Width, root.Left - root.ArgumentAt(0)->Left + root.Width + root.PenWidth) << markup;
    }
}
