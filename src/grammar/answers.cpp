#include "grammar/answers.h"

#include "platform/error.h"
#include "platform/text.h"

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

void FoldSignPairs(std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if ((text[i] == '+' && text[i + 1] == '-') || (text[i] == '-' && text[i + 1] == '+')) text.replace(i, 2, "-");
        if (i + 1 < text.size() && text[i] == '<' && text[i + 1] == '>') text.replace(i, 2, 1, kNotEqual);
        if (text[i] == 20) text[i] = kNotEqual;
    }
}

// A pair whose second minus ends the text stays.
void FoldDoubleMinus(std::string& text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] != '-' || text[i + 1] != '-') continue;
        if (i > 0 && text[i - 1] == '(' && text[i + 2] == '(')
            text.erase(i, 2);
        else
            text.replace(i, 2, "+");
    }
}

// What stands after a closing quote up to the end of its line, or up to a
// quote that opens the next record, without a final ";".
std::string ValuesPart(const std::string& text, std::size_t from) {
    std::string rest = text.substr(from);
    rest = rest.substr(0, std::min(rest.find("\r\n"), rest.find('"')));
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
        TAnswer answer{text.substr(open + 1, close - open - 1), {}};
        const std::string values = ValuesPart(text, close + 1);
        const auto comma = values.find(',');
        answer.Value = values.substr(0, comma);
        for (auto from = comma; from != std::string::npos;) {
            const auto next = values.find(',', from + 1);
            answers.Definitions.push_back(values.substr(from + 1, next == std::string::npos ? next : next - from - 1));
            from = next;
        }
        answers.Answers.push_back(std::move(answer));
        open = close + 1;
    }
}
