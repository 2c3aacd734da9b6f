/*
 * Keeps one slot per integer timer number, pairing a Qt timer with the callback to run on its
 * tick.
 */
#pragma once
#include "exam/exam_clock.h"

#include <QObject>
#include <map>

class QTimer;

// The exam's timers as window-system timers on the user-interface thread.
class TQtExamClock : public IExamClock {
public:
    explicit TQtExamClock(QObject* owner);

    void Start(int timer, int intervalMs, std::function<void()> tick) override;
    void Stop(int timer) override;
    bool Active(int timer) const override;

private:
    struct TSlot {
        // Null until a timer is assigned to the slot.
        QTimer* Timer = nullptr;
        std::function<void()> Tick;
    };
    QObject* Owner_;
    std::map<int, TSlot> Timers_;
};
