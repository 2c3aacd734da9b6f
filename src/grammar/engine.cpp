#include "grammar/engine.h"
#include "grammar/integer.h"

#include "platform/error.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <functional>

namespace {

// A rule that outgrows this, or needs more expansions than this, has
// references that feed themselves.
constexpr std::size_t kMaxRuleText = 256 * 1024;
constexpr int kMaxExpansions = 10000;

std::string InRule(const TRule& rule) { return platform::Cp("В правиле номер ") + std::to_string(rule.Number); }

[[noreturn]] void ReferenceCycle(const TRule& rule) {
    throw TError(InRule(rule) + platform::Cp(" ссылки на правила образуют цикл."));
}

// The first reference: "qq" not followed by a further "q". Its number is one
// character, or two when the second is a digit.
struct TReference {
    std::size_t Position = std::string::npos;
    std::size_t Length = 0;
    std::string Number;
};

TReference FindReference(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != 'q' || text[i + 1] != 'q' || (i + 2 < text.size() && text[i + 2] == 'q')) continue;
        std::string number = text.substr(i + 2, 1);
        if (i + 3 < text.size() && platform::IsDigit(text[i + 3])) number += text[i + 3];
        return {i, 2 + number.size(), number};
    }
    return {};
}

} // namespace

TEngine::TEngine(int capacity) : Rules(static_cast<std::size_t>(capacity)), GrammarNames_(MaxGrammars), VariantUse_(MaxGrammars) {
    platform::SeedRandomFromClock();
}

TEngine::TEngine(const TCipherKeys& keys, int capacity) : TEngine(capacity) { Keys_ = keys; }

int TEngine::VariantUse(int g, int r, int v) const {
    const auto& table = VariantUse_.at(static_cast<std::size_t>(g));
    return table.empty() ? 0 : table.at(static_cast<std::size_t>(r * MaxVariants + v));
}

void TEngine::Generate(const std::string& grammarFile) {
    LoadGrammar(grammarFile);
    GenerateLoaded(grammarFile);
}

void TEngine::GenerateFromText(const std::string& grammarName, const std::string& body) {
    LoadGrammarText(body);
    GenerateLoaded(grammarName);
}

void TEngine::GenerateLoaded(const std::string& grammarName) {
    const int grammar = GrammarIndex(grammarName);
    const auto each = [this](const std::function<bool(const TRule&)>& which, const std::function<void(TRule&)>& step) {
        for (TRule& rule : Rules)
            if (rule.Defined && which(rule)) step(rule);
    };
    each([](const TRule& r) { return r.Link == 0; }, [&](TRule& r) { ChooseVariant(r, grammar); });
    each([](const TRule& r) { return r.Link != 0; }, [&](TRule& r) { FollowLink(r); });
    const auto parameter = [](const TRule& r) { return r.Kind == 8; };
    const auto other = [](const TRule& r) { return r.Kind != 8; };
    const auto evaluate = [&](TRule& r) {
        if (EvaluateExpressions && !r.Text.empty()) EvaluateBlocks(r);
    };
    // Parameters are computed before the rules that take them in, so a
    // value is the same wherever it is referenced.
    each(parameter, [&](TRule& r) { ExpandAll(r); });
    each(parameter, evaluate);
    each(other, [&](TRule& r) { ExpandAll(r); });
    each(other, evaluate);
}

int TEngine::GrammarIndex(const std::string& grammarFile) {
    for (int g = 0; g < MaxGrammars; ++g) {
        std::string& name = GrammarNames_[static_cast<std::size_t>(g)];
        if (name == grammarFile) return g;
        if (name.empty()) {
            name = grammarFile;
            return g;
        }
    }
    return 0; // later grammars share the counters of the first
}

std::vector<std::string> TEngine::SplitVariants(const TRule& rule) const {
    std::vector<std::string> pieces(static_cast<std::size_t>(rule.Declared) + 1);
    std::size_t piece = 0;
    for (const char c : rule.Text) {
        if (c == ';') {
            ++piece;
        } else if (piece >= pieces.size()) {
            throw TError(InRule(rule) + platform::Cp(" вариантов больше чем указано"));
        } else {
            pieces[piece] += c;
        }
    }
    return pieces;
}

void TEngine::ChooseVariant(TRule& rule, int grammar) {
    const std::vector<std::string> pieces = SplitVariants(rule);
    const int count = rule.Declared;
    const auto draw = [count] { return count == 0 ? 0 : platform::Random() % count; };
    int d = draw();
    if (count > 1) {
        auto& table = VariantUse_[static_cast<std::size_t>(grammar)];
        if (table.empty()) table.assign(Rules.size() * MaxVariants, 0);
        int* use = &table[static_cast<std::size_t>(rule.Number * MaxVariants)];
        const int least = *std::min_element(use, use + count);
        while (use[d] > least) d = draw();
        ++use[d];
    }
    rule.Text = pieces[static_cast<std::size_t>(d)];
    rule.Variants = d;
}

