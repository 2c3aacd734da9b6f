#include "formula/qt/view_formula.h"

#include "formula/formula_layout.h"
#include "formula/qt/picture_area.h"
#include "formula/qt/scroll.h"
#include "formula/qt/texture.h"
#include "platform/qt/qt_canvas.h"
#include "platform/error.h"
#include "platform/text.h"
#include "widgets/message_box.h"

#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QThread>
#include <QWidget>
#include <exception>
#include <utility>

TViewFormula::TViewFormula(QWidget* window, QProgressBar* progress)
    : QObject(window),
      Canvas(std::make_unique<platform::qt::TQtCanvas>(1, 1)),
      Layout(std::make_unique<formula::TFormulaLayout>()),
      Progress(progress),
      Text(platform::Cp("не произведён анализ")) {
    Area = new TPictureArea(window, *Canvas);
    Area->setGeometry(0, 0, 1, 1);
    Area->show();
    Scroll_ = new TScroll(window);
    Layout->SetCanvas(Canvas.get());
    Layout->SetStepRunner([this](const formula::TFormulaLayout::TStep& step) { OnUiThread(step); });
    if (Progress) Layout->SetProgress([this] { AdvanceProgress(); });
    // A picture that does not load is told to the learner, also when the
    // worker lays the text out; after the layout, never inside it.
    Global().ShowMessage = [this](const std::string& text, const std::string& caption) {
        QMetaObject::invokeMethod(
            this, [this, text, caption] { ui::ShowMessageCp(Area->window(), text, caption); }, Qt::QueuedConnection);
    };
    connect(Scroll_->Horizontal(), &QScrollBar::valueChanged, this, &TViewFormula::ScrollMoved);
    connect(Scroll_->Vertical(), &QScrollBar::valueChanged, this, &TViewFormula::ScrollMoved);
}

// Defined here because the header only forward-declares the types that the unique_ptr members
// delete.
TViewFormula::~TViewFormula() = default;

formula::GlobalStruct& TViewFormula::Global() { return Layout->Settings(); }
const formula::GlobalStruct& TViewFormula::Settings() const { return Layout->Settings(); }

