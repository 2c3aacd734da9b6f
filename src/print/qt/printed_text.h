#pragma once
#include "formula/formula_layout.h"
#include "formula/global_struct.h"

#include <functional>
#include <string>
#include <vector>

class QPainter;
namespace platform::qt {
class TQtCanvas;
}

// A marked-up text laid out for paper: measured on the canvas, drawn onto
// any painter (a printer's page, a PDF page, a picture) line by line, in
// vector form. The layout breaks pages at the settings' page height; with
// kUnbroken every line stays on one tall page.
class TPrintedText {
public:
    static constexpr int kUnbroken = 1 << 28;

    struct TLine {
        int First = 0;  // the first object of the line
        int Last = 0;   // one past its last object
        int Top = 0;    // on its page
        int Height = 0; // with the gap below it
        int Page = 0;
    };

    // settings: the run's record, in printer mode, with the page's width
    // and height; the text is laid out at once (throws the layout's errors).
    TPrintedText(formula::GlobalStruct& settings, platform::qt::TQtCanvas& canvas, int textSize, int formulaSize,
                 const std::string& text, std::function<void()> progress = {});

    const std::vector<TLine>& Lines() const { return Lines_; }
    // Whether a line was broken at the wrap width.
    bool Wrapped() const { return Layout.Wrapped(); }
    int PageCount() const { return Lines_.empty() ? 0 : Lines_.back().Page + 1; }
    // The height of lines [first, last) laid one under the other.
    int Height(std::size_t first, std::size_t last) const;
    int Height() const { return Height(0, Lines_.size()); }
    // Lines [first, last) onto the painter, the first one's top at y; each
    // drawn line calls lineDrawn.
    void Draw(QPainter& painter, std::size_t first, std::size_t last, int x, int y,
              const std::function<void()>& lineDrawn = {});
    // Every line of page `page` at its own place on the page.
    void DrawPage(QPainter& painter, int page, const std::function<void()>& lineDrawn = {});

private:
    void CollectLines();
    void StartDrawing(QPainter& painter);
    void DrawLine(QPainter& painter, const TLine& line, int x, int y);

    formula::GlobalStruct& Settings;
    platform::qt::TQtCanvas& Canvas;
    formula::TFormulaLayout Layout;
    std::vector<TLine> Lines_;
};