void TEngine::FollowLink(TRule& rule) {
    const std::vector<std::string> pieces = SplitVariants(rule);
    const TRule& followed = Rules[static_cast<std::size_t>(rule.Link)];
    if (!followed.Defined)
        throw TError(InRule(rule) + platform::Cp(" связь с правилом ") + std::to_string(rule.Link) +
                     platform::Cp(" которого нет."));
    if (rule.Declared < followed.Declared)
        throw TError(InRule(rule) + platform::Cp(" вариантов меньше чем в правиле ") + std::to_string(rule.Link));
    const int a = followed.Variants;
    rule.Text = pieces[static_cast<std::size_t>(a)];
    rule.Variants = a;
}

bool TEngine::ExpandReferences(TRule& rule) {
    const TReference ref = FindReference(rule.Text);
    if (ref.Position == std::string::npos) return false;
    const int number = ToInteger(ref.Number);
    if (number < 0 || number >= static_cast<int>(Rules.size()) || !Rules[static_cast<std::size_t>(number)].Defined)
        throw TError(InRule(rule) + platform::Cp(" ссылка на правило ") + std::to_string(number) +
                     platform::Cp(" которого нет."));
    rule.Text.replace(ref.Position, ref.Length, Rules[static_cast<std::size_t>(number)].Text);
    return true;
}

void TEngine::ExpandAll(TRule& rule) {
    CheckNoCycle(rule);
    for (int expansions = 0; ExpandReferences(rule); ++expansions)
        if (expansions > kMaxExpansions || rule.Text.size() > kMaxRuleText) ReferenceCycle(rule);
}

// Follows the references of the current texts from the rule; reaching a
// rule that is still being followed is a cycle. References that only form
// when texts are joined escape this; the bounds of ExpandAll catch them.
void TEngine::CheckNoCycle(const TRule& start) const {
    enum class TMark { None, Open, Done };
    std::vector<TMark> marks(Rules.size(), TMark::None);
    const std::function<void(std::size_t)> visit = [&](std::size_t r) {
        marks[r] = TMark::Open;
        const std::string& text = Rules[r].Text;
        for (std::size_t from = 0;;) {
            const TReference ref = FindReference(text.substr(from));
            if (ref.Position == std::string::npos) break;
            from += ref.Position + ref.Length;
            int number = -1;
            try {
                number = ToInteger(ref.Number);
            } catch (const TError&) {
                continue; // the expansion reports it
            }
            if (number < 0 || number >= static_cast<int>(Rules.size())) continue;
            const auto n = static_cast<std::size_t>(number);
            if (!Rules[n].Defined) continue;
            if (marks[n] == TMark::Open) ReferenceCycle(Rules[r]);
            if (marks[n] == TMark::None) visit(n);
        }
        marks[r] = TMark::Done;
    };
    visit(static_cast<std::size_t>(start.Number));
}

void TEngine::EvaluateBlocks(TRule& rule) {
    static const std::string open = "@<", close = ">@";
    std::string out;
    std::string rest = rule.Text;
    for (auto start = rest.find(open); start != std::string::npos; start = rest.find(open)) {
        out += rest.substr(0, start);
        rest.erase(0, start + open.size());
        std::string block;
        for (int depth = 1; depth > 0;) {
            const auto nextOpen = rest.find(open), nextClose = rest.find(close);
            if (nextClose == std::string::npos)
                throw TError(InRule(rule) + platform::Cp(" выражение @< не закрыто знаком >@"));
            const bool opens = nextOpen < nextClose;
            const auto at = opens ? nextOpen : nextClose;
            block += rest.substr(0, at);
            rest.erase(0, at + 2);
            depth += opens ? 1 : -1;
        }
        if (!block.empty()) out += Calculator.EvaluateSymbolic(block);
    }
    rule.Text = out + rest;
}

std::string TEngine::Section(int kind) const {
    if (kind == 1) {
        std::string path;
        for (const TRule& rule : Rules)
            if (rule.Defined && (rule.Kind == 1 || rule.Kind == 2)) path += rule.Text + "\r\n";
        return path;
    }
    for (const TRule& rule : Rules)
        if (rule.Defined && rule.Kind == kind) return rule.Text;
    return "0";
}

void TEngine::BuildAnswers(TEngineAnswer& answers) const { ParseAnswers(answers, Section(3)); }
