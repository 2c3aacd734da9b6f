/*
 * Keeps the learner's place in a class between runs, as one QSettings group. Load and Save name
 * the same keys, so a key changed in one must change in the other; ClassName is stored as "Class".
 * A key never saved reads as an empty string, and Joined() is false without a server or a token.
 */
#include "classroom/qt/classroom_settings.h"

#include <QFile>
#include <QSettings>

namespace {
const QString kOrganisation = QStringLiteral("Orbelin");
const QString kGroup = QStringLiteral("Classroom");
} // namespace

TClassroomSettings TClassroomSettings::Load() {
    QSettings settings(kOrganisation, kOrganisation);
    settings.beginGroup(kGroup);
    TClassroomSettings s;
    s.Server = settings.value(QStringLiteral("Server")).toString();
    s.Name = settings.value(QStringLiteral("Name")).toString();
    s.Code = settings.value(QStringLiteral("Code")).toString();
    s.Token = settings.value(QStringLiteral("Token")).toString();
    s.ClassName = settings.value(QStringLiteral("Class")).toString();
    return s;
}

void TClassroomSettings::Save() const {
    QSettings settings(kOrganisation, kOrganisation);
    settings.beginGroup(kGroup);
    settings.setValue(QStringLiteral("Server"), Server);
    settings.setValue(QStringLiteral("Name"), Name);
    settings.setValue(QStringLiteral("Code"), Code);
    settings.setValue(QStringLiteral("Token"), Token);
    settings.setValue(QStringLiteral("Class"), ClassName);
    settings.endGroup();
    // Writes the pending values now, as setPermissions needs the file to be there.
    settings.sync();
    // The token is the learner's key to the class: the file is the user's alone.
    QFile::setPermissions(settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
