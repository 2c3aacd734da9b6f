/*
 * Runs timers on a clock that moves only when told to. Timer numbers index a vector that grows on
 * demand, and Advance jumps from one due tick to the next, so a callback sees its own due time in
 * Now().
 */
#include "exam/exam_clock.h"

TManualExamClock::TTimer& TManualExamClock::Slot(int timer) {
    if (static_cast<std::size_t>(timer) >= Timers_.size()) Timers_.resize(static_cast<std::size_t>(timer) + 1);
    return Timers_[static_cast<std::size_t>(timer)];
}

void TManualExamClock::Start(int timer, int intervalMs, std::function<void()> tick) {
    TTimer& slot = Slot(timer);
    // An interval below 1 becomes 1; with 0 the due time would stand still and Advance would never
    // end.
    slot = {true, intervalMs > 0 ? intervalMs : 1, Now_ + (intervalMs > 0 ? intervalMs : 1), std::move(tick)};
}

void TManualExamClock::Stop(int timer) { Slot(timer).Active = false; }

bool TManualExamClock::Active(int timer) const {
    return static_cast<std::size_t>(timer) < Timers_.size() && Timers_[static_cast<std::size_t>(timer)].Active;
}

void TManualExamClock::Advance(long long ms) {
    const long long end = Now_ + ms;
    for (;;) {
        TTimer* next = nullptr;
        // Of timers due at the same moment the lowest number goes first.
        for (TTimer& t : Timers_)
            if (t.Active && t.Due <= end && (!next || t.Due < next->Due)) next = &t;
        if (!next) break;
        Now_ = next->Due;
        // Must precede the tick: a Start inside it may set a new due time or resize Timers_, which
        // leaves next dangling.
        next->Due += next->Interval;
        // The tick may stop or restart any timer, this one included.
        const std::function<void()> tick = next->Tick;
        tick();
    }
    Now_ = end;
}
