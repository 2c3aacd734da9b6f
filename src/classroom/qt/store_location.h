#pragma once
#include <QString>
#include <optional>

// Where the classroom keeps its data: "sqlite:PATH" or
// "postgresql://user@host:port/db" (also "?host=/socket/dir"). The password
// comes from PGPASSWORD or the password file, never from the address.
struct TStoreLocation {
    enum class EEngine { Sqlite, Postgres };
    EEngine Engine = EEngine::Sqlite;
    QString Path;  // the SQLite file
    QString Host;
    int Port = 5432;
    QString User;
    QString Database;

    // The location of text, or nothing with the reason in error.
    static std::optional<TStoreLocation> Parse(const QString& text, QString& error);
};
