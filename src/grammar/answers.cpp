#include "grammar/answers.h"

#include "platform/error.h"
#include "platform/text.h"

#include <algorithm>

namespace {

constexpr char kNotEqual = static_cast<char>(254);

void DropSpacesOutsideQuotes(std::string& text) {
    std::string out;
    bool inside = false;
    for (const char c : text) {
        if (c == '"') inside = !inside;
        if (c != ' ' || inside) out += c;
    }
    text = out;
}

// "+-" and "-+" become "-", "<>" and code 20 the not-equal sign, in one
// left-to-right pass that never looks back at what it wrote; the last
// character is left as it is.
void FoldSignPairs(std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t j = 0;
    for (; j + 1 < text.size(); ++j) {
        const char c = text[j], next = text[j + 1];
        if ((c == '+' && next == '-') || (c == '-' && next == '+')) {
            out += '-';
            ++j;
        } else if (c == '<' && next == '>') {
            out += kNotEqual;
            ++j;
        } else {
            out += c == 20 ? kNotEqual : c;
        }
    }
    out.append(text, j, std::string::npos);
    text = std::move(out);
}

// "--" becomes "+", or nothing between two opening parentheses, in one
// left-to-right pass; a pair whose second minus ends the text stays.
void FoldDoubleMinus(std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t j = 0;
    while (j + 2 < text.size()) {
        if (text[j] != '-' || text[j + 1] != '-') {
            out += text[j++];
        } else if (!out.empty() && out.back() == '(' && text[j + 2] == '(') {
            out += '(';
            j += 3;
        } else {
            out += '+';
            j += 2;
        }
    }
    out.append(text, j, std::string::npos);
    text = std::move(out);
}

// What stands after a closing quote up to the end of its line, or up to a
// quote that opens the next record, without a final ";".
std::string ValuesPart(const std::string& text, std::size_t from) {
    const std::size_t end = std::min(text.find("\r\n", from), text.find('"', from));
    std::string rest = text.substr(from, end == std::string::npos ? end : end - from);
    if (!rest.empty() && rest.back() == ';') rest.pop_back();
    return rest;
}

} // namespace

void NormalizeSigns(std::string& text) {
    DropSpacesOutsideQuotes(text);
    FoldSignPairs(text);
    FoldDoubleMinus(text);
}

void ParseAnswers(TEngineAnswer& answers, const std::string& section) {
    std::string text = section;
    NormalizeSigns(text);
    answers.Answers.clear();
    answers.Definitions.clear();
    for (auto open = text.find('"'); open != std::string::npos; open = text.find('"', open)) {
        const auto close = text.find('"', open + 1);
        if (close == std::string::npos) throw TError(platform::Cp("Забыли \" "));
        if (answers.Answers.size() == kMaxAnswers)
            throw TError(platform::Cp("В ответе задачи больше ") + std::to_string(kMaxAnswers) + platform::Cp(" записей."));
        TAnswer answer{text.substr(open + 1, close - open - 1), {}};
        const std::string values = ValuesPart(text, close + 1);
        const auto comma = values.find(',');
        answer.Value = values.substr(0, comma);
        for (auto from = comma; from != std::string::npos;) {
            const auto next = values.find(',', from + 1);
            if (answers.Definitions.size() == kMaxDefinitions)
                throw TError(platform::Cp("В ответе задачи больше ") + std::to_string(kMaxDefinitions) +
                             platform::Cp(" определений."));
            answers.Definitions.push_back(values.substr(from + 1, next == std::string::npos ? next : next - from - 1));
            from = next;
        }
        answers.Answers.push_back(std::move(answer));
        open = close + 1;
    }
}
