/*
 * Provides two formula elements that show a picture file or a graph of curves. In both, Measure
 * does the real work: it obtains the picture or builds the painter, fixes the size and passes the
 * box to the parent argument. Draw only paints what Measure left behind, shifted by the scroll
 * offsets it is given, and does nothing when there is none. Wrong graph arguments end in a
 * MyError, whereas a missing picture is reported and takes no space.
 */
#include "formula/picture_elements.h"

#include "calc/calcfailure.h"
#include "calc/newcalc.h"
#include "formula/my_error.h"
#include "formula/symbol_elements.h"
#include "platform/debug.h"
#include "platform/files.h"
#include "platform/number_format.h"
#include "platform/text.h"

#include <cstdlib>
#include <optional>

namespace formula {

namespace {

// Text made of blanks alone gives an empty string; other white space is kept.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A whole number written in the markup; anything else is refused. The
// parser leaves a blank before a sign inside a group.
int ReadInteger(const std::string& written) {
    const std::string text = Trimmed(written);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The test for empty text is needed because strtol consumes nothing there and leaves end at
    // the terminator, which would pass for a valid 0. Trailing characters, as in "12a", leave end
    // before it.
    if (text.empty() || *end != '\0' || value < -kMaxGraphBound || value > kMaxGraphBound)
        throw MyError(BadArgumentMessage());
    return static_cast<int>(value);
}

// A coefficient: any expression the calculator evaluates. Whatever it
// refuses is a wrong argument of the graph, not a verdict.
double ReadNumber(TNewCalc& calc, const std::string& text) {
    // Stays empty both when the calculator throws and when its answer is no number, so the two
    // cases share the one error below.
    std::optional<double> value;
    try {
        value = platform::ReadNumberText(calc.EvaluateNumeric(Trimmed(text), {}));
    } catch (const TError&) {
    }
    if (!value) throw MyError(BadArgumentMessage());
    return *value;
}

} // namespace

TPictureActions::TPictureActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas,
                                 int size, const std::string& fileName)
    : TCommonActions(std::move(text), std::move(arguments), canvas, size), PicturePath("Picture\\" + fileName) {}

void TPictureActions::Measure(GlobalStruct& s) {
    TArgument& parent = Parent();
    parent.Kind = " ";
    Kind = "Picture";
    // A picture is read from the tree's Picture folder only.
    Picture = platform::IsTreePath(PicturePath) ? Canvas->LoadPicture(platform::HostPath(PicturePath)) : nullptr;
    if (!Picture) {
        const std::string message = platform::Cp("Не найден файл: ") + PicturePath;
        if (s.ShowMessage) s.ShowMessage(message, platform::Cp("Ошибка !"));
        else platform::DebugOut(message);
        // Both boxes are cleared because the object may still hold the size of an earlier
        // measurement.
        Width = Height = Axis = 0;
        parent.Width = parent.Height = parent.Axis = 0;
        return;
    }
    // The picture grows with the font but never follows it below 14: if "1" is 16 high at 14 and
    // 32 at the current size, a 100 by 50 picture becomes 200 by 100.
    const int base = MeasureText(*Canvas, "1", 14).H;
    const double f = base > 0 ? static_cast<double>(MeasureText(*Canvas, "1", std::max(Size, 14)).H) / base : 1.0;
    Width = static_cast<int>(f * Picture->Width());
    Height = static_cast<int>(f * Picture->Height());
    Axis = Height / 2;
    SetParentBox(Width, Height, Axis);
}

void TPictureActions::Draw(GlobalStruct&, int dx, int dy) {
    if (Picture) Canvas->DrawPicture(Left - dx, Top - dy, Width, Height, *Picture);
}

void TGraphicActions::Measure(GlobalStruct&) {
    Kind = "Graphic";
    // The lower bounds share their arguments with the axis names: "-3" is a bound, while anything
    // without a leading minus gives bound 0 and is used as the label further down.
    auto lower = [&](int i) { return Trimmed(ArgumentAt(i)->Text).rfind('-', 0) == 0 ? ReadInteger(ArgumentAt(i)->Text) : 0; };
    const int curves = ReadInteger(ArgumentAt(1)->Text);
    const int xMin = lower(2), yMin = lower(3);
    const int xMax = ReadInteger(ArgumentAt(4)->Text), yMax = ReadInteger(ArgumentAt(5)->Text);
    // Upper bounds below the lower ones would give a box of negative size.
    if (xMax < xMin || yMax < yMin) throw MyError(BadArgumentMessage());
    GraphPainter = std::make_unique<GPainter>(Canvas, xMin, yMin, xMax, yMax, true);
    GraphPainter->GridColor = platform::kGray;
    // The graph grows with the text beside it, from its 14-point size up.
    const int size = std::max(Size, 14);
    // Multiplied before dividing to keep the precision: size 21 gives a unit of 60 and a font of
    // 18.
    GraphPainter->Unit = 40 * size / 14;
    GraphPainter->FontSize = 12 * size / 14;
    GraphPainter->NameAxes = true;
    GraphPainter->NumberYAxis = true;
    if (xMin == 0) GraphPainter->SetXLabel(ArgumentAt(2)->Text);
    if (yMin == 0) GraphPainter->SetYLabel(ArgumentAt(3)->Text);
    TNewCalc calc;
    // Curves follow one another from argument 6 as kind, colour and coefficients, so where each
    // one starts depends on the kinds before it.
    int next = 6;
    for (int c = 0; c < curves; ++c) {
        const int kind = ReadInteger(ArgumentAt(next)->Text);
        // Must come before the kind is used as an index into kCoefficientCounts.
        if (kind < 0 || kind >= GPainter::kKinds) throw MyError(BadArgumentMessage());
        const platform::TColor color = NumberedColor(ArgumentAt(next + 1)->Text);
        std::vector<double> coefficients;
        for (int k = 0; k < GPainter::kCoefficientCounts[static_cast<std::size_t>(kind)]; ++k)
            coefficients.push_back(ReadNumber(calc, ArgumentAt(next + 2 + k)->Text));
        GraphPainter->AddCurve(kind, xMin, yMin, xMax, yMax, coefficients.data(), color);
        // A curve with three coefficients that starts at 6 takes 6 to 10, and the next one starts
        // at 11.
        next += 2 + static_cast<int>(coefficients.size());
    }
    Width = GraphPainter->Width();
    Height = GraphPainter->Height();
    Axis = Height / 2;
    Left = Top = 0;
    SetParentBox(Width, Height, Axis);
}

void TGraphicActions::Draw(GlobalStruct&, int dx, int dy) {
    if (GraphPainter) GraphPainter->Draw(Left - dx, Top - dy);
}

} // namespace formula
