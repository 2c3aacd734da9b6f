#pragma once
#include <string>

namespace platform {

// An exclusive lock on a lock file of the host, held for the object's life;
// two trainers on one home folder take turns with the files it guards.
// Locked() is false when the lock file cannot be made (a read-only folder):
// the guarded write will fail there too.
class TFileLock {
public:
    explicit TFileLock(const std::string& hostPath);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    bool Locked() const { return Fd_ >= 0; }

private:
    int Fd_ = -1;
};

} // namespace platform
