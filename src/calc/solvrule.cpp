#include "calc/solvrule.h"

#include <vector>

bool TSolvRule2::Apply(std::string& text) const {
    std::size_t leading = 0;
    while (leading < text.size() && text[leading] == '(') ++leading;
    if (leading == 0 || text.back() != ')') return false;
    // Where each leading '(' closes.
    std::vector<std::size_t> closes(leading, std::string::npos);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            open.push_back(i);
        } else if (text[i] == ')' && !open.empty()) {
            if (open.back() < leading) closes[open.back()] = i;
            open.pop_back();
        }
    }
    std::size_t layers = 0;
    while (layers < leading && closes[layers] == text.size() - 1 - layers) ++layers;
    if (layers == 0) return false;
    text = text.substr(layers, text.size() - 2 * layers);
    return true;
}

// One pass from the left. A pair is decided when it closes: by then its
// content and the character before it are final, so removing every eligible
// pair at once ends where removing them one at a time from the left ends.
bool TSolvRule3::Apply(std::string& text) const {
    struct TOpen {
        std::size_t At;          // position of the '(' in out
        std::size_t SetChars = 0; // characters of the set inside
    };
    std::string out;
    out.reserve(text.size());
    std::vector<TOpen> open;
    bool changed = false;
    for (const char c : text) {
        if (c == ')' && !open.empty()) {
            const TOpen pair = open.back();
            open.pop_back();
            if (pair.SetChars == 0 && (pair.At == 0 || InSet(out[pair.At - 1]))) {
                out.erase(pair.At, 1);
                changed = true;
                continue;
            }
            if (!open.empty()) open.back().SetChars += pair.SetChars + 2;
            out += c;
            continue;
        }
        if (InSet(c) && c != '(' && !open.empty()) ++open.back().SetChars;
        if (c == '(') open.push_back(TOpen{out.size()});
        out += c;
    }
    if (changed) text = std::move(out);
    return changed;
}
