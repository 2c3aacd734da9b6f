/*
 * Joins the chosen views into one CP1251 text and counts in a text the marks that serve as a
 * gauge's maximum. Neither function keeps anything between calls.
 */
#include "print/print_text.h"

#include "platform/text.h"

namespace {
const std::string kRule = std::string(80, '_');
} // namespace

std::string JoinPrintText(const TPrintParts& parts, const TPrintSources& texts) {
    std::string text;
    if (parts.Task)
        text += platform::Cp("\r\n \r\n ---------- ЗАДАЧА ----------\r\n \r\n") + texts.Task + "\r\n\r\n" + kRule +
                "\r\n\r\n";
    // The solution header has no blank before its dashes.
    if (parts.Solution)
        text += platform::Cp("\r\n \r\n---------- ПУТЬ РЕШЕНИЯ ----------\r\n \r\n") + texts.Solution + kRule +
                "\r\n\r\n";
    if (parts.Help) text += platform::Cp("\r\n \r\n ---------- ПОМОЩЬ ----------\r\n \r\n") + texts.Help;
    return text;
}

int PrintGaugeMaximum(const std::string& text) {
    int count = 0;
    // Comparing i + 1 with size() keeps text[i + 1] in range and skips an empty text. "$a$\r\n"
    // gives 3, two '$' and one pair; "$a$" gives 1, its last '$' being left out.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '$') ++count;
        else if (text[i] == '\r' && text[i + 1] == '\n') ++count;
    }
    return count;
}
