#pragma once
#include <QString>
#include <QStringList>

// What the command line asks of a run. Edition and Data exclude each other;
// Error is set for a command line the trainer does not take.
struct TStartOptions {
    QString Edition; // "math" or "russian"
    QString Data;    // a data tree named outright
    bool Help = false;
    bool Version = false;
    QString Error;
};

// Arguments after the program name.
TStartOptions ParseStartOptions(const QStringList& arguments);
QString StartUsage();

// The trainer runs in its data tree, as it ran in its program directory.
// --data names the tree; --edition takes that edition's tree beside the
// executable, staged by the build (../data/<edition>) or installed
// (installedData/<edition>, relative to the executable's folder). Without
// either, a working directory holding a catalogue is kept, else the
// mathematics tree is looked for so.
QString FindDataDirectory(const TStartOptions& options, const QString& workingDirectory,
                          const QString& executableDirectory, const QString& installedData);
