#include "platform/qt/symbol_font.h"

namespace platform::qt {

namespace {

char16_t SymbolCode(unsigned char code) {
    switch (code) {
    case 68: return u'\u0394';  // Delta
    case 94: return u'\u22A5';  // perpendicular
    case 97: return u'\u03B1';  // alpha
    case 98: return u'\u03B2';  // beta
    case 103: return u'\u03B3'; // gamma
    case 106: return u'\u03C6'; // phi
    case 112: return u'\u03C0'; // pi
    case 162: return u'\u2032'; // prime
    case 163: return u'\u2264'; // less or equal
    case 165: return u'\u221E'; // infinity
    case 174: return u'\u2192'; // arrow
    case 177: return u'\u00B1'; // plus-minus
    case 179: return u'\u2265'; // greater or equal
    case 182: return u'\u2202'; // partial
    case 185: return u'\u2260'; // not equal
    case 198: return u'\u2205'; // empty set
    case 206: return u'\u2208'; // element of
    case 208: return u'\u2220'; // angle
    case 229: return u'\u2211'; // sum
    case 236: return u'\u23A7'; // upper hook of a brace
    case 237: return u'\u23A8'; // middle of a brace
    case 238: return u'\u23A9'; // lower hook of a brace
    case 239: return u'\u23AA'; // vertical extension of a brace
    case 242: return u'\u222B'; // integral
    case 252: return u'\u23AB'; // upper hook of a closing brace
    case 253: return u'\u23AC'; // middle of a closing brace
    case 254: return u'\u23AD'; // lower hook of a closing brace
    default: return static_cast<char16_t>(code);
    }
}

} // namespace

QString SymbolToUnicode(const std::string& symbolText) {
    QString out;
    out.reserve(static_cast<qsizetype>(symbolText.size()));
    for (char c : symbolText) out.append(QChar(SymbolCode(static_cast<unsigned char>(c))));
    return out;
}

} // namespace platform::qt
