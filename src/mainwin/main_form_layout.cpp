// The main window's areas: splitter, resizing, tabs, keys and the wheel.
#include "mainwin/main_form.h"

#include "answer/qt/test_panel.h"
#include "formula/qt/scroll.h"
#include "formula/qt/view_formula.h"
#include "mainwin/tab_control.h"
#include "mainwin/toolbar.h"
#include "widgets/message_box.h"
#include "widgets/picture_button.h"
#include "platform/text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <cmath>

namespace {
const int kLineHeight = 3;
const int kSplitterHeight = 4;
const int kStatusPanelHeight = 53;
// One arrow key press and one wheel notch both move a view by this many pixels.
const int kKeyStep = 15;
} // namespace

int TMainForm::SplitterTop() const { return SplitPanel->y(); }

// Taken from the size hint, not from the bar's present geometry, because LayOutAreas uses this
// value to place the bar.
int TMainForm::StatusBarTop() const { return height() - StatusBar1->sizeHint().height(); }

// The limits are shares of the window height. Were they 0.2 and 0.8, a window 600 high would allow
// 120 to 480, and a target of 700 would end at 480. LayOutAreas then reads the position back from
// SplitPanel.
void TMainForm::MoveSplitter(int targetTop) {
    const int low = static_cast<int>(std::lround(kSplitterLow * height()));
    const int high = static_cast<int>(std::lround(kSplitterHigh * height()));
    SplitPanel->move(0, std::clamp(targetTop, low, high));
    LayOutAreas();
}

// The splitter's y is the one free position: the statement fills the space above it, the tabs hang
// below it, and the status areas are measured up from the bottom. With the status bar at 580, the
// answer status panel starts at 527 and its line at 524.
void TMainForm::LayOutAreas() {
    const int w = width();
    const int taskTop = TToolbar::kHeight + kLineHeight;
    const int split = SplitPanel->y();
    const int tabTop = split + kSplitterHeight;
    const int tabBottom = tabTop + TTabControl::kHeight;
    const int statusBarTop = StatusBarTop();
    const int panelTop = statusBarTop - kStatusPanelHeight;
    Toolbar->setGeometry(0, 0, w, TToolbar::kHeight);
    LayOutExamSelector();
    Panel2->setGeometry(0, TToolbar::kHeight, w, kLineHeight);
    SplitPanel->setGeometry(0, split, w, kSplitterHeight);
    TabControl1->setGeometry(0, tabTop, w, TTabControl::kHeight);
    // In a low window the tabs can reach past the status panel; the height then stops at 0 instead
    // of going negative.
    ScrollBox1->setGeometry(0, tabBottom, w, std::max(0, panelTop - kLineHeight - tabBottom));
    FonPanel5->setGeometry(0, panelTop - kLineHeight, w, kLineHeight);
    Panel1->setGeometry(0, panelTop, w, kStatusPanelHeight);
    ImageAnswer->move(w - ImageAnswer->width() - 20, (kStatusPanelHeight - ImageAnswer->height()) / 2);
    StatusBar1->setGeometry(0, statusBarTop, w, height() - statusBarTop);
    TaskView_->SetLeft(0);
    TaskView_->SetTop(taskTop);
    TaskView_->SetWidth(w);
    TaskView_->SetHeight(std::max(1, split - taskTop));
    // While the worker holds the solution and help views, their geometry is left alone. ShowTab
    // lays out again when one of their tabs is opened.
    if (WorkerOwnsViews) return;
    for (TViewFormula* view : {SolutionView_, HelpView_}) {
        view->SetLeft(0);
        view->SetTop(tabBottom);
        view->SetWidth(w);
        // These views reach down to the status bar, over the place of the status panel, which
        // ShowTab hides on their tabs.
        view->SetHeight(std::max(1, statusBarTop - tabBottom));
    }
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int high = static_cast<int>(std::lround(kSplitterHigh * height()));
    // A shrinking window can leave the splitter below its upper limit, so it is pulled back before
    // the areas are laid out. At 480 in a window cut to 400, a limit of 0.8 brings it to 320.
    if (SplitPanel->y() > high) SplitPanel->move(0, high);
    LayOutAreas();
}

