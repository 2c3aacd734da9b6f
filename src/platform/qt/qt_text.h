#pragma once
#include <QString>
#include <string>

// The one conversion between the core's CP1251 texts and Qt's strings, for
// every window and the network.
namespace platform::qt {

QString Utf(const std::string& cp1251);
std::string Cp1251(const QString& text);

} // namespace platform::qt
