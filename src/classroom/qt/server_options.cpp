/*
 * Turns the command line into TServerOptions, or into nothing once the reason or the help is
 * printed. Checks go in turn: the port, the listen address, the pair of certificate and key, then
 * the data folders, and the first one refused ends the parse. The password, certificate and key
 * files are passed on unopened, so main learns later whether they can be read.
 */
#include "classroom/qt/server_options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

namespace {

bool Refuse(const QString& message) {
    std::fprintf(stderr, "orbelin-classroom: %s\n", qPrintable(message));
    return false;
}

// AppDataLocation includes the application name, so that must be set first. The folder is made
// here because SQLite creates a missing file but not its folder.
QString DefaultDatabase() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QStringLiteral("sqlite:") + QDir(folder).filePath(QStringLiteral("classroom.sqlite"));
}

}  // namespace

std::optional<TServerOptions> ParseServerOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Сервер класса: собирает вердикты учеников и показывает их учителю на странице в браузере."));
    parser.addHelpOption();
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Дерево данных издания для учеников (можно несколько раз)."), QStringLiteral("DIR"));
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("Хранилище: sqlite:ФАЙЛ или postgresql://user@host:port/db (пароль в PGPASSWORD)."), QStringLiteral("URL"));
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Адрес, на котором слушать (по умолчанию все)."), QStringLiteral("ADDR"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Порт (по умолчанию 9876; 0 - любой свободный)."), QStringLiteral("PORT"), QStringLiteral("9876"));
    const QCommandLineOption password(QStringLiteral("teacher-password-file"), QStringLiteral("Файл с паролем учителя (первая строка); задаёт пароль заново."), QStringLiteral("FILE"));
    const QCommandLineOption cert(QStringLiteral("cert"), QStringLiteral("Сертификат для HTTPS (PEM)."), QStringLiteral("FILE"));
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("Закрытый ключ для HTTPS (PEM)."), QStringLiteral("FILE"));
    const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("Папка страницы учителя вместо встроенной."), QStringLiteral("DIR"));
    parser.addOptions({data, db, listen, port, password, cert, key, page});
    // parse() hands errors and the help option back, where process() would end the program itself,
    // so both are dealt with here.
    if (!parser.parse(arguments)) {
        Refuse(parser.errorText());
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qPrintable(parser.helpText()));
        return std::nullopt;
    }
    TServerOptions options;
    options.DataTrees = parser.values(data);
    // DefaultDatabase creates a folder, so it is called just when --db is absent.
    options.Database = parser.isSet(db) ? parser.value(db) : DefaultDatabase();
    bool portOk = false;
    options.Port = parser.value(port).toInt(&portOk);
    // portOk is false for text that is no number; 0 passes and leaves the choice of port to the
    // system.
    if (!portOk || options.Port < 0 || options.Port > 65535) {
        Refuse(QStringLiteral("неверный порт: ") + parser.value(port));
        return std::nullopt;
    }
    // setAddress takes numeric addresses, so a host name is refused; without the option Listen
    // stays Any.
    if (parser.isSet(listen) && !options.Listen.setAddress(parser.value(listen))) {
        Refuse(QStringLiteral("неверный адрес: ") + parser.value(listen));
        return std::nullopt;
    }
    options.PasswordFile = parser.value(password);
    options.Certificate = parser.value(cert);
    options.Key = parser.value(key);
    options.PageFolder = parser.value(page);
    // The two differ when exactly one is given; both or neither pass.
    if (options.Certificate.isEmpty() != options.Key.isEmpty()) {
        Refuse(QStringLiteral("для HTTPS нужны и --cert, и --key"));
        return std::nullopt;
    }
    for (const QString& tree : options.DataTrees)
        if (!QDir(tree).exists()) {
            Refuse(QStringLiteral("нет папки данных ") + tree);
            return std::nullopt;
        }
    return options;
}
