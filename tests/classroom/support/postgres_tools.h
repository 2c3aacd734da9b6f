#pragma once
#include <string>

// The private PostgreSQL that tests/classroom/with_postgres started, from
// its environment.
bool HasPrivatePostgres();
// Runs one of its tools (pg_ctl, createdb) as the database's owner.
bool RunPostgresTool(const std::string& tool, const std::string& arguments);
// A new empty database on it; its address, or "" when that failed.
std::string NewPostgresDatabase(const std::string& name);
