/*
 * Maps timer numbers to repeating QTimer objects. A timer is created on the first Start of its
 * number and then reused: later calls replace its function and interval and restart the wait from
 * zero.
 */
#include "exam/qt/qt_exam_clock.h"

#include <QTimer>

TQtExamClock::TQtExamClock(QObject* owner) : Owner_(owner) {}

void TQtExamClock::Start(int timer, int intervalMs, std::function<void()> tick) {
    TSlot& slot = Timers_[timer];
    if (!slot.Timer) {
        slot.Timer = new QTimer(Owner_);
        // A tick may restart its own timer with a new function: call a copy.
        QObject::connect(slot.Timer, &QTimer::timeout, Owner_, [this, timer] {
            const std::function<void()> current = Timers_[timer].Tick;
            if (current) current();
        });
    }
    slot.Tick = std::move(tick);
    slot.Timer->start(intervalMs);
}

void TQtExamClock::Stop(int timer) {
    const auto found = Timers_.find(timer);
    // A number that was never started is ignored.
    if (found != Timers_.end()) found->second.Timer->stop();
}

bool TQtExamClock::Active(int timer) const {
    const auto found = Timers_.find(timer);
    return found != Timers_.end() && found->second.Timer->isActive();
}
