// orbelin-classroom: the teacher's server for a class.
#include <csignal>
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkInterface>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

#include "classroom/classroom_api.h"
#include "classroom/qt/classroom_http_server.h"
#include "classroom/qt/page_source.h"
#include "classroom/qt/quit_on_signal.h"
#include "classroom/qt/server_options.h"
#include "classroom/qt/sql_store.h"
#include "classroom/qt/teacher_password.h"

namespace {

// Gives the server its certificate and key, both PEM, before it listens; false after printing why
// not.
bool SetUpHttps(QAbstractHttpServer& server, const TServerOptions& options) {
    QFile certFile(options.Certificate);
    QFile keyFile(options.Key);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "orbelin-classroom: не читаются сертификат или ключ\n");
        return false;
    }
    const QSslCertificate cert(&certFile, QSsl::Pem);
    QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);
    // QSslKey has to be told the algorithm: RSA is tried first, then EC. The first try has read
    // from the device, so it is rewound for the second.
    if (key.isNull())
        key = QSslKey(keyFile.seek(0) ? keyFile.readAll() : QByteArray(), QSsl::Ec, QSsl::Pem);
    if (cert.isNull() || key.isNull()) {
        std::fprintf(stderr, "orbelin-classroom: сертификат или ключ не в виде PEM\n");
        return false;
    }
    server.sslSetup(cert, key);
    return true;
}

void PrintAddresses(const QHostAddress& listen, quint16 port, bool secure) {
    const QString scheme = secure ? QStringLiteral("https") : QStringLiteral("http");
    std::printf("orbelin-classroom: listening on port %u\n", unsigned(port));
    // Any is no address a browser can open, so the machine's IPv4 addresses are shown in its
    // place; a given address is printed as it is.
    QList<QHostAddress> shown{listen};
    if (listen == QHostAddress::Any) {
        shown.clear();
        for (const auto& address : QNetworkInterface::allAddresses())
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                shown << address;
    }
    for (const auto& address : shown)
        std::printf("Страница учителя: %s://%s:%u/\n", qPrintable(scheme), qPrintable(address.toString()), unsigned(port));
    if (!secure)
        std::printf("Сервер работает без HTTPS: пароль учителя идёт по сети открыто.\n");
    // Into a pipe or a file stdout is buffered in full, and the lines would wait there while the
    // event loop runs.
    std::fflush(stdout);
}

}  // namespace

// Exit codes: 0 after the help, 2 for options, a database location, a password or HTTPS files that
// cannot be used, 1 when the store does not open or the port cannot be had. The store, the API and
// the server are made in this order, so they are destroyed in reverse.
int main(int argc, char** argv) {
    // A full disk or a peer gone shows as an error to answer, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    // Set before the options are parsed, because the default database folder depends on the
    // application name.
    QCoreApplication::setApplicationName(QStringLiteral("orbelin-classroom"));
    const auto options = ParseServerOptions(app.arguments());
    if (!options)
        return app.arguments().contains(QStringLiteral("--help")) || app.arguments().contains(QStringLiteral("-h")) ? 0 : 2;

    QString error;
    const auto location = TStoreLocation::Parse(options->Database, error);
    if (!location) {
        std::fprintf(stderr, "orbelin-classroom: %s\n", qPrintable(error));
        return 2;
    }
    std::unique_ptr<TSqlStore> store;
    try {
        store = std::make_unique<TSqlStore>(*location);
    } catch (const TStoreFailure& failure) {
        std::fprintf(stderr, "orbelin-classroom: хранилище не открывается: %s\n", failure.what());
        return 1;
    }
    if (!EnsureTeacherPassword(*store, options->PasswordFile))
        return 2;

    TClassroomApi::TOptions apiOptions;
    for (const QString& tree : options->DataTrees) {
        const QString name = QDir(tree).dirName();
        apiOptions.DataTrees.emplace(name.toStdString(), TServedFolder(tree.toStdString()));
    }
    apiOptions.Page = options->PageFolder.isEmpty() ? BuiltInPage() : FolderPage(options->PageFolder);
    // Declared before api, whose Clock holds it by reference; 1500 ms elapsed reads as 1.5
    // seconds.
    QElapsedTimer clock;
    clock.start();
    apiOptions.Clock = [&clock] { return clock.elapsed() / 1000.0; };
    apiOptions.Log = [](const std::string& line) { std::fprintf(stderr, "orbelin-classroom: %s\n", line.c_str()); };
    TClassroomApi api(*store, std::move(apiOptions));

    // ParseServerOptions refuses a certificate without a key, so testing one of them is enough.
    const bool secure = !options->Certificate.isEmpty();
    TClassroomHttpServer server(api, secure);
    if (secure && !SetUpHttps(server, *options))
        return 2;
    // The port really taken, which differs from options->Port when that is 0; a result of 0 means
    // failure.
    const quint16 port = server.listen(options->Listen, quint16(options->Port));
    if (port == 0) {
        std::fprintf(stderr, "orbelin-classroom: порт %d занят или недоступен\n", options->Port);
        return 1;
    }
    PrintAddresses(options->Listen, port, secure);
    // Comes after app, which the notifier is attached to; until here both signals keep their
    // default action.
    QuitOnSignals();
    return app.exec();
}