void TViewFormula::OnUiThread(const std::function<void()>& step) {
    if (QThread::currentThread() == thread()) {
        step();
        return;
    }
    if (QThread::currentThread()->isInterruptionRequested()) throw TViewStopped();
    // An element's error belongs to the caller, not to the event loop.
    std::exception_ptr failure;
    // The call returns after the step has run, so the lambda may capture locals by reference. The
    // user-interface thread must keep handling events meanwhile; if it blocked waiting for the
    // worker, neither would go on.
    QMetaObject::invokeMethod(
        this,
        [&] {
            try {
                ShowPendingProgress();
                step();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure) std::rethrow_exception(failure);
}

// From the worker the gauge is advanced without waiting and without waking
// the user-interface thread for every formula: the steps pile up in a
// pending count, shown at the next hand-over or, in a long analysis, every
// few hundredths of a second.
void TViewFormula::AdvanceProgress() {
    if (QThread::currentThread() == thread()) {
        Progress->setValue(Progress->value() + 1);
        return;
    }
    if (QThread::currentThread()->isInterruptionRequested()) throw TViewStopped();
    ++PendingProgress;
    const auto now = std::chrono::steady_clock::now();
    // The pending count keeps the steps that post no event. After a shown step at 0 ms, and with
    // no hand-over between, those at 10, 20 and 30 ms post once, at 30, and the gauge then moves
    // by 3.
    if (now - LastProgressShown < std::chrono::milliseconds(25)) return;
    LastProgressShown = now;
    QMetaObject::invokeMethod(this, [this] { ShowPendingProgress(); }, Qt::QueuedConnection);
}

void TViewFormula::ShowPendingProgress() {
    // The exchange takes the count and clears it at once, so a step counted meanwhile waits for
    // the next call. Progress may be null, but the count grows only in AdvanceProgress, which is
    // installed only with a gauge.
    if (const int pending = PendingProgress.exchange(0); pending > 0) Progress->setValue(Progress->value() + pending);
}

void TViewFormula::SetText(const std::string& text) {
    Prepare(text);
    ShowPrepared();
}

void TViewFormula::Prepare(const std::string& text) {
    Analysed_ = false;
    Text = text;
    // Stays set after a successful analysis, so ShowPrepared must follow; until it ends,
    // ScrollMoved does nothing.
    Laying = true;
    Global().WrapWidth = Wrapping ? WrapAt : 0;
    try {
        Layout->Analyse(text);
    } catch (...) {
        Laying = false;
        throw;
    }
}

void TViewFormula::ShowPrepared() {
    // Clears the flag on leaving by return or by exception; after an exception Analysed_ stays
    // false.
    struct TLayingDone {
        std::atomic<bool>& Flag;
        ~TLayingDone() { Flag = false; }
    } done{Laying};
    Layout->LayOut([this] {
        ShowPendingProgress();
        Scroll_->SetContentWidth(Layout->ContentWidth());
        Scroll_->SetContentHeight(Layout->ContentHeight());
        Scroll_->SetLineStep(Layout->Settings().FirstLineHeight);
        // Laying is still set, so these value changes cause no drawing of their own; the calls
        // below draw the new text from its start.
        Scroll_->Horizontal()->setValue(0);
        Scroll_->Vertical()->setValue(0);
        ScrollX = ScrollY = 0;
        PaintBackground();
        Redraw();
        Repaint();
        PicturesChanged();
    });
    Analysed_ = true;
}

void TViewFormula::SetTextSize(int points) { Layout->SetTextSize(points); }
void TViewFormula::SetFormulaSize(int points) { Layout->SetFormulaSize(points); }
int TViewFormula::TextSize() const { return Layout->TextSize(); }
int TViewFormula::FormulaSize() const { return Layout->FormulaSize(); }
int TViewFormula::ContentWidth() const { return Layout->ContentWidth(); }
int TViewFormula::ContentHeight() const { return Layout->ContentHeight(); }
int TViewFormula::LastLineAscent() const { return Layout->LastLineAscent(); }
bool TViewFormula::Wrapped() const { return Layout->Wrapped(); }
int TViewFormula::PictureWidth() const { return Area->width(); }
int TViewFormula::PictureHeight() const { return Area->height(); }
int TViewFormula::Left() const { return Area->x(); }
int TViewFormula::Top() const { return Area->y(); }
QWidget* TViewFormula::PictureArea() const { return Area; }

bool TViewFormula::Owns(const QWidget* widget) const {
    return widget == Area || widget == Scroll_->Horizontal() || widget == Scroll_->Vertical();
}

QImage TViewFormula::Picture() const { return Canvas->Image().copy(); }

void TViewFormula::SetLeft(int left) {
    // A hidden view drops the move and does not catch up when shown, so show it before placing it.
    if (!Shown_) return;
    Area->move(left, Area->y());
    Scroll_->SetLeft(left);
}

void TViewFormula::SetTop(int top) {
    if (!Shown_) return;
    Area->move(Area->x(), top);
    Scroll_->SetTop(top);
}

// A view that has grown to hold its content whole goes back to its start
// along that direction.
void TViewFormula::SetWidth(int width) {
    if (!Shown_ || width == Area->width()) return;
    Scroll_->SetViewportWidth(width);
    Area->resize(width, Area->height());
    Canvas->Resize(width, Area->height());
    // WrapWidth reads the area's width, so this has to follow the resize.
    WrapAt = WrapWidth();
    if (Wrapping) Rewrap();
    // Taken after Rewrap, which can change the content and the bars. With content 280 wide and a
    // 15-pixel vertical bar, a width of 295 or more returns to the start.
    const int other = Scroll_->Vertical()->isVisible() ? Scroll_->Vertical()->width() : 0;
    if (width >= ContentWidth() + other) Scroll_->Horizontal()->setValue(0);
    PaintBackground();
    Redraw();
    Repaint();
}

// Room for the lines: the view less a margin and the vertical bar, which
// may show once the lines are broken.
int TViewFormula::WrapWidth() const { return std::max(1, Area->width() - Scroll_->Vertical()->sizeHint().width() - 5); }

// Lays the text out again when the new width changes its lines: when it was
// broken, or when it is wider than the new width.
void TViewFormula::Rewrap() {
    // Broken lines are laid out again at a new width, since they may join as well as split.
    // Unbroken text with ContentRight 250 stays as it is at WrapAt 280 and is laid out again at
    // 240.
    if (!Analysed_ || (!Layout->Wrapped() && Layout->Settings().ContentRight < WrapAt)) return;
    // The text laid out before and its messages were shown then.
    auto showMessage = std::exchange(Global().ShowMessage, [](const std::string&, const std::string&) {});
    try {
        // A TError is dropped and leaves Analysed_ false, so later width changes skip this until a
        // SetText succeeds.
        SetText(Text);
    } catch (const TError&) {
    }
    Global().ShowMessage = std::move(showMessage);
}

void TViewFormula::SetHeight(int height) {
    if (!Shown_ || height == Area->height()) return;
    Scroll_->SetViewportHeight(height);
    Area->resize(Area->width(), height);
    Canvas->Resize(Area->width(), height);
    const int other = Scroll_->Horizontal()->isVisible() ? Scroll_->Horizontal()->height() : 0;
    if (height >= ContentHeight() + other) Scroll_->Vertical()->setValue(0);
    PaintBackground();
    Redraw();
    Repaint();
}

void TViewFormula::SetBackgroundPicture(bool on) {
    BackgroundPicture_ = on;
    if (!Shown_) return;
    if (!Scroll_->Horizontal()->isVisible()) Scroll_->Horizontal()->setValue(0);
    if (!Scroll_->Vertical()->isVisible()) Scroll_->Vertical()->setValue(0);
    PaintBackground();
    Redraw();
    Repaint();
}

void TViewFormula::SetShown(bool on) {
    Shown_ = on;
    Area->setVisible(on);
    Scroll_->SetEnabled(on);
}

// The texture scrolls with the content; glyphs are then drawn without a
// background of their own. A plain background is the background colour.
void TViewFormula::PaintBackground() {
    OnUiThread([this] {
        // Redraw uses these stored offsets, not the bars, so the glyphs match the background
        // painted here.
        ScrollX = Scroll_->Horizontal()->value();
        ScrollY = Scroll_->Vertical()->value();
        formula::GlobalStruct& s = Global();
        if (!BackgroundPicture_) {
            s.Transparent = 0;
            Canvas->SetBrushStyle(platform::TBrushStyle::Solid);
            Canvas->SetBrushColor(s.BackColor);
            Canvas->FillRect(0, 0, Area->width(), Area->height());
            return;
        }
        const QImage& texture = FonTexture();
        auto& surface = const_cast<QImage&>(Canvas->Image()); // flushed: free to paint on
        QPainter painter(&surface);
        // Shifts the tiles with the content: at ScrollX 120 the origin is -20, so column 20 of a
        // 50-pixel tile lies at the left edge.
        painter.setBrushOrigin(-(ScrollX % texture.width()), -(ScrollY % texture.height()));
        painter.fillRect(surface.rect(), QBrush(texture));
        s.Transparent = 1;
    });
}

void TViewFormula::Redraw() {
    OnUiThread([this] { Layout->Redraw(ScrollX, ScrollY, Area->height()); });
}

void TViewFormula::Refresh() {
    PaintBackground();
    Redraw();
    Repaint();
}

void TViewFormula::Repaint() {
    if (Shown_) Area->update();
}

void TViewFormula::ScrollMoved() {
    if (!Shown_ || Laying) return;
    const int x = Scroll_->Horizontal()->value();
    const int y = Scroll_->Vertical()->value();
    if (x == ScrollX && y == ScrollY) return;
    PaintBackground();
    Redraw();
    Repaint();
}
