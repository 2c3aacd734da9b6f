#pragma once
#include "formula/global_struct.h"
#include "platform/canvas.h"

#include <QObject>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

class QProgressBar;
class TFormForPicture;
class QWidget;
class TPictureArea;
class TScroll;

namespace formula {
class TFormulaLayout;
}
namespace platform::qt {
class TQtCanvas;
}

// Thrown out of a step when the calling thread has been asked to stop; the
// view's text is then incomplete until its next SetText.
struct TViewStopped {};

// Shows one marked-up text in a picture area with scroll bars. SetText may be
// called from the background worker: every step that touches the surface or
// a control then runs on the user-interface thread while the caller waits.
class TViewFormula : public QObject {
    Q_OBJECT
public:
    // A screen view whose picture area and scroll bars sit on the window; the
    // progress bar, when given, advances as the text is analysed.
    TViewFormula(QWidget* window, QProgressBar* progress);
    ~TViewFormula() override;

    // Lays the text out and draws it; throws the parser's and the elements'
    // errors (formula::MyError), leaving Analysed() false.
    void SetText(const std::string& text);
    // SetText in two halves: the analysis on the calling thread, then the
    // layout and drawing in one step on the user-interface thread (so a
    // worker may prepare two views and show both in one hand-over).
    void Prepare(const std::string& text);
    void ShowPrepared();
    const std::string& GetText() const { return Text; }
    bool Analysed() const { return Analysed_; }

    void SetTextFontName(const std::string& name) { Global().TextFontName = name; }
    void SetTextColor(platform::TColor c) { Global().TextColor = c; }
    void SetFormulaColor(platform::TColor c) { Global().FormulaColor = c; }
    void SetTextBackColor(platform::TColor c) { Global().TextBackColor = c; }
    void SetFormulaBackColor(platform::TColor c) { Global().FormulaBackColor = c; }
    void SetBackColor(platform::TColor c) { Global().BackColor = c; }
    void SetTextStyle(std::uint8_t style) { Global().TextStyle = style; }
    // Sizes in points, kept within 12 … 72; effective at the next SetText.
    void SetTextSize(int points);
    void SetFormulaSize(int points);
    int TextSize() const;
    int FormulaSize() const;
    const formula::GlobalStruct& Settings() const;

    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    // On: a line wider than the view breaks at its width, after a space or
    // between formulas, and a new width lays the text out again. Off (the
    // default): lines end only where the text ends them.
    void SetWrapping(bool on) { Wrapping = on; }
    // Whether the last layout broke a line to fit the width.
    bool Wrapped() const;
    void SetBackgroundPicture(bool on);
    void SetShown(bool on);
    bool Shown() const { return Shown_; }

    // The content size + 5.
    int ContentWidth() const;
    int ContentHeight() const;
    int PictureWidth() const;
    int PictureHeight() const;
    int Left() const;
    int Top() const;
    int LastLineAscent() const;

    // Draws the objects of the lines in sight (all of them right after SetText).
    void Redraw();
    // Paints the background again and draws the objects in sight over it,
    // as a view shown again needs: text drawn twice would grow heavier.
    void Refresh();

    // The window that shows a clicked picture enlarged; none: pictures are
    // not clickable.
    void SetPictureWindow(TFormForPicture* window);

    TScroll& Scroll() { return *Scroll_; }
    // The picture area or one of its bars (where the wheel lands).
    bool Owns(const QWidget* widget) const;
    QWidget* PictureArea() const;
    // The picture as shown (tests and screenshots).
    QImage Picture() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    formula::GlobalStruct& Global();
    // The picture window over the view's pictures (view_pictures.cpp).
    int PictureIndexAt(const QPoint& point) const;
    void PointerMoved(const QPoint& point);
    void PictureClicked(const QPoint& point);
    void PicturesChanged();
    // Runs a step on the user-interface thread, at once when already there.
    void OnUiThread(const std::function<void()>& step);
    void AdvanceProgress();
    void ShowPendingProgress();
    void PaintBackground();
    void ScrollMoved();
    void Repaint();
    int WrapWidth() const;
    void Rewrap();

    std::unique_ptr<platform::qt::TQtCanvas> Canvas;
    std::unique_ptr<formula::TFormulaLayout> Layout;
    TPictureArea* Area;
    TScroll* Scroll_;
    QProgressBar* Progress;
    TFormForPicture* PictureWindow = nullptr;
    std::string Text;
    bool Analysed_ = false;
    bool BackgroundPicture_ = true;
    bool Shown_ = true;
    bool Wrapping = false;
    int WrapAt = 0; // the wrap width for the view's width; read by a worker's SetText
    std::atomic<bool> Laying = false; // SetText is running; scroll notifications wait
    std::atomic<int> PendingProgress = 0; // gauge steps of the worker not yet shown
    std::chrono::steady_clock::time_point LastProgressShown; // by the worker, the last time it asked
    int ScrollX = 0, ScrollY = 0;
};
