/*
 * Turns a text into measured and placed objects and draws them at a scroll position. Analyse drops
 * the old results and fills the parser's object list; LayOut numbers, measures and places that
 * list and keeps the content size and the pictures. These passes share one settings record, which
 * carries the current line end and object from step to step. The first Redraw after an analysis
 * draws the whole list and groups it into lines, and later ones use those lines to draw just the
 * visible part.
 */
#include "formula/formula_layout.h"

#include "formula/line_objects.h"
#include "formula/picture_elements.h"
#include "formula/shortcuts.h"
#include "platform/text.h"

#include <algorithm>

namespace formula {

// SettingsRecord takes its pointer from OwnSettings, so OwnSettings has to be declared, and
// thereby initialised, before it.
TFormulaLayout::TFormulaLayout() : OwnSettings(std::make_unique<GlobalStruct>()), SettingsRecord(OwnSettings.get()) {
    CurrentText = platform::Cp("не произведён анализ");
}

// The borrowed record is kept by pointer and must outlive the layout.
TFormulaLayout::TFormulaLayout(GlobalStruct& borrowedSettings) : SettingsRecord(&borrowedSettings) {
    CurrentText = platform::Cp("не произведён анализ");
}

TFormulaLayout::~TFormulaLayout() = default;

void TFormulaLayout::SetStepRunner(TStepRunner runner) { Runner = std::move(runner); }

// LayOut starts steps inside a step, so a runner must cope with being called again before its
// first call has returned.
void TFormulaLayout::RunStep(const TStep& step) {
    if (Runner) Runner(step);
    else step();
}

// Sizes outside 12 to 72 are pulled to the nearer end, so 8 becomes 12. The new size reaches the
// parser with the next Analyse.
void TFormulaLayout::SetTextSize(int points) { TextPoints = std::clamp(points, 12, 72); }

void TFormulaLayout::SetFormulaSize(int points) { FormulaPoints = std::clamp(points, 12, 72); }

void TFormulaLayout::PrepareSettings() {
    GlobalStruct& s = *SettingsRecord;
    s.LeftMargin = 5;
    s.FormulaSize = FormulaPoints;
    s.PenX = 5;
    s.LineFull = false;
    s.AxisY = 0;
    s.LineHeight = s.LineWidthSum = s.LineAscent = 0;
    s.ContentBottom = s.ContentRight = 0;
    FirstLineEnd = std::make_unique<TEndString>(Canvas, FormulaPoints);
    s.LineEnd = FirstLineEnd.get();
    s.CurrentObject = nullptr;
}

void TFormulaLayout::SetText(const std::string& text) {
    Analyse(text);
    LayOut();
}

void TFormulaLayout::Analyse(const std::string& text) {
    const std::string rewritten = RewriteShortcuts(text);
    IsAnalysed = false;
    DrawnSinceAnalysis = false;
    CurrentText = rewritten;
    // DrawOrder and PictureList point at objects of the previous parse, and LineRecords holds
    // indexes into DrawOrder, so they are emptied before the parser gets the new text.
    DrawOrder.clear();
    LineRecords.clear();
    PictureList.clear();
    PrepareSettings();
    Parser.ResetLayoutOrder();
    Parser.Analyse(rewritten, Canvas, FormulaPoints, TextPoints, Progress);
}

// Each call needs its own Analyse before it: PrepareSettings creates the FirstLineEnd that
// PlaceAll uses, and KeepResults destroys it. The callback runs last, when the results are already
// kept, still inside the outer step.
void TFormulaLayout::LayOut(const TStep& laidOut) {
    GlobalStruct& s = *SettingsRecord;
    RunStep([&] {
        RunStep([&] {
            Canvas->SetFontName(s.TextFontName);
            Canvas->SetFontStyle(s.TextStyle);
        });
        Number();
        MeasureAll();
        PlaceAll();
        KeepResults();
        if (laidOut) laidOut();
    });
}

void TFormulaLayout::KeepResults() {
    GlobalStruct& s = *SettingsRecord;
    ContentW = s.ContentRight;
    ContentH = s.ContentBottom;
    s.FirstLineHeight = FirstLineEnd->NextLineHeight;
    s.FirstLineWidth = FirstLineEnd->NextLineWidth;
    // The record's plain pointer is cleared first, so it does not outlast the line end it points
    // to.
    s.LineEnd = nullptr;
    FirstLineEnd.reset();
    // Testing Kind first limits the dynamic_cast to objects marked as pictures.
    for (int i = 0; i < Parser.ObjectCount(); ++i)
        if (Parser.ObjectAt(i)->Kind == "Picture")
            if (auto* picture = dynamic_cast<TPictureActions*>(Parser.ObjectAt(i))) PictureList.push_back(picture);
    IsAnalysed = true;
}

void TFormulaLayout::Number() {
    for (int i = 0; i < Parser.ObjectCount(); ++i) RunStep([&] { Parser.ObjectAt(i)->Index = i; });
}

// Follows the parser's layout order, not the list order, because an element reads the finished
// boxes of its operands. Counter therefore comes from the Index that Number() has set.
void TFormulaLayout::MeasureAll() {
    GlobalStruct& s = *SettingsRecord;
    Parser.ResetLayoutOrder();
    for (TCommonObject* object = Parser.NextInLayoutOrder(); object; object = Parser.NextInLayoutOrder()) {
        RunStep([&] {
            s.Counter = object->Index;
            object->Measure(s);
            // Set after measuring, so during Measure this is still the object measured before, or
            // null for the first.
            s.CurrentObject = object;
        });
    }
}

void TFormulaLayout::PlaceAll() {
    GlobalStruct& s = *SettingsRecord;
    const int unbroken = Parser.ObjectCount();
    // The extra line end stands before the list and opens its first line.
    FirstLineEnd->Index = -1;
    s.LineEnd = FirstLineEnd.get();
    RunStep([&] { FirstLineEnd->Place(s, Parser); });
    // The count is read anew in each round, since the list can grow while lines are broken; a
    // bound fixed beforehand would leave the last objects unplaced.
    for (int i = 0; i < Parser.ObjectCount(); ++i) {
        RunStep([&] {
            s.Counter = i;
            // While placing, unlike while measuring, this is the object that follows.
            s.CurrentObject = Parser.ObjectAt(i + 1);
            Parser.ObjectAt(i)->Place(s, Parser);
        });
    }
    BrokeLines = Parser.ObjectCount() > unbroken;
}

void TFormulaLayout::UseTextColours() {
    const GlobalStruct& s = *SettingsRecord;
    Canvas->SetFontName(s.TextFontName);
    Canvas->SetFontStyle(s.TextStyle);
    Canvas->SetFontColor(s.TextColor);
    Canvas->SetBrushColor(s.TextBackColor);
    Canvas->SetBrushStyle(s.Transparent > 0 ? platform::TBrushStyle::Clear : platform::TBrushStyle::Solid);
}

void TFormulaLayout::Redraw(int scrollX, int scrollY, int viewHeight) {
    if (Parser.ObjectCount() == 0 || !Canvas) return;
    RunStep([&] {
        UseTextColours();
        // BuildLines works on the DrawOrder that DrawAll fills, so the first drawing ignores
        // viewHeight and goes through everything.
        if (!DrawnSinceAnalysis) {
            DrawAll(scrollX, scrollY);
            BuildLines();
            DrawnSinceAnalysis = true;
        } else {
            DrawVisible(scrollX, scrollY, viewHeight);
        }
    });
}

void TFormulaLayout::DrawAll(int scrollX, int scrollY) {
    DrawOrder.clear();
    // The last object of the list stays out: of five objects, 0 to 3 are drawn.
    for (int i = 0; i + 1 < Parser.ObjectCount(); ++i) DrawOrder.push_back(Parser.ObjectAt(i));
    for (TCommonObject* object : DrawOrder) object->Draw(*SettingsRecord, scrollX, scrollY);
}

void TFormulaLayout::BuildLines() {
    LineRecords.clear();
    int first = 0, top = 0;
    const TEndString* lastEnd = nullptr;
    for (int i = 0; i < static_cast<int>(DrawOrder.size()); ++i) {
        const auto* end = As<const TEndString>(DrawOrder[static_cast<std::size_t>(i)]);
        if (!end) continue;
        LineRecords.push_back({first, i, top, top + end->Height});
        // Lines stand 10 apart: heights 20 and 30 give the ranges 0 to 20 and 30 to 60.
        top = LineRecords.back().Bottom + 10;
        first = i + 1;
        lastEnd = end;
    }
    const int count = static_cast<int>(DrawOrder.size());
    // Objects after the last line end form a line of their own, with the height that line end
    // holds for its next line. Without a line end, everything is one line as high as the content.
    if (first < count && first > 0 && lastEnd)
        LineRecords.push_back({first, count - 1, top, top + lastEnd->NextLineHeight});
    else if (first == 0 && count > 0)
        LineRecords.push_back({0, count - 1, 0, ContentH});
}

void TFormulaLayout::DrawVisible(int scrollX, int scrollY, int viewHeight) {
    // Relies on the records running from top to bottom. With lines at 0 to 20, 30 to 60 and 70 to
    // 90, scrollY 25 and viewHeight 30, the search stops at the second line, and the third is left
    // out because 70 is not below 55.
    const auto firstLine = std::find_if(LineRecords.begin(), LineRecords.end(),
                                        [&](const TLineRecord& r) { return r.Bottom > scrollY; });
    if (firstLine == LineRecords.end()) return;
    auto lastLine = firstLine;
    for (auto r = firstLine; r != LineRecords.end() && r->Top < scrollY + viewHeight; ++r) lastLine = r;
    for (int i = firstLine->First; i <= lastLine->Last && i < static_cast<int>(DrawOrder.size()); ++i)
        DrawOrder[static_cast<std::size_t>(i)]->Draw(*SettingsRecord, scrollX, scrollY);
}

TPictureActions* TFormulaLayout::PictureAt(int x, int y) const {
    // Takes content coordinates, without scroll offsets. Right and bottom edges are exclusive: a
    // picture at 10 with width 20 covers 10 to 29. Where pictures overlap, the earlier one in the
    // list wins.
    for (TPictureActions* p : PictureList)
        if (x >= p->Left && x < p->Left + p->Width && y >= p->Top && y < p->Top + p->Height) return p;
    return nullptr;
}

} // namespace formula
