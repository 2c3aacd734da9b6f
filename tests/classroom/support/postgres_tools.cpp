/*
 * Finds a private PostgreSQL through four environment variables and runs its command-line tools in
 * a shell. Without all four, nothing is run and callers get false or an empty address.
 */
#include "postgres_tools.h"

#include <unistd.h>

#include <cstdlib>

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

bool HasPrivatePostgres() {
    return !Env("ORBELIN_PG_BIN").empty() && !Env("ORBELIN_PG_HOST").empty() && !Env("ORBELIN_PG_PORT").empty() &&
           !Env("ORBELIN_PG_USER").empty();
}

bool RunPostgresTool(const std::string& tool, const std::string& arguments) {
    if (!HasPrivatePostgres())
        return false;
    // Only root may use runuser, and PostgreSQL's server tools refuse to run as root, so the
    // prefix is added for root alone.
    const std::string as = ::getuid() == 0 ? "runuser -u " + Env("ORBELIN_PG_USER") + " -- " : "";
    return std::system((as + Env("ORBELIN_PG_BIN") + "/" + tool + " " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

std::string NewPostgresDatabase(const std::string& name) {
    if (!RunPostgresTool("createdb", "-h " + Env("ORBELIN_PG_HOST") + " -p " + Env("ORBELIN_PG_PORT") + " " + name))
        return "";
    // The address names the host as a query parameter, which lets it be a socket directory as well
    // as a host name.
    return "postgresql://" + Env("ORBELIN_PG_USER") + "@/" + name + "?host=" + Env("ORBELIN_PG_HOST") +
           "&port=" + Env("ORBELIN_PG_PORT");
}
