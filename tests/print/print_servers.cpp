#include "print_servers.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

TMuteServer::TMuteServer(TMode mode) : Mode(mode) {
    Listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one at bind, and getsockname reads it back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(Listener, reinterpret_cast<sockaddr*>(&address), size);
    ::listen(Listener, 16);
    ::getsockname(Listener, reinterpret_cast<sockaddr*>(&address), &size);
    Port = ntohs(address.sin_port);
    // The thread starts last because Serve needs the listening socket.
    Thread = std::thread([this] { Serve(); });
}

TMuteServer::~TMuteServer() {
    // The flag comes before the join, or the thread would never end; the listener is closed only
    // once nobody polls it.
    Stopping = true;
    Thread.join();
    ::close(Listener);
}

void TMuteServer::AddRows() {
    QTest::addColumn<int>("mode");
    QTest::newRow("drops") << int(Drops);
    QTest::newRow("never answers") << int(NeverAnswers);
}

std::unique_ptr<TMuteServer> TMuteServer::StartForRow() {
    QFETCH(int, mode);
    auto server = std::make_unique<TMuteServer>(static_cast<TMode>(mode));
    // The variable outlives the server, so the test's cleanup has to unset it.
    qputenv("CUPS_SERVER", server->Address().toUtf8());
    return server;
}

QString TMuteServer::Address() const { return QStringLiteral("127.0.0.1:%1").arg(Port); }

void TMuteServer::Serve() {
    std::vector<int> held;
    while (!Stopping) {
        pollfd ready{Listener, POLLIN, 0};
        // The 50 ms limit brings the loop back to the stop flag; a bare accept could block
        // forever.
        if (::poll(&ready, 1, 50) <= 0) continue;
        const int client = ::accept(Listener, nullptr, nullptr);
        if (client < 0) continue;
        ++Accepted_;
        if (Mode == Drops) {
            ::close(client);
            continue;
        }
        // Held sockets are closed only when the loop ends, so a client sees a live connection
        // without a reply.
        held.push_back(client);
        ++Waiting_;
    }
    for (int client : held) ::close(client);
}

TPrivateCups::TPrivateCups() {
    if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd"))) Failure_ = QStringLiteral("no /usr/sbin/cupsd");
    else if (!Start()) Daemon.kill();
}

TPrivateCups::~TPrivateCups() {
    if (Daemon.state() == QProcess::NotRunning) return;
    // A polite stop gets ten seconds before the kill. The last wait makes sure the process is gone
    // before its folder is removed.
    Daemon.terminate();
    if (!Daemon.waitForFinished(10000)) Daemon.kill();
    Daemon.waitForFinished();
}

QString TPrivateCups::Socket() const { return Dir.filePath(QStringLiteral("cups.sock")); }

namespace {
bool Connects(const QString& socketPath) {
    const int probe = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = socketPath.toLocal8Bit();
    // qstrncpy cuts a path too long for sun_path and still ends it with a zero.
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    const bool ok = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return ok;
}

// The file is flushed and closed on return, so cupsd finds it complete.
void Write(const QString& file, const QString& text) {
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(text.toUtf8());
}
} // namespace

// Anyone on the socket may do anything: the server lives in a private
// folder for the length of one test.
bool TPrivateCups::Start() {
    const QString root = Dir.path();
    for (const char* sub : {"spool", "tmp", "cache", "state", "log"}) QDir(root).mkdir(QString::fromLatin1(sub));
    Write(root + QStringLiteral("/cupsd.conf"),
          QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                         "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                         "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
              .arg(Socket()));
    // A single arg call replaces every %1 with the root folder. FileDevice permits the file:
    // address given to lpadmin below.
    Write(root + QStringLiteral("/cups-files.conf"),
          QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                         "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                         "PageLog %1/log/page_log\nFileDevice Yes\n")
              .arg(root));
    Daemon.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground, so Daemon follows the server itself and can stop it.
    Daemon.start(QStringLiteral("/usr/sbin/cupsd"),
                 {"-f", "-c", root + QStringLiteral("/cupsd.conf"), "-s", root + QStringLiteral("/cups-files.conf")});
    // A daemon that has exited also ends the wait, so a bad start does not use up the 30 seconds;
    // the state is then checked again.
    const auto listening = [this] {
        return Daemon.state() == QProcess::NotRunning || Connects(Socket());
    };
    if (!QTest::qWaitFor(listening, 30000) || Daemon.state() == QProcess::NotRunning) {
        QFile log(root + QStringLiteral("/log/error_log"));
        log.open(QIODevice::ReadOnly);
        Failure_ = QStringLiteral("cupsd did not start: ") + QString::fromUtf8(Daemon.readAll() + log.readAll());
        return false;
    }
    // After -p, the -E option enables the queue and makes it accept jobs; before it, the same
    // letter would ask for encryption.
    if (!Run(QStringLiteral("lpadmin"), {"-p", kQueue, "-E", "-v", "file:/dev/null"})) {
        Failure_ = QStringLiteral("lpadmin could not add the queue");
        return false;
    }
    return true;
}

bool TPrivateCups::Run(const QString& program, QStringList arguments) {
    // Prepending in reverse order puts "-h" and then the socket ahead of the caller's arguments.
    arguments.prepend(Socket());
    arguments.prepend(QStringLiteral("-h"));
    QProcess client;
    client.start(program, arguments);
    return client.waitForFinished(30000) && client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
}

int TPrivateCups::AllJobs() {
    QProcess client;
    // "-W all" includes completed jobs, and each job is one output line. A command that fails to
    // start counts as 0.
    client.start(QStringLiteral("lpstat"), {"-h", Socket(), "-W", "all", "-o", kQueue});
    client.waitForFinished(30000);
    return static_cast<int>(client.readAllStandardOutput().count('\n'));
}
