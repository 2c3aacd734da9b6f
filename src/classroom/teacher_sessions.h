#pragma once
#include <map>
#include <string>

// The teacher's logged-in browsers, by the hash of their session key; kept
// in memory, so a restart asks for the password again.
class TTeacherSessions {
public:
    explicit TTeacherSessions(double lifetimeSeconds = 12 * 3600) : Lifetime_(lifetimeSeconds) {}

    std::string Open(double now);  // the session key for the cookie
    bool IsOpen(const std::string& key, double now);
    void Close(const std::string& key);

private:
    double Lifetime_;
    std::map<std::string, double> Expiry_;
};
