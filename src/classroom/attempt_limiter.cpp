/*
 * Counts failures per address in a window that opens at the first failure and is not extended by
 * later ones.
 */
#include "classroom/attempt_limiter.h"

double TAttemptLimiter::WaitFor(const std::string& peer, double now) {
    const auto it = Failures_.find(peer);
    if (it == Failures_.end() || now - it->second.Since >= Window_)
        return 0;
    return it->second.Count >= MaxFailures_ ? Window_ - (now - it->second.Since) : 0;
}

void TAttemptLimiter::Failed(const std::string& peer, double now) {
    if (Failures_.size() > 10000)
        Forget(now);
    auto& f = Failures_[peer];
    // With a window of 60, a failure at 70 after one at 0 opens a new window and counts as 1.
    if (f.Count == 0 || now - f.Since >= Window_)
        f = {now, 0};
    ++f.Count;
}

// Bounds the table when many addresses fail once.
void TAttemptLimiter::Forget(double now) {
    for (auto it = Failures_.begin(); it != Failures_.end();)
        it = now - it->second.Since >= Window_ ? Failures_.erase(it) : std::next(it);
}
