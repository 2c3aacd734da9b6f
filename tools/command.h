#pragma once
#include <functional>
#include <string>
#include <vector>

// One subcommand of orbelin-tool. Each command file registers itself with a
// static TCommandRegistration, so commands are added without touching main.
struct TCommand {
    std::string Name;
    std::string Summary; // one line for the overview
    std::string Help;    // the text of "orbelin-tool NAME --help"
    // Arguments after the command name, as UTF-8. Returns the exit status.
    std::function<int(const std::vector<std::string>&)> Run;
};

const std::vector<TCommand>& Commands();

struct TCommandRegistration {
    explicit TCommandRegistration(TCommand command);
};

// Prints the message (CP1251) on stderr as UTF-8 and returns exit status 1.
int Fail(const std::string& cp1251Message);
// Prints a UTF-8 usage error with the command's help hint; returns 1.
int UsageError(const std::string& command, const std::string& utf8Message);
// Writes CP1251 text to stdout as UTF-8.
void PrintCp(const std::string& cp1251);
