/*
 * Shows a short modal banner painted by hand, which a timer accepts after one or two seconds, and
 * gathers the keys pressed while it is up. ShowFeedback runs the form and then queues a replay of
 * those keys to the host's window, so typing ahead is not lost. With a sink set, the kind goes
 * there and no window is made.
 */
#include "answer/qt/feedback_form.h"

#include "answer/qt/centre.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

namespace {

// Empty until SetFeedbackSink fills it; an empty function tests false, and ShowFeedback then opens
// the window.
std::function<void(TFeedback)>& Sink() {
    static std::function<void(TFeedback)> sink;
    return sink;
}

struct TBanner {
    QColor Light, Dark;
    const char* Title;
    const char* Line;
};

TBanner BannerOf(TFeedback kind) {
    switch (kind) {
    case TFeedback::Right: return {QColor(200, 245, 200), QColor(30, 150, 40), "Правильный ответ", ""};
    case TFeedback::Wrong: return {QColor(255, 225, 235), QColor(225, 90, 140), "Ответ неверен", ""};
    case TFeedback::Accepted: return {QColor(215, 230, 255), QColor(50, 100, 210), "Ответ принят", ""};
    case TFeedback::Kept:
        return {QColor(215, 230, 255), QColor(50, 100, 210), "Сочинение сохранено", "сравните его с планом и критериями"};
    case TFeedback::Warning:
        return {QColor(255, 230, 190), QColor(240, 130, 20), "ОШИБКА", "недопустимый знак в поле ввода"};
    }
    return {};
}

} // namespace

TFeedbackForm::TFeedbackForm(TFeedback kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Kind_(kind) {
    setObjectName("FeedbackForm");
    setModal(true);
    setFixedSize(385, 105);
    if (kind == TFeedback::Warning) setWindowTitle(QString::fromUtf8("Внимание !"));
}

int TFeedbackForm::Duration(TFeedback kind) { return kind == TFeedback::Warning ? 2000 : 1000; }

void TFeedbackForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Counted from the showing, not the construction. The form is the timer's context, so a form
    // destroyed earlier gets no call.
    QTimer::singleShot(Duration(Kind_), this, &QDialog::accept);
}

void TFeedbackForm::paintEvent(QPaintEvent*) {
    const TBanner banner = BannerOf(Kind_);
    QPainter painter(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, banner.Light);
    fill.setColorAt(1, banner.Dark);
    painter.fillRect(rect(), fill);
    painter.setPen(QPen(banner.Dark.darker(140), 3));
    // The 3 pixel pen reaches one pixel to each side of its path. At a width of 385 the path runs
    // from 1 to 383, so the frame covers 0 to 384 and is not clipped.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
    painter.setPen(Qt::white);
    QFont font("Arial", 22, QFont::Bold);
    painter.setFont(font);
    const bool twoLines = *banner.Line != '\0';
    const QRect titleBox = twoLines ? QRect(0, 8, width(), 55) : rect();
    painter.drawText(titleBox, Qt::AlignCenter, QString::fromUtf8(banner.Title));
    if (!twoLines) return;
    font.setPointSize(13);
    painter.setFont(font);
    painter.drawText(QRect(0, 58, width(), 35), Qt::AlignCenter, QString::fromUtf8(banner.Line));
}

void TFeedbackForm::keyPressEvent(QKeyEvent* event) {
    // The base class is not called, so Escape and Enter do not close the dialog but are kept like
    // other keys. Repeats of a held key are dropped.
    if (!event->isAutoRepeat()) Keys_.push_back({event->keyCombination(), event->text()});
}

namespace {

QShortcut* ShortcutOf(QWidget* window, const QKeySequence& keys) {
    for (QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        const QWidget* owner = qobject_cast<QWidget*>(shortcut->parent());
        // Emitting activated passes by Qt's own checks, so the shortcut and its owner are tested
        // here.
        if (shortcut->isEnabled() && shortcut->key() == keys && owner && owner->isVisible() && owner->isEnabled())
            return shortcut;
    }
    return nullptr;
}

void Replay(QWidget* window, const std::vector<TFeedbackForm::TKey>& keys) {
    for (const TFeedbackForm::TKey& key : keys) {
        if (QShortcut* shortcut = ShortcutOf(window, QKeySequence(key.Key))) {
            emit shortcut->activated();
            continue;
        }
        // Looked up for each key, since the key before may have moved the focus. A key is dropped
        // when this window has no focused control.
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != window) continue;
        QKeyEvent press(QEvent::KeyPress, key.Key.key(), key.Key.keyboardModifiers(), key.Text);
        QCoreApplication::sendEvent(target, &press);
    }
}

} // namespace

void ShowFeedback(TFeedback kind, QWidget* host) {
    if (Sink()) {
        Sink()(kind);
        return;
    }
    TFeedbackForm form(kind, host);
    CentreOn(&form, host);
    // Blocks in a nested event loop until the form closes. The queued call below takes a copy of
    // the keys, because the form is gone when it runs.
    form.exec();
    // After the rest of the verdict, which sets the focus anew.
    if (host && !form.Keys().empty())
        QTimer::singleShot(0, host->window(), [window = host->window(), keys = form.Keys()] { Replay(window, keys); });
}

void SetFeedbackSink(std::function<void(TFeedback)> sink) { Sink() = std::move(sink); }
