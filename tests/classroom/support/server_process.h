#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

// orbelin-classroom run as a child process on loopback with a port of the
// kernel's choosing; started when the server says where it listens.
class TServerProcess {
public:
    struct TLaunch {
        std::string Database;      // --db
        std::string PasswordFile;  // --teacher-password-file
        std::vector<std::string> Extra;
        long FileSizeLimit = 0;    // bytes any file may grow to (a full disk); 0: none
    };

    explicit TServerProcess(TLaunch launch);
    ~TServerProcess();

    // Starts and waits for the listening line; false when the server exited.
    bool Start();
    void Kill();   // SIGKILL, waited for
    void Stop();   // SIGTERM, waited for
    int Port() const { return Port_; }
    pid_t Pid() const { return Pid_; }
    // What the server printed on stderr so far (read once it has stopped).
    std::string ErrorOutput() const;

    static std::string Binary();  // the built orbelin-classroom

private:
    TLaunch Launch_;
    pid_t Pid_ = -1;
    int Port_ = 0;
    std::string ErrorFile_;

    void Wait();
};
