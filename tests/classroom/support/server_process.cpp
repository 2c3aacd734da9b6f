/*
 * Runs the classroom server as a child process and learns its port from the first matching line on
 * its standard output, read through a pipe. Standard error goes to a temporary file that lives as
 * long as the object, so it can still be read after the server has ended. Pid_ is positive only
 * while there is a child to wait for; Stop and Kill both end in Wait, which clears it.
 */
#include "server_process.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>

TServerProcess::TServerProcess(TLaunch launch) : Launch_(std::move(launch)) {
    char name[] = "/tmp/orbelin-classroom-err.XXXXXX";
    // Creates the file now; the child opens it without O_CREAT and so relies on it being there.
    const int fd = ::mkstemp(name);
    ::close(fd);
    ErrorFile_ = name;
}

TServerProcess::~TServerProcess() {
    Stop();
    std::remove(ErrorFile_.c_str());
}

std::string TServerProcess::Binary() {
    const char* dir = std::getenv("ORBELIN_CLASSROOM_BIN");
    return dir ? dir : "orbelin-classroom";
}

bool TServerProcess::Start() {
    int out[2];
    if (::pipe(out) != 0)
        return false;
    std::vector<std::string> args{Binary(), "--db", Launch_.Database, "--listen", "127.0.0.1", "--port", "0"};
    if (!Launch_.PasswordFile.empty()) {
        args.push_back("--teacher-password-file");
        args.push_back(Launch_.PasswordFile);
    }
    args.insert(args.end(), Launch_.Extra.begin(), Launch_.Extra.end());
    Pid_ = ::fork();
    if (Pid_ == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        // Appending keeps what an earlier start of the same object wrote.
        const int err = ::open(ErrorFile_.c_str(), O_WRONLY | O_APPEND);
        ::dup2(err, STDERR_FILENO);
        ::close(out[0]);
        const int devnull = ::open("/dev/null", O_RDONLY);
        ::dup2(devnull, STDIN_FILENO);
        if (Launch_.FileSizeLimit > 0) {
            // Set after the fork, so the limit binds the server and not the test; it survives
            // execv.
            const rlimit limit{rlim_t(Launch_.FileSizeLimit), rlim_t(Launch_.FileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv;
        // The pointers lead into args, which must stay unchanged until execv.
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // Reads the server's output until it names its port or ends.
    FILE* lines = ::fdopen(out[0], "r");
    char line[512];
    while (std::fgets(line, sizeof line, lines)) {
        unsigned port = 0;
        if (std::sscanf(line, "orbelin-classroom: listening on port %u", &port) == 1) {
            Port_ = int(port);
            break;
        }
    }
    // The server prints nothing more on its standard output.
    std::fclose(lines);
    if (Port_ > 0)
        return true;
    // The output ended without a port, so the child is waited for here and leaves no zombie.
    Wait();
    return false;
}

void TServerProcess::Wait() {
    if (Pid_ > 0)
        ::waitpid(Pid_, nullptr, 0);
    // Makes a second Stop or Kill, or the destructor after either, send no signal to a process
    // number that may have been reused.
    Pid_ = -1;
}

void TServerProcess::Kill() {
    if (Pid_ > 0)
        ::kill(Pid_, SIGKILL);
    Wait();
}

void TServerProcess::Stop() {
    if (Pid_ > 0)
        ::kill(Pid_, SIGTERM);
    Wait();
}

std::string TServerProcess::ErrorOutput() const {
    std::ifstream in(ErrorFile_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
