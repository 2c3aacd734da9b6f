/*
 * Turns a signal into an ordinary quit: the handler writes one byte to a socket pair, and the
 * notifier at the other end calls quit from the event loop.
 */
#include "classroom/qt/quit_on_signal.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace {

int Wakers[2] = {-1, -1};

void Wake(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(Wakers[0], &byte, 1);  // all a handler may safely do
}

}  // namespace

void QuitOnSignals() {
    // Made before the handlers that write to it; if it fails, the signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, Wakers) != 0)
        return;
    auto* notifier = new QSocketNotifier(Wakers[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, QCoreApplication::instance(), &QCoreApplication::quit);
    struct sigaction action {};
    action.sa_handler = Wake;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}
