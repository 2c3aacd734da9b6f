#include "widgets/picture_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
QPixmap Greyed(const QPixmap& picture) {
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 150 + qGray(line[x]) * 90 / 255;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return QPixmap::fromImage(image);
}
} // namespace

TPictureButton::TPictureButton(QWidget* parent, const QPixmap& normal, const QPixmap& disabled)
    : QWidget(parent) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    SetPictures(normal, disabled);
}

void TPictureButton::SetPictures(const QPixmap& normal, const QPixmap& disabled) {
    Normal_ = normal;
    Disabled_ = disabled.isNull() ? Greyed(normal) : disabled;
    FitToPicture();
    update();
}

void TPictureButton::SetHighlightPicture(const QPixmap& highlighted) { Highlight_ = highlighted; }

const QPixmap& TPictureButton::Current() const {
    if (!isEnabled()) return Disabled_;
    if (Highlighted_ && !Highlight_.isNull()) return Highlight_;
    return Normal_;
}

void TPictureButton::FitToPicture() {
    const QPixmap& picture = Current();
    resize(picture.size() / picture.devicePixelRatio());
}

void TPictureButton::Highlight() {
    if (Highlighted_ || Highlight_.isNull() || !isEnabled()) return;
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

void TPictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, Current());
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
    if (rect().contains(event->position().toPoint())) emit released();
}

// Taken here, so the toolbar under the button does not restore it at once.
void TPictureButton::mouseMoveEvent(QMouseEvent* event) {
    if (!Down_) emit hovered();
    event->accept();
}

void TPictureButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled() && Highlighted_) Unhighlight();
        FitToPicture();
        update();
    }
    QWidget::changeEvent(event);
}
