/*
 * Turns the command line into options and the options into the folder the program runs in.
 * ParseStartOptions walks the arguments and stops at the first error; FindDataDirectory expects
 * its result without an error and tries the possible trees in order of precedence. A folder counts
 * as a tree when it holds catalogue.txt, but a folder named by --data is taken unchecked.
 */
#include "mainwin/data_directory.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool HasCatalogue(const QString& directory) {
    return QFileInfo::exists(QDir(directory).filePath(QStringLiteral("catalogue.txt")));
}

// Returns an empty string when neither place has a catalogue. From /opt/app/bin the staged tree
// for math is /opt/app/data/math; it wins over an installed one.
QString EditionTree(const QString& edition, const QString& executableDirectory, const QString& installedData) {
    const QDir beside(executableDirectory);
    const QString staged = QDir::cleanPath(beside.filePath(QStringLiteral("../data/") + edition));
    if (HasCatalogue(staged)) return staged;
    const QString installed = QDir::cleanPath(beside.filePath(installedData + QLatin1Char('/') + edition));
    if (HasCatalogue(installed)) return installed;
    return {};
}

// Both "--data DIR" and "--data=DIR".
bool TakeValue(const QStringList& arguments, int& k, const QString& name, QString& value, QString& error) {
    // True means the argument was this option, even when its value is missing and error is set;
    // false leaves value, error and k untouched.
    const QString& argument = arguments[k];
    // The equals sign is part of the match, so "--database" is not taken for "--data". For
    // "--data=x" the value starts at index 7.
    if (argument.startsWith(name + QLatin1Char('='))) {
        value = argument.mid(name.size() + 1);
    } else if (argument == name) {
        if (k + 1 >= arguments.size()) {
            error = QStringLiteral("%1 needs a value").arg(name);
            return true;
        }
        // Advances the caller's loop counter too, so the value is not parsed again as an argument.
        // It is taken as it stands, even if it begins with dashes.
        value = arguments[++k];
    } else {
        return false;
    }
    // Catches "--data=" and an empty argument after the name.
    if (value.isEmpty()) error = QStringLiteral("%1 needs a value").arg(name);
    return true;
}
} // namespace

TStartOptions ParseStartOptions(const QStringList& arguments) {
    TStartOptions options;
    for (int k = 0; k < arguments.size() && options.Error.isEmpty(); ++k) {
        const QString& argument = arguments[k];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.Help = true;
        } else if (argument == QLatin1String("--version")) {
            options.Version = true;
        } else if (TakeValue(arguments, k, QStringLiteral("--edition"), options.Edition, options.Error)) {
            // A missing value has already set Error; testing that first keeps its message from
            // being replaced by "unknown edition".
            if (options.Error.isEmpty() && options.Edition != QLatin1String("math") &&
                options.Edition != QLatin1String("russian"))
                options.Error = QStringLiteral("unknown edition \"%1\" (math or russian)").arg(options.Edition);
        } else if (!TakeValue(arguments, k, QStringLiteral("--data"), options.Data, options.Error)) {
            options.Error = QStringLiteral("unknown argument \"%1\"").arg(argument);
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (options.Error.isEmpty() && !options.Edition.isEmpty() && !options.Data.isEmpty())
        options.Error = QStringLiteral("--edition and --data exclude each other");
    return options;
}

// The text ends with a newline because main prints it without adding one.
QString StartUsage() {
    return QStringLiteral(
        "Usage: orbelin [--edition math|russian] [--data DIR]\n"
        "A trainer for the state school-leaving exam in mathematics and the Russian language.\n"
        "\n"
        "Options:\n"
        "  --edition EDITION  train the installed edition: math (the default) or russian\n"
        "  --data DIR         train from the data tree DIR (its catalogue.txt, Gra, HelpForTeam)\n"
        "  -h, --help         print this help and exit\n"
        "  --version          print the version and exit\n"
        "\n"
        "Settings, training progress and statistics live in the user's folders\n"
        "(~/.config/Orbelin, ~/.local/share/Orbelin, the documents folder);\n"
        "the data tree is only read.\n");
}

QString FindDataDirectory(const TStartOptions& options, const QString& workingDirectory,
                          const QString& executableDirectory, const QString& installedData) {
    // A relative path is resolved against the working directory; an absolute one stays as it is.
    if (!options.Data.isEmpty()) return QDir(workingDirectory).absoluteFilePath(options.Data);
    if (options.Edition.isEmpty() && HasCatalogue(workingDirectory)) return workingDirectory;
    const QString edition = options.Edition.isEmpty() ? QStringLiteral("math") : options.Edition;
    const QString tree = EditionTree(edition, executableDirectory, installedData);
    // With no tree found the working directory is still returned, so the caller gets a folder that
    // may lack a catalogue.
    return tree.isEmpty() ? workingDirectory : tree;
}
