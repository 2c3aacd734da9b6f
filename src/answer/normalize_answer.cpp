#include "answer/normalize_answer.h"

#include "formula/shortcuts.h"
#include "platform/text.h"

#include <algorithm>

namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

const char kEnDash = '\x96';
const char kEmDash = '\x97';

bool IsLetter(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0xC0 || b == 0xA8 || b == 0xB8;
}

} // namespace

std::string NormalizeAnswerText(std::string text) {
    ReplaceAll(text, "PI", std::string("\xFC "));
    ReplaceAll(text, ",", ".");
    // An en dash typed or pasted as a sign is a minus.
    std::replace(text.begin(), text.end(), kEnDash, '-');
    for (std::size_t space = text.find(' '); text.size() >= 2 && space != std::string::npos; space = text.find(' '))
        text.erase(space, 1);
    // The fraction markers as a view shows them, so what the learner reads
    // in a prompt is what the check compares.
    return formula::RewriteNumericShortcuts(std::move(text));
}

std::string FoldWordAnswer(std::string text) {
    const std::size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    text = platform::LowerCase(text);
    std::replace(text.begin(), text.end(), '\xB8', '\xE5'); // ё as е
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if ((text[i] == kEnDash || text[i] == kEmDash) && IsLetter(text[i - 1]) && IsLetter(text[i + 1])) text[i] = '-';
    return text;
}
