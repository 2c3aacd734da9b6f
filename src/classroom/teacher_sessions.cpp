/*
 * Opens, checks and closes sessions whose hashed keys map to an expiry time. Only Open sweeps out
 * expired entries, so IsOpen compares the time itself; both need now from one clock, in seconds.
 */
#include "classroom/teacher_sessions.h"

#include <iterator>

#include "classroom/secrets.h"

std::string TTeacherSessions::Open(double now) {
    for (auto it = Expiry_.begin(); it != Expiry_.end();)
        it = it->second <= now ? Expiry_.erase(it) : std::next(it);
    const std::string key = NewToken();
    Expiry_[SecretHash(key)] = now + Lifetime_;
    return key;
}

bool TTeacherSessions::IsOpen(const std::string& key, double now) {
    if (key.empty())
        return false;
    const auto it = Expiry_.find(SecretHash(key));
    return it != Expiry_.end() && it->second > now;
}

void TTeacherSessions::Close(const std::string& key) { Expiry_.erase(SecretHash(key)); }
