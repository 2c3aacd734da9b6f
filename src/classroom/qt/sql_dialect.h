#pragma once
#include <QSqlDatabase>
#include <QString>

#include "classroom/qt/store_location.h"

// The few places where SQLite and PostgreSQL differ for the classroom's
// store; every other statement is written once for both.
class TSqlDialect {
public:
    explicit TSqlDialect(TStoreLocation::EEngine engine) : Engine_(engine) {}

    TStoreLocation::EEngine Engine() const { return Engine_; }
    QString DriverName() const;
    // A schema statement with "{id}" (an own key) and "{big}" (a counter)
    // in the engine's words.
    QString Schema(QString statement) const;
    // Connects db to location; SQLite runs in WAL with every commit synced.
    bool Open(QSqlDatabase& db, const TStoreLocation& location, QString& error) const;

private:
    TStoreLocation::EEngine Engine_;
};
