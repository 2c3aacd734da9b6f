/*
 * Keeps two scroll bars and a corner filler in step with the sizes of a viewport and its content.
 * A size change goes through Recompute, which decides which bars are needed, sets their ranges and
 * then calls SetEnabled and Place; a move goes straight to Place. NeedH and NeedV carry that
 * decision to the visibility and geometry steps.
 */
#include "formula/qt/scroll.h"

#include <QFrame>
#include <QScrollBar>
#include <algorithm>

namespace {
const int kMinLineStep = 15;
}

TScroll::TScroll(QWidget* window) : QObject(window) {
    HBar = new QScrollBar(Qt::Horizontal, window);
    VBar = new QScrollBar(Qt::Vertical, window);
    Filler = new QFrame(window);
    Filler->setAutoFillBackground(true);
    Filler->setPalette(QPalette(QColor(238, 238, 238)));
    Filler->setFrameShape(QFrame::NoFrame);
    for (QScrollBar* bar : {HBar, VBar}) bar->setRange(0, 0);
    SetLineStep(0);
    HBar->hide();
    VBar->hide();
    Filler->hide();
}

void TScroll::SetLeft(int left) { Left = left; Place(); }
void TScroll::SetTop(int top) { Top = top; Place(); }
void TScroll::SetViewportWidth(int width) { VW = width; Recompute(); }
void TScroll::SetViewportHeight(int height) { VH = height; Recompute(); }
void TScroll::SetContentWidth(int width) { CW = width; Recompute(); }
void TScroll::SetContentHeight(int height) { CH = height; Recompute(); }

void TScroll::SetLineStep(int pixels) {
    for (QScrollBar* bar : {HBar, VBar}) bar->setSingleStep(std::max(kMinLineStep, pixels));
}

void TScroll::SetEnabled(bool on) {
    Enabled = on;
    HBar->setVisible(on && NeedH);
    VBar->setVisible(on && NeedV);
    Filler->setVisible(on && NeedH && NeedV);
}

// A bar is needed where the content overflows the viewport; the other bar,
// once shown, takes its thickness from the viewport too.
void TScroll::Recompute() {
    const int vbw = VBar->sizeHint().width();
    const int hbh = HBar->sizeHint().height();
    NeedH = NeedV = false;
    // Two passes, as one bar's thickness can make the other necessary. With 15-pixel bars, a 100 x
    // 100 viewport and 90 x 120 content, the first pass finds only the vertical bar; the second
    // gets 90 - 100 + 15 = 5 and adds the horizontal one.
    for (int pass = 0; pass < 2; ++pass) {
        NeedH = VW > 0 && CW - VW + (NeedV ? vbw : 0) > 0;
        NeedV = VH > 0 && CH - VH + (NeedH ? hbh : 0) > 0;
    }
    HBar->setRange(0, NeedH ? CW - VW + (NeedV ? vbw : 0) : 0);
    VBar->setRange(0, NeedV ? CH - VH + (NeedH ? hbh : 0) : 0);
    HBar->setPageStep(std::max(1, VW));
    VBar->setPageStep(std::max(1, VH));
    // Applies the new needs without overriding a switched-off state.
    SetEnabled(Enabled);
    Place();
}

void TScroll::Place() {
    const int vbw = VBar->sizeHint().width();
    const int hbh = HBar->sizeHint().height();
    HBar->setGeometry(Left, Top + VH - hbh, std::max(0, VW - (NeedV ? vbw : 0)), hbh);
    VBar->setGeometry(Left + VW - vbw, Top, vbw, std::max(0, VH - (NeedH ? hbh : 0)));
    Filler->setGeometry(Left + VW - vbw, Top + VH - hbh, vbw, hbh);
    HBar->raise();
    VBar->raise();
    Filler->raise();
}
