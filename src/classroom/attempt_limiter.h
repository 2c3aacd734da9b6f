#pragma once
#include <cstddef>
#include <map>
#include <string>

// Failed attempts per address (logins, class codes): past the limit within
// the window the address waits until the window of its first failure ends.
class TAttemptLimiter {
public:
    TAttemptLimiter(int maxFailures, double windowSeconds) : MaxFailures_(maxFailures), Window_(windowSeconds) {}

    // Seconds the address still waits, 0 when it may try.
    double WaitFor(const std::string& peer, double now);
    void Failed(const std::string& peer, double now);
    void Succeeded(const std::string& peer) { Failures_.erase(peer); }

private:
    struct TFailures {
        double Since = 0;
        int Count = 0;
    };
    int MaxFailures_;
    double Window_;
    std::map<std::string, TFailures> Failures_;

    void Forget(double now);
};
