/*
 * Resolves face names through a process-wide map from names to the families of registered font
 * files. A TApiFont adds its entry when built and removes it when destroyed, so the name leads to
 * the file's family only in between. Names without an entry pass through unchanged, and Qt's
 * substitutions then cover the missing standard faces.
 */
#include "platform/qt/api_font.h"

#include "platform/files.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <map>

namespace platform::qt {

namespace {

std::map<std::string, QString>& Faces() {
    static std::map<std::string, QString> faces;
    return faces;
}

// The faces the views ask for and their metric-compatible free families,
// used where the face itself is not installed.
void SubstituteMissingFaces() {
    // Runs once, at the first lookup rather than at program start, because QFontDatabase needs the
    // application object to exist.
    static const bool done = [] {
        const std::pair<const char*, const char*> faces[] = {
            {"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"}, {"Courier New", "Liberation Mono"}};
        for (const auto& [face, family] : faces)
            if (!QFontDatabase::hasFamily(face)) QFont::insertSubstitution(face, family);
        return true;
    }();
    (void)done;
}

} // namespace

TApiFont::TApiFont(const std::string& fileName, const std::string& face) : Face(face) {
    Id = QFontDatabase::addApplicationFont(QString::fromStdString(platform::HostPath(fileName)));
    // A negative id is Qt's sign of failure: no entry is made, and the destructor has nothing to
    // undo.
    if (Id < 0) return;
    const QStringList families = QFontDatabase::applicationFontFamilies(Id);
    if (!families.isEmpty()) Faces()[Face] = families.front();
}

TApiFont::~TApiFont() {
    if (Id < 0) return;
    Faces().erase(Face);
    QFontDatabase::removeApplicationFont(Id);
}

QString FamilyForFace(const std::string& face) {
    SubstituteMissingFaces();
    const auto found = Faces().find(face);
    return found != Faces().end() ? found->second : QString::fromStdString(face);
}

} // namespace platform::qt
