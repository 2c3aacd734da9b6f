#include "calc/solvrule.h"

#include <algorithm>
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
        std::size_t At;
        char Before;        // the character before the '(' in the rewritten text
        bool AtStart;       // nothing before the '('
        bool HasSet;        // a character of the set inside
        bool ParentHadSet;  // the enclosing pair's HasSet before this '('
    };
    std::vector<TOpen> open;
    std::vector<std::size_t> removed;
    char last = 0;
    bool atStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            const bool parentHad = !open.empty() && open.back().HasSet;
            if (!open.empty()) open.back().HasSet = true;
            open.push_back(TOpen{i, last, atStart, false, parentHad});
        } else if (c == ')' && !open.empty()) {
            const TOpen pair = open.back();
            open.pop_back();
            if (!pair.HasSet && (pair.AtStart || InSet(pair.Before))) {
                removed.push_back(pair.At);
                removed.push_back(i);
                if (!open.empty()) open.back().HasSet = pair.ParentHadSet;
                if (pair.At + 1 == i) {
                    last = pair.Before;
                    atStart = pair.AtStart;
                }
                continue;
            }
            if (!open.empty()) open.back().HasSet = true;
        } else if (InSet(c) && !open.empty()) {
            open.back().HasSet = true;
        }
        last = c;
        atStart = false;
    }
    if (removed.empty()) return false;
    std::sort(removed.begin(), removed.end());
    std::string out;
    out.reserve(text.size() - removed.size());
    std::size_t from = 0;
    for (const std::size_t at : removed) {
        out.append(text, from, at - from);
        from = at + 1;
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
    return true;
}
