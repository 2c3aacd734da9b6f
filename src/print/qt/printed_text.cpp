/*
 * The text is laid out once, in the constructor, and afterwards only replayed: the object tree is
 * cut into lines, each a range of object indexes with its top, height and page, and drawing walks
 * those ranges. Layout and drawing share the settings and the canvas, both held by reference, so
 * they must outlive this object.
 */
#include "print/qt/printed_text.h"

#include "formula/line_objects.h"
#include "platform/qt/qt_canvas.h"

#include <QPainter>

TPrintedText::TPrintedText(formula::GlobalStruct& settings, platform::qt::TQtCanvas& canvas, int textSize,
                           int formulaSize, const std::string& text, std::function<void()> progress)
    : Settings(settings), Canvas(canvas), Layout(settings) {
    Settings.PageCount = Settings.PageY = 0;
    Layout.SetCanvas(&Canvas);
    Layout.SetTextSize(textSize);
    Layout.SetFormulaSize(formulaSize);
    Layout.SetProgress(std::move(progress));
    // The canvas, sizes and progress callback are in place before the text is given, and
    // CollectLines reads the tree it fills.
    Layout.SetText(text);
    CollectLines();
}

// A line end closes the line before it and carries that line's top; it
// starts a new page when the next line does not fit.
void TPrintedText::CollectLines() {
    formula::TMyTree& tree = Layout.Tree();
    int start = 0, page = 0;
    for (int i = 0; i < tree.ObjectCount(); ++i) {
        auto* end = dynamic_cast<formula::TEndString*>(tree.ObjectAt(i));
        if (!end) continue;
        // The range stops before this end, which itself opens the next one. With ends at objects 5
        // and 9 the ranges are [0, 5) and [5, 9); objects after the last end belong to no line.
        Lines_.push_back({start, i, end->PageTop, end->Height + 10, page});
        // Moved only after the line is stored, because the end's page number holds for the line
        // that follows. A lower number leaves the page as it is.
        if (end->PageNumber > page) page = end->PageNumber;
        start = i;
    }
}

int TPrintedText::Height(std::size_t first, std::size_t last) const {
    int height = 0;
    for (std::size_t k = first; k < last && k < Lines_.size(); ++k) height += Lines_[k].Height;
    return height;
}

void TPrintedText::Draw(QPainter& painter, std::size_t first, std::size_t last, int x, int y,
                        const std::function<void()>& lineDrawn) {
    StartDrawing(painter);
    for (std::size_t k = first; k < last && k < Lines_.size(); ++k) {
        DrawLine(painter, Lines_[k], x, y);
        // Lines are stacked by height and their Top is ignored, so a range from the middle of the
        // text can start at any y.
        y += Lines_[k].Height;
        if (lineDrawn) lineDrawn();
    }
    Canvas.PaintOn(nullptr);
}

void TPrintedText::DrawPage(QPainter& painter, int page, const std::function<void()>& lineDrawn) {
    StartDrawing(painter);
    for (const TLine& line : Lines_) {
        if (line.Page != page) continue;
        DrawLine(painter, line, 0, line.Top);
        if (lineDrawn) lineDrawn();
    }
    Canvas.PaintOn(nullptr);
}

// Colours and fonts are set per object, from the run's record.
void TPrintedText::StartDrawing(QPainter& painter) {
    Canvas.PaintOn(&painter);
    Canvas.SetFontName(Settings.TextFontName);
    Canvas.SetFontColor(Settings.TextColor);
    Canvas.SetBrushColor(Settings.TextBackColor);
}

void TPrintedText::DrawLine(QPainter& painter, const TLine& line, int x, int y) {
    formula::TMyTree& tree = Layout.Tree();
    painter.save();
    // The offset sits in the painter's transform, so the objects draw at 0, 0; without the save
    // and restore the offsets of successive lines would add up.
    painter.translate(x, y);
    for (int i = line.First; i < line.Last; ++i) tree.ObjectAt(i)->Draw(Settings, 0, 0);
    painter.restore();
}
