/*
 * Builds the small window shown while a print run is prepared and hands out its progress bar. The
 * window does not move the bar itself: whoever runs the print gets it through Gauge and sets its
 * value. All parts are children of the panel that covers the window, so their positions count from
 * its corner.
 */
#include "print/qt/wait_print.h"

#include "print/qt/print_labels.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

namespace {
QFrame* MakeFrame(QWidget* parent, QFrame::Shape shape, QFrame::Shadow shadow, const QRect& geometry) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(shadow);
    frame->setLineWidth(2);
    frame->setGeometry(geometry);
    return frame;
}
} // namespace

// Having no parent, the window is not deleted by another widget; its owner must do that.
TWaitPrint::TWaitPrint() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setObjectName(QStringLiteral("TWaitPrint"));
    setFixedSize(398, 115);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(238, 238, 238)));
    auto* panel = MakeFrame(this, QFrame::Panel, QFrame::Raised, rect());
    panel->setObjectName(QStringLiteral("Panel1"));
    // Created before the heading and the gauge, which therefore lie above the frames. The frame is
    // 382 wide from x = 8 and leaves 8 pixels on either side of the 398.
    MakeFrame(panel, QFrame::Box, QFrame::Sunken, QRect(8, 8, 382, 46));
    MakeFrame(panel, QFrame::Box, QFrame::Sunken, QRect(8, 60, 382, 46));

    MakePrintHeading(panel, QString::fromUtf8("Идёт подготовка к печати "), QRect(12, 12, 374, 38))
        ->setAlignment(Qt::AlignCenter);

    Gauge_ = new QProgressBar(panel);
    Gauge_->setObjectName(QStringLiteral("Gauge"));
    Gauge_->setGeometry(19, 73, 360, 20);
    Gauge_->setTextVisible(false);
    Gauge_->setStyleSheet(QStringLiteral("QProgressBar { background: rgb(205,233,255); border: none; }"
                                         "QProgressBar::chunk { background: rgb(50,50,50); }"));
}

void TWaitPrint::ShowCentred() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a 1920 x 1080 screen at the origin the centre is (959, 539), so the window goes to (760,
    // 482).
    move(screen.center() - QPoint(width() / 2, height() / 2));
    show();
    // show alone would not bring an already visible window to the front.
    raise();
}
