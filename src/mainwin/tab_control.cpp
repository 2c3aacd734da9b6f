/*
 * Draws a strip of three tabs, each with a small picture, over a gradient with a thin line along
 * its lower edge. Tabs are addressed by position, so an exam removes them from the end and they
 * come back in order. Pictures and Drawn run parallel to the tabs and let the redraw, which
 * follows each change of the current tab, touch only the pictures that are out of date.
 */
#include "mainwin/tab_control.h"

#include "widgets/gradient.h"
#include "widgets/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

TTabControl::TTabControl(QWidget* parent) : QTabBar(parent) {
    setObjectName(QStringLiteral("TabControl1"));
    setDrawBase(false);
    setExpanding(false);
    setFixedHeight(kHeight);
    // Keys never reach the strip, so no arrow key opens "Решение" by
    // accident; a click or a tab's own keys change the tab.
    setFocusPolicy(Qt::NoFocus);
    ImageFon2 = ui::GradientPicture(3000, kHeight, ui::kTabStripGradientStart);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    setFont(font);
    setStyleSheet(QStringLiteral(
        "QTabBar::tab { background: rgba(255,255,255,90); border: 1px solid rgb(150,175,205);"
        " border-bottom: none; border-top-left-radius: 5px; border-top-right-radius: 5px;"
        " padding: 4px 14px 4px 6px; margin-top: 4px; margin-left: 3px; color: rgb(40,60,100); }"
        "QTabBar::tab:selected { background: white; margin-top: 1px; font-weight: bold; }"
        "QTabBar::tab:disabled { color: rgb(150,160,175); }"));
    for (int t = 0; t < 3; ++t) {
        AddTab(t);
        // Created once: the exam takes tabs away and adds them again.
        const QKeySequence keys(Qt::CTRL | (Qt::Key_1 + t));
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, t] {
            // During an exam positions 1 and 2 do not exist, and setCurrentIndex ignores an index
            // out of range.
            if (isEnabled()) setCurrentIndex(t);
        });
    }
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Panel3"));
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    line->setPalette(QPalette(QColor(150, 175, 205)));
    Panel3 = line;
    // Connected after the tabs exist: the first addTab makes tab 0 current, and a redraw at that
    // moment would use Pictures[0] before AddTab sets it. The first drawing is therefore called
    // directly.
    connect(this, &QTabBar::currentChanged, this, &TTabControl::DrawTabPictures);
    DrawTabPictures();
}

namespace {
const char* const kCaptions[3] = {"Ваш ответ", "Решение", "Помощь"};
}

// The new tab is appended, so t must equal count() beforehand, or the tooltip and picture go to
// the wrong position.
void TTabControl::AddTab(int t) {
    addTab(QString::fromUtf8(kCaptions[t]));
    const QKeySequence keys(Qt::CTRL | (Qt::Key_1 + t));
    setTabToolTip(t, QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kCaptions[t]), keys.toString(QKeySequence::NativeText)));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image%1").arg(t + 1));
    picture->setFixedSize(18, 18);
    // A click on a picture reaches the tab under it.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTabButton(t, QTabBar::LeftSide, picture);
    Pictures[t] = picture;
    // No picture has the number -1, so the next redraw fills the new label.
    Drawn[t] = -1;
}

void TTabControl::SetExamTabs(bool exam) {
    if (exam) {
        // The tab bar deletes a removed tab's picture.
        while (count() > 1) {
            Pictures[count() - 1] = nullptr;
            removeTab(count() - 1);
        }
    } else {
        while (count() < 3) AddTab(count());
    }
    DrawTabPictures();
}

void TTabControl::DrawTabPictures() {
    for (int t = 0; t < count(); ++t) {
        // Two pictures per tab, the odd one for the current tab: tab 1 gives 3 when current and 2
        // otherwise.
        const int picture = 2 * t + (t == currentIndex() ? 1 : 0);
        if (Drawn[t] == picture) continue;
        Pictures[t]->setPixmap(ui::TabPicture(picture));
        Drawn[t] = picture;
    }
}

void TTabControl::paintEvent(QPaintEvent* event) {
    {
        // The inner block ends this painter before the base class opens its own on the same
        // widget.
        QPainter painter(this);
        painter.drawImage(0, 0, ImageFon2);
    }
    QTabBar::paintEvent(event);
}

// The wheel scrolls the views; over the strip it changes no tab.
void TTabControl::wheelEvent(QWheelEvent* event) { event->ignore(); }

void TTabControl::resizeEvent(QResizeEvent* event) {
    QTabBar::resizeEvent(event);
    Panel3->setGeometry(0, height() - 1, width(), 1);
}
