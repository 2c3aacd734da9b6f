#pragma once
#include "formula/global_struct.h"
#include "formula/my_tree.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace formula {

class TPictureActions;
class TEndString;

// One laid-out line for partial redraws: object indices and its y band.
struct TLineRecord {
    int First = 0;
    int Last = 0;
    int Top = 0;
    int Bottom = 0;
};

// What a formula view does with a text, without widgets: rewrite the
// shortcuts, analyse, number, measure, place, and draw onto a canvas.
//
//   TFormulaLayout layout;               // screen mode, its own settings
//   layout.SetCanvas(&canvas);           // measures and draws here
//   layout.SetText(text);                // throws MyError on bad markup
//   ... paint the background (plain or texture) ...
//   layout.Redraw(scrollX, scrollY, viewHeight);
//   layout.ContentWidth(), ContentHeight(), LastLineAscent()
//
// The first Redraw after SetText draws every object and records the lines;
// later ones (scrolling, resizing) draw only the lines that meet the strip
// [scrollY, scrollY + viewHeight). Every step that touches the canvas
// (each numbering, measuring and placing step, and each Redraw) goes
// through the step runner, so a view used from a worker thread can run
// them on the user-interface thread while the worker waits; by default a
// step runs at once. The passes together are one step too, with the steps
// of their objects inside: a runner that is already on the right thread
// runs a step at once, so a worker hands over once for all the passes, not
// once per object. The analysis itself runs on the calling thread.
//
// A printing layout borrows the printer's GlobalStruct (Mode 1, wrap width
// and page height set by the printer, PageY and PageCount reset by it).
class TFormulaLayout {
public:
    using TStep = std::function<void()>;
    using TStepRunner = std::function<void(const TStep&)>;

    TFormulaLayout();
    explicit TFormulaLayout(GlobalStruct& borrowedSettings);
    ~TFormulaLayout();
    TFormulaLayout(const TFormulaLayout&) = delete;
    TFormulaLayout& operator=(const TFormulaLayout&) = delete;

    void SetCanvas(platform::TCanvas* canvas) { Canvas = canvas; }
    void SetStepRunner(TStepRunner runner);
    // Called after each stretch before a formula and after each formula.
    void SetProgress(std::function<void()> progress) { Progress = std::move(progress); }

    GlobalStruct& Settings() { return *SettingsRecord; }
    const GlobalStruct& Settings() const { return *SettingsRecord; }

    // Kept between 12 and 72 points; effective at the next SetText.
    void SetTextSize(int points);
    void SetFormulaSize(int points);
    int TextSize() const { return TextPoints; }
    int FormulaSize() const { return FormulaPoints; }

    // Lays the text out. A MyError of the parser or an element reaches the
    // caller with Analysed() false; the objects built so far stay.
    void SetText(const std::string& text);
    // SetText in its two halves, for a caller that hands the second over
    // later: the analysis on the calling thread, then the passes as one
    // step, followed in that same step by laidOut when given (a view paints
    // there without a hand-over of its own).
    void Analyse(const std::string& text);
    void LayOut(const TStep& laidOut = {});
    const std::string& Text() const { return CurrentText; }
    bool Analysed() const { return IsAnalysed; }

    void Redraw(int scrollX, int scrollY, int viewHeight);

    // The content size + 5, as the scroll bars need it.
    int ContentWidth() const { return ContentW + 5; }
    int ContentHeight() const { return ContentH + 5; }
    int LastLineAscent() const { return SettingsRecord->LastLineAscent; }
    // Whether the last placing pass broke a line at the wrap width.
    bool Wrapped() const { return BrokeLines; }

    const std::vector<TLineRecord>& Lines() const { return LineRecords; }
    const std::vector<TPictureActions*>& Pictures() const { return PictureList; }
    // The picture whose box holds the content point (x, y), or null.
    TPictureActions* PictureAt(int x, int y) const;

    TMyTree& Tree() { return Parser; }

private:
    void RunStep(const TStep& step);
    void PrepareSettings();
    void Number();
    void MeasureAll();
    void PlaceAll();
    void KeepResults();
    void DrawAll(int scrollX, int scrollY);
    void DrawVisible(int scrollX, int scrollY, int viewHeight);
    void BuildLines();
    void UseTextColours();

    std::unique_ptr<GlobalStruct> OwnSettings;
    GlobalStruct* SettingsRecord;
    platform::TCanvas* Canvas = nullptr;
    TStepRunner Runner;
    std::function<void()> Progress;
    TMyTree Parser;
    std::unique_ptr<TEndString> FirstLineEnd;
    std::string CurrentText;
    bool IsAnalysed = false;
    bool DrawnSinceAnalysis = false;
    bool BrokeLines = false;
    int TextPoints = 14;
    int FormulaPoints = 14;
    int ContentW = 0;
    int ContentH = 0;
    std::vector<TCommonObject*> DrawOrder;
    std::vector<TLineRecord> LineRecords;
    std::vector<TPictureActions*> PictureList;
};

} // namespace formula
