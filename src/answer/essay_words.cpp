/*
 * Counts words in one pass over CP1251 bytes, remembering only whether a run is open and whether
 * it has held a letter yet.
 */
#include "answer/essay_words.h"

namespace {

bool IsLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

// Joins letters into one word without being one: "5-й", "кто-то", "O'Neil".
bool IsJoiner(unsigned char c) { return (c >= '0' && c <= '9') || c == '-' || c == '\''; }

} // namespace

std::size_t CountEssayWords(std::string_view text) {
    std::size_t words = 0;
    bool inToken = false, hasLetter = false;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsLetter(c) || IsJoiner(c)) {
            inToken = true;
            hasLetter = hasLetter || IsLetter(c);
            continue;
        }
        if (inToken && hasLetter) ++words;
        inToken = hasLetter = false;
    }
    // A run that reaches the end of the text has no separator to close it, so it is counted here.
    return words + (inToken && hasLetter ? 1 : 0);
}
