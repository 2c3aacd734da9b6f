#pragma once
#include <functional>
#include <vector>

// The timers of the exam run. The trainer's clock is a pair of window-system
// timers; tests use the manual clock and move time on by hand.
class IExamClock {
public:
    virtual ~IExamClock() = default;
    // Calls tick every intervalMs from now on; a running timer starts afresh.
    virtual void Start(int timer, int intervalMs, std::function<void()> tick) = 0;
    virtual void Stop(int timer) = 0;
    virtual bool Active(int timer) const = 0;
};

// Time passes only through Advance, which fires every due tick in order.
class TManualExamClock : public IExamClock {
public:
    void Start(int timer, int intervalMs, std::function<void()> tick) override;
    void Stop(int timer) override;
    bool Active(int timer) const override;

    void Advance(long long ms);
    long long Now() const { return Now_; }

private:
    struct TTimer {
        bool Active = false;
        int Interval = 0;
        long long Due = 0;
        std::function<void()> Tick;
    };
    TTimer& Slot(int timer);

    std::vector<TTimer> Timers_;
    long long Now_ = 0;
};
