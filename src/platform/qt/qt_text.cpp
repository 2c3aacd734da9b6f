/*
 * Converts text both ways by passing through UTF-8, the form both sides can read.
 */
#include "platform/qt/qt_text.h"

#include "platform/text.h"

namespace platform::qt {

QString Utf(const std::string& cp1251) { return QString::fromStdString(platform::ToUtf8(cp1251)); }

std::string Cp1251(const QString& text) { return platform::FromUtf8(text.toStdString()); }

} // namespace platform::qt
