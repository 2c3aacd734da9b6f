#pragma once
#include <QSqlDatabase>

#include "classroom/qt/sql_dialect.h"

inline constexpr int kLatestSchemaVersion = 2;

// Brings the store's schema up to version (the latest by default) in place,
// one transaction per step; throws TStoreFailure when a step fails.
void UpgradeSchema(QSqlDatabase& db, const TSqlDialect& dialect, int version = kLatestSchemaVersion);
int SchemaVersion(QSqlDatabase& db);
