#pragma once
#include <QString>

// The trainer runs in its data tree, as it ran in its program directory.
// When the working directory holds no catalogue, the mathematics tree
// beside the executable (staged by the build) is taken instead.
QString FindDataDirectory(const QString& workingDirectory, const QString& executableDirectory);
