#include "platform/qt/api_font.h"

#include "platform/files.h"

#include <QFontDatabase>
#include <QStringList>
#include <map>

namespace platform::qt {

namespace {

std::map<std::string, QString>& Faces() {
    static std::map<std::string, QString> faces;
    return faces;
}

} // namespace

TApiFont::TApiFont(const std::string& fileName, const std::string& face) : Face(face) {
    Id = QFontDatabase::addApplicationFont(QString::fromStdString(platform::HostPath(fileName)));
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
    const auto found = Faces().find(face);
    return found != Faces().end() ? found->second : QString::fromStdString(face);
}

} // namespace platform::qt
