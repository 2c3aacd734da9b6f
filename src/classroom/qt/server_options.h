#pragma once
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <optional>

// What orbelin-classroom is started with.
struct TServerOptions {
    QStringList DataTrees;
    QString Database;  // "sqlite:PATH" or "postgresql://..."
    QHostAddress Listen = QHostAddress::Any;
    int Port = 9876;
    QString PasswordFile;
    QString Certificate;
    QString Key;
    QString PageFolder;  // the page from a folder instead of the built-in one
};

// The options of arguments, or nothing after printing why (or the help).
std::optional<TServerOptions> ParseServerOptions(const QStringList& arguments);
