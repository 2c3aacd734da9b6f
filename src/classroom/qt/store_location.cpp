/*
 * Turns the address of a database into a TStoreLocation. What follows sqlite: is taken literally
 * as a file path, while anything else has to be a PostgreSQL URL with a database name and no
 * password. Each refusal returns nothing and leaves its reason in error.
 */
#include "classroom/qt/store_location.h"

#include <QUrl>
#include <QUrlQuery>

std::optional<TStoreLocation> TStoreLocation::Parse(const QString& text, QString& error) {
    TStoreLocation location;
    if (text.startsWith(QLatin1String("sqlite:"))) {
        // Seven is the length of the prefix: "sqlite:/srv/c.db" gives "/srv/c.db". Engine is
        // already Sqlite by default.
        location.Path = text.mid(7);
        if (location.Path.isEmpty()) {
            error = QStringLiteral("в адресе sqlite: нет пути к файлу");
            return std::nullopt;
        }
        return location;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres"))) {
        error = QStringLiteral("адрес базы должен начинаться с sqlite: или postgresql://");
        return std::nullopt;
    }
    if (!url.password().isEmpty()) {
        error = QStringLiteral("пароль базы не пишут в адресе: задайте PGPASSWORD или файл паролей");
        return std::nullopt;
    }
    const QUrlQuery query(url);
    location.Engine = EEngine::Postgres;
    location.Host = url.host().isEmpty() ? query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded) : url.host();
    location.Port = url.port(query.hasQueryItem(QStringLiteral("port")) ? query.queryItemValue(QStringLiteral("port")).toInt() : 5432);
    location.User = url.userName();
    location.Database = url.path().mid(1);
    if (location.Database.isEmpty()) {
        error = QStringLiteral("в адресе PostgreSQL нет имени базы");
        return std::nullopt;
    }
    return location;
}
