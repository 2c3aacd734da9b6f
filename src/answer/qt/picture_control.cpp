/*
 * Draws one image at its own size and turns mouse events into signals, leaving the reaction to the
 * receiver. With keyboard focus it adds a dotted blue frame, which is why both focus handlers ask
 * for a repaint.
 */
#include "answer/qt/picture_control.h"

#include <QMouseEvent>
#include <QPainter>

TPictureControl::TPictureControl(QWidget* parent, int place) : QWidget(parent), Place_(place) {}

void TPictureControl::SetPicture(const QImage& picture) {
    Picture_ = picture;
    update();
}

// An item is also a stop of Tab, so it can be moved by keys.
void TPictureControl::SetDraggable(bool on) {
    Draggable_ = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void TPictureControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Picture_);
    if (!hasFocus()) return;
    painter.setPen(QPen(QColor(0, 0, 255), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void TPictureControl::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void TPictureControl::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void TPictureControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit leftPressed(this);
}

void TPictureControl::mouseMoveEvent(QMouseEvent* event) {
    // While the button is held, Qt keeps sending moves here even outside the control, so the
    // position may lie over a sibling.
    if (event->buttons() & Qt::LeftButton) emit dragMoved(this, mapToParent(event->position().toPoint()));
}

void TPictureControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) emit rightReleased(this, event->globalPosition().toPoint());
    if (event->button() != Qt::LeftButton) return;
    // Sent for a release outside the control too, and before clicked, so a drag has ended by then.
    emit leftReleased(this);
    if (rect().contains(event->position().toPoint())) emit clicked(this);
}
