/*
 * Takes an exclusive flock on a lock file, made when missing, and waits until another holder lets
 * go.
 */
#include "platform/file_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

TFileLock::TFileLock(const std::string& hostPath) {
    Fd_ = ::open(hostPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (Fd_ < 0) return;
    int locked;
    // A signal may interrupt the wait; EINTR simply asks again.
    do locked = ::flock(Fd_, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(Fd_);
        Fd_ = -1;
    }
}

TFileLock::~TFileLock() {
    if (Fd_ >= 0) ::close(Fd_); // closing releases the lock
}

} // namespace platform