void TMainForm::ShowTab() {
    const int tab = TabControl1->currentIndex();
    const bool answerTab = tab == 0;
    if (tab == 1) {
        // An open task ends here.
        CloseAnswering();
    }
    ScrollBox1->setVisible(answerTab);
    FonPanel5->setVisible(answerTab);
    Panel1->setVisible(answerTab);
    SolutionView_->SetShown(tab == 1);
    HelpView_->SetShown(tab == 2);
    if (!answerTab) {
        // The view may have missed a layout while the worker held it, so it gets its geometry
        // before it is refreshed.
        LayOutAreas();
        (tab == 1 ? SolutionView_ : HelpView_)->Refresh();
    } else {
        FocusFirstAnswerEntry();
    }
    TabControl1->DrawTabPictures();
}

// Returning true stops the event here. The exam button is asked first, then the splitter, and only
// then keys and the wheel, which are taken just for widgets of this window.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (HandleExamButtonEvent(watched, event)) return true;
    if (watched == SplitPanel) {
        // Only mouse events may be taken as such; the splitter gets others too.
        const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Remembers where inside the splitter it was gripped. With the splitter at 200, a grip
            // at 2 and a move to 12, the new top is 200 + 12 - 2 = 210; -1 means no drag is going
            // on.
            SplitterDragOffset = static_cast<int>(mouse()->position().y());
            return true;
        case QEvent::MouseMove:
            if (SplitterDragOffset >= 0)
                MoveSplitter(SplitPanel->y() + static_cast<int>(mouse()->position().y()) - SplitterDragOffset);
            return true;
        case QEvent::MouseButtonRelease:
            SplitterDragOffset = -1;
            return true;
        default:
            break;
        }
    }
    // The type is checked before the cast. Dialogs are windows of their own, so their keys and
    // wheel pass by.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        QWidget* focus = QApplication::focusWidget();
        // A key that a control ignores is offered to its parents in turn and would be seen here
        // again for each. Taking it only at the focus widget, or at the window when nothing has
        // focus, handles it once.
        if (watched == focus || (focus == nullptr && watched == this)) return HandleKey(static_cast<QKeyEvent*>(event));
    } else if (event->type() == QEvent::Wheel) {
        return HandleWheel(static_cast<QWidget*>(watched), static_cast<QWheelEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

// The keys move the view of the tab: under "Ваш ответ" the statement. An
// answer control keeps the keys it uses itself (the caret, the choice, the
// items); Page Up and Page Down still move the statement, except from an
// essay.
bool TMainForm::HandleKey(QKeyEvent* key) {
    // Comes before the returns below, so the letters are also noticed while an answer control has
    // the focus.
    HandleGrammarDisplay(key);
    const int code = key->key();
    const bool paging = code == Qt::Key_PageDown || code == Qt::Key_PageUp;
    QWidget* focus = QApplication::focusWidget();
    const bool inAnswer = focus && AnswerPanel_->isAncestorOf(focus);
    if (inAnswer && (!paging || qobject_cast<QPlainTextEdit*>(focus))) return false; // an essay pages itself
    TViewFormula& view = ShownView();
    switch (code) {
    case Qt::Key_Down: return ScrollView(view, 0, kKeyStep);
    case Qt::Key_Up: return ScrollView(view, 0, -kKeyStep);
    case Qt::Key_Right: return ScrollView(view, kKeyStep, 0);
    case Qt::Key_Left: return ScrollView(view, -kKeyStep, 0);
    case Qt::Key_PageDown: return ScrollView(view, 0, 0, TScrollJump::PageDown);
    case Qt::Key_PageUp: return ScrollView(view, 0, 0, TScrollJump::PageUp);
    case Qt::Key_Home: return ScrollView(view, 0, 0, TScrollJump::Start);
    case Qt::Key_End: return ScrollView(view, 0, 0, TScrollJump::End);
    default: return false;
    }
}

TViewFormula& TMainForm::ShownView() const {
    switch (TabControl1->currentIndex()) {
    case 1: return *SolutionView_;
    case 2: return *HelpView_;
    default: return *TaskView_;
    }
}

// Ctrl+Shift with the letters G, R, A shows the grammar file of the task.
void TMainForm::HandleGrammarDisplay(QKeyEvent* key) {
    const int code = key->key();
    // Pressing the modifiers themselves sends key events too, and those must not clear the letters
    // gathered so far.
    if (code == Qt::Key_Control || code == Qt::Key_Shift) return;
    const auto modifiers = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && code >= Qt::Key_A && code <= Qt::Key_T) {
        // The buffer must equal the three letters exactly: G, R, A matches, but G, G, R, A does
        // not. A key without just Ctrl and Shift, or a letter past T, empties it for a new try.
        DebugBuffer += static_cast<char>('A' + (code - Qt::Key_A));
    } else {
        DebugBuffer.clear();
    }
    if (DebugBuffer == "GRA") {
        // Emptied before the message box opens, so the next try starts from nothing.
        DebugBuffer.clear();
        ui::ShowMessageCp(this, platform::Cp("Файл задачи: ") + GrammarFile_, platform::Cp("Отладочная информация !"),
                          ui::TMessageIcon::Information);
    }
}

// The wheel moves the statement where the pointer is over it, elsewhere the
// solution or help view on show; over the answer area that area scrolls.
bool TMainForm::HandleWheel(QWidget* target, QWheelEvent* wheel) {
    // A wheel notch is 120 units and positive when turned away from the user: 120 gives dy -15,
    // which moves up, and -240 gives 30. Less than a full notch rounds to 0 and is left to the
    // target.
    const int steps = wheel->angleDelta().y() / 120;
    if (steps == 0) return false;
    const int dy = -steps * kKeyStep;
    if (TaskView_->Owns(target)) return ScrollView(*TaskView_, 0, dy);
    bool moved = false;
    // ScrollView stands before the or, so it runs for both views whatever the first returned. A
    // view that is not on show has no visible bar and does not move.
    for (TViewFormula* view : {SolutionView_, HelpView_}) moved = ScrollView(*view, 0, dy) || moved;
    return moved;
}

// A direction moves only while its bar shows.
bool TMainForm::ScrollView(TViewFormula& view, int dx, int dy, TScrollJump jump) {
    bool moved = false;
    QScrollBar* vertical = view.Scroll().Vertical();
    QScrollBar* horizontal = view.Scroll().Horizontal();
    if (vertical->isVisible() && (dy != 0 || jump != TScrollJump::None)) {
        // A page keeps 20 pixels of the last one in sight: a picture 300 high moves by 280.
        // setValue holds the result within the bar's range, so the ends need no check.
        const int page = view.PictureHeight() - 20;
        switch (jump) {
        case TScrollJump::None: vertical->setValue(vertical->value() + dy); break;
        case TScrollJump::PageDown: vertical->setValue(vertical->value() + page); break;
        case TScrollJump::PageUp: vertical->setValue(vertical->value() - page); break;
        case TScrollJump::Start: vertical->setValue(0); break;
        case TScrollJump::End: vertical->setValue(vertical->maximum()); break;
        }
        // True even when the bar was already at its end, so the key or wheel event counts as used.
        // A jump moves only the vertical bar.
        moved = true;
    }
    if (horizontal->isVisible() && dx != 0) {
        horizontal->setValue(horizontal->value() + dx);
        moved = true;
    }
    return moved;
}
