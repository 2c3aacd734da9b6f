#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The questions the trainer puts to a print server, each on a connection
// of its own with short timeouts, so that a server that drops or never
// answers costs seconds, not minutes. Safe on any thread: the server is
// named in full, nothing is read from the thread's CUPS state.
struct TCupsServer {
    QByteArray Host; // a name, an address or a socket path
    int Port = 631;

    // What CUPS_SERVER or the client configuration names now.
    static TCupsServer Current();
};

namespace cups_queries {

inline constexpr int kConnectMs = 1500;
inline constexpr double kReplySeconds = 2.0;

// The server's queues; nothing when it cannot be asked.
std::optional<QStringList> Printers(const TCupsServer& server);
// Jobs not yet completed on all queues; nothing when it cannot be asked.
std::optional<int> PendingJobs(const TCupsServer& server);
// One PDF document as a job of its own; false when the queue refused it
// or the server did not take it whole.
bool SendPdf(const TCupsServer& server, const QString& printer, const QString& title, const QByteArray& pdf);

} // namespace cups_queries
