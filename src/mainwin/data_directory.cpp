/*
 * Chooses the data directory by where catalogue.txt lies, the working directory going first.
 */
#include "mainwin/data_directory.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool HasCatalogue(const QString& directory) {
    return QFileInfo::exists(QDir(directory).filePath(QStringLiteral("catalogue.txt")));
}
} // namespace

QString FindDataDirectory(const QString& workingDirectory, const QString& executableDirectory) {
    if (HasCatalogue(workingDirectory)) return workingDirectory;
    // An executable in /opt/app/bin leads to /opt/app/data/math.
    const QString besideExecutable =
        QDir::cleanPath(QDir(executableDirectory).filePath(QStringLiteral("../data/math")));
    if (HasCatalogue(besideExecutable)) return besideExecutable;
    // With no catalogue in either place the caller still gets a path, not an empty string.
    return workingDirectory;
}
