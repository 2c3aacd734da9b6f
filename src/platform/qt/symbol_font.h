#pragma once
#include <QString>
#include <string>

namespace platform::qt {

// A text in the Symbol encoding of the face "Symbo2" as the Unicode glyphs
// it stands for; codes without a symbol of their own stay as they are.
QString SymbolToUnicode(const std::string& symbolText);

} // namespace platform::qt
