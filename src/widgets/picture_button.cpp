/*
 * A widget that paints one of three pictures and takes its size from the one in use. A left click,
 * Space or Enter and the shortcut all end in the released signal, while pointer moves only emit
 * hovered and leave highlighting to whoever calls Highlight. Pressing and highlighting shift the
 * widget relative to where it stands, so each shift must be undone exactly once; Down_ and
 * Highlighted_ record which are pending.
 */
#include "widgets/picture_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace {
QPixmap Greyed(const QPixmap& picture) {
    // This format makes each pixel a plain QRgb with unmultiplied alpha, as the loop below needs.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Squeezes brightness into 150 to 240, so black becomes 150 and white 240: the picture
            // turns pale but keeps its shapes.
            const int grey = 150 + qGray(line[x]) * 90 / 255;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return QPixmap::fromImage(image);
}
} // namespace

TPictureButton::TPictureButton(QWidget* parent, const QPixmap& normal, const QPixmap& disabled)
    : QWidget(parent) {
    // Without tracking, moves arrive only while a mouse button is held, and hovered would not fire
    // for a passing pointer.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // A click keeps the focus where it was (an entry field keeps its text
    // and caret); only Tab brings it here.
    setFocusPolicy(Qt::TabFocus);
    SetPictures(normal, disabled);
}

void TPictureButton::SetPictures(const QPixmap& normal, const QPixmap& disabled) {
    Normal_ = normal;
    Disabled_ = disabled.isNull() ? Greyed(normal) : disabled;
    FitToPicture();
    update();
}

void TPictureButton::SetHighlightPicture(const QPixmap& highlighted) { Highlight_ = highlighted; }

// Being disabled wins over being highlighted, and a missing highlight picture falls back to the
// normal one.
const QPixmap& TPictureButton::Current() const {
    if (!isEnabled()) return Disabled_;
    if (Highlighted_ && !Highlight_.isNull()) return Highlight_;
    return Normal_;
}

void TPictureButton::FitToPicture() {
    const QPixmap& picture = Current();
    // Widget sizes are in logical pixels: a picture 72 pixels wide with a ratio of 2 gives a width
    // of 36.
    resize(picture.size() / picture.devicePixelRatio());
}

void TPictureButton::Highlight() {
    if (Highlighted_ || Highlight_.isNull() || !isEnabled()) return;
    // Set before FitToPicture, which picks the picture, and so the size, by this flag.
    Highlighted_ = true;
    move(x() - 2, y() - 2);
    FitToPicture();
    update();
}

void TPictureButton::Unhighlight() {
    if (!Highlighted_) return;
    Highlighted_ = false;
    move(x() + 2, y() + 2);
    FitToPicture();
    update();
}

void TPictureButton::Click() {
    if (isEnabled()) emit released();
}

void TPictureButton::SetShortcut(const QKeySequence& keys) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, &TPictureButton::Click);
    // The accessible name is read once, here, so it must be set before this call.
    setToolTip(QStringLiteral("%1 (%2)").arg(accessibleName(), keys.toString(QKeySequence::NativeText)));
}

void TPictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, Current());
    if (!hasFocus()) return;
    painter.setPen(QPen(QColor(40, 60, 140), 1, Qt::DotLine));
    // The outline reaches one pixel past its rectangle; without the adjustment the right and
    // bottom lines would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TPictureButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the keypad carries the keypad modifier, so that one is let through; with Ctrl,
        // Shift or Alt the key goes to the base class.
        if (event->modifiers() & ~Qt::KeypadModifier) break;
        Click();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void TPictureButton::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void TPictureButton::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void TPictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) return;
    Down_ = true;
    move(x() + 2, y() + 2);
}

void TPictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !Down_) return;
    Down_ = false;
    move(x() - 2, y() - 2);
    // Letting go outside the button cancels the command. The event's position was fixed before the
    // move back, so it refers to the pressed place.
    if (rect().contains(event->position().toPoint())) emit released();
}

// Taken here, so the toolbar under the button does not restore it at once.
void TPictureButton::mouseMoveEvent(QMouseEvent* event) {
    if (!Down_) emit hovered();
    event->accept();
}

void TPictureButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // Highlight refuses a disabled button, so the highlight is dropped here, which also takes
        // back its 2-pixel shift.
        if (!isEnabled() && Highlighted_) Unhighlight();
        FitToPicture();
        update();
    }
    QWidget::changeEvent(event);
}
