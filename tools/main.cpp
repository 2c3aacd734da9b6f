/*
 * Holds the command registry, the shared output helpers and the entry point of the tool.
 * Registration objects fill the registry before main starts; main finds the command named by the
 * first argument and runs it with the rest. What the command returns becomes the exit status, and
 * an exception becomes a message and status 1.
 */
#include "tools/command.h"

#include "platform/error.h"
#include "platform/text.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <exception>
#include <iostream>

namespace {

// A static inside the function is created on first use, so it exists whichever source file
// registers its command first.
std::vector<TCommand>& Registry() {
    static std::vector<TCommand> commands;
    return commands;
}

void PrintOverview(std::FILE* to) {
    std::fprintf(to, "usage: orbelin-tool COMMAND [ARGS...]\n"
                     "       orbelin-tool COMMAND --help\n\ncommands:\n");
    // Sorts a copy, since the order of registration across source files is not fixed and the
    // registry itself should stay as it is.
    std::vector<TCommand> sorted = Registry();
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
    for (const auto& c : sorted) std::fprintf(to, "  %-10s %s\n", c.Name.c_str(), c.Summary.c_str());
}

} // namespace

const std::vector<TCommand>& Commands() { return Registry(); }

TCommandRegistration::TCommandRegistration(TCommand command) { Registry().push_back(std::move(command)); }

// Takes CP1251, while UsageError takes UTF-8. Both return 1, so a command can end with "return
// Fail(...)".
int Fail(const std::string& cp1251Message) {
    std::cerr << platform::ToUtf8(cp1251Message) << '\n';
    return 1;
}

int UsageError(const std::string& command, const std::string& utf8Message) {
    std::cerr << "orbelin-tool " << command << ": " << utf8Message << "\n"
              << "try: orbelin-tool " << command << " --help\n";
    return 1;
}

void PrintCp(const std::string& cp1251) { std::cout << platform::ToUtf8(cp1251); }

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        // Running without arguments is an error, with the overview on stderr and status 1; asking
        // for help prints it on stdout with status 0.
        PrintOverview(args.empty() ? stderr : stdout);
        return args.empty() ? 1 : 0;
    }
    const auto found = std::find_if(Registry().begin(), Registry().end(),
                                    [&](const TCommand& c) { return c.Name == args[0]; });
    if (found == Registry().end()) {
        std::cerr << "orbelin-tool: unknown command \"" << args[0] << "\"\n";
        PrintOverview(stderr);
        return 1;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Found anywhere after the command name, --help wins before Run sees the arguments, so they
    // need not be valid.
    if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
        std::cout << found->Help;
        return 0;
    }
    try {
        // TError is caught first because its text has to go through MessageUtf8.
        return found->Run(rest);
    } catch (const TError& e) {
        std::cerr << platform::MessageUtf8(e) << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
