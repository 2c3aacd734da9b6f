#include "grammar/engine.h"
#include "grammar/integer.h"

#include "platform/error.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <functional>

namespace {

// A rule's text, with its references replaced, is at most this long: the
// longest shipped is about 1200 characters; a longer one feeds on itself,
// doubles through other rules, or would hold the window while it is laid out.
constexpr std::size_t kMaxRuleText = 16 * 1024;

std::string InRule(const TRule& rule) { return platform::Cp("В правиле номер ") + std::to_string(rule.Number); }

// The texts of the rules with their references replaced, each rule
// expanded once per pass. A reference is "qq" not followed by a further
// "q"; its number is the next character, and the one after it too when
// that is a digit. The scan resumes just before the inserted text: the
// inserted text holds no reference, but a reference may form where it
// meets its neighbours.
class TExpansion {
public:
    explicit TExpansion(const std::vector<TRule>& rules)
        : Rules_(rules), Marks_(rules.size(), TMark::None), Texts_(rules.size()) {}

    const std::string& Of(std::size_t r) {
        if (Marks_[r] == TMark::Done) return Texts_[r];
        Marks_[r] = TMark::Open;
        Texts_[r] = Expand(Rules_[r]);
        Marks_[r] = TMark::Done;
        return Texts_[r];
    }

private:
    enum class TMark { None, Open, Done };

    // The text is out followed by the unread rest of the rule's own text.
    std::string Expand(const TRule& rule) {
        const std::string& in = rule.Text;
        std::string out;
        out.reserve(in.size());
        std::size_t read = 0; // of in
        const auto at = [&](std::size_t p) -> int {
            if (p < out.size()) return static_cast<unsigned char>(out[p]);
            const std::size_t i = read + (p - out.size());
            return i < in.size() ? static_cast<unsigned char>(in[i]) : -1;
        };
        const auto pull = [&](std::size_t upTo) {
            const std::size_t more = std::min(upTo - std::min(upTo, out.size()), in.size() - read);
            out.append(in, read, more);
            read += more;
        };
        for (std::size_t k = 0; at(k) != -1;) {
            if (at(k) != 'q' || at(k + 1) != 'q' || at(k + 2) == 'q') {
                pull(++k);
                continue;
            }
            std::size_t length = at(k + 2) == -1 ? 2 : 3;
            if (length == 3 && at(k + 3) != -1 && platform::IsDigit(static_cast<char>(at(k + 3)))) ++length;
            pull(k + length);
            const std::string number = out.substr(k + 2);
            out.resize(k);
            out += Referenced(rule, ToInteger(number));
            if (out.size() > kMaxRuleText) TooLong(rule);
            k = k >= 2 ? k - 2 : 0;
        }
        if (out.size() > kMaxRuleText) TooLong(rule);
        return out;
    }

    [[noreturn]] static void TooLong(const TRule& rule) {
        throw TError(InRule(rule) + platform::Cp(" текст длиннее ") + std::to_string(kMaxRuleText) + platform::Cp(" знаков."));
    }

    const std::string& Referenced(const TRule& rule, int number) {
        if (number < 0 || number >= static_cast<int>(Rules_.size()) || !Rules_[static_cast<std::size_t>(number)].Defined)
            throw TError(InRule(rule) + platform::Cp(" ссылка на правило ") + std::to_string(number) +
                         platform::Cp(" которого нет."));
        const auto n = static_cast<std::size_t>(number);
        if (Marks_[n] == TMark::Open) throw TError(InRule(rule) + platform::Cp(" ссылки на правила образуют цикл."));
        return Of(n);
    }

    const std::vector<TRule>& Rules_;
    std::vector<TMark> Marks_;
    std::vector<std::string> Texts_;
};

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
    const auto parameter = [](const TRule& r) { return r.Kind == rkParameter; };
    const auto other = [](const TRule& r) { return r.Kind != rkParameter; };
    const auto evaluate = [&](TRule& r) {
        if (EvaluateExpressions && !r.Text.empty()) EvaluateBlocks(r);
    };
    // Parameters are computed before the rules that take them in, so a
    // value is the same wherever it is referenced; the other rules take
    // the parameters' computed texts.
    const auto expand = [&](const std::function<bool(const TRule&)>& which) {
        TExpansion expansion(Rules);
        std::vector<std::string> texts(Rules.size());
        for (std::size_t r = 0; r < Rules.size(); ++r)
            if (Rules[r].Defined && which(Rules[r])) texts[r] = expansion.Of(r);
        for (std::size_t r = 0; r < Rules.size(); ++r)
            if (Rules[r].Defined && which(Rules[r])) Rules[r].Text = std::move(texts[r]);
    };
    expand(parameter);
    each(parameter, evaluate);
    expand(other);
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

// Inner markers are dropped: their contents belong to the one outer block.
// The next marker of each sort is looked up again only once passed, so
// deep nesting costs no rescans.
void TEngine::EvaluateBlocks(TRule& rule) {
    static const std::string open = "@<", close = ">@";
    const std::string& text = rule.Text;
    std::string out;
    std::size_t pos = 0;
    for (auto start = text.find(open); start != std::string::npos; start = text.find(open, pos)) {
        out.append(text, pos, start - pos);
        pos = start + open.size();
        std::string block;
        auto nextOpen = text.find(open, pos), nextClose = text.find(close, pos);
        for (int depth = 1; depth > 0;) {
            if (nextClose == std::string::npos)
                throw TError(InRule(rule) + platform::Cp(" выражение @< не закрыто знаком >@"));
            const bool opens = nextOpen < nextClose;
            const auto at = opens ? nextOpen : nextClose;
            block.append(text, pos, at - pos);
            pos = at + 2;
            depth += opens ? 1 : -1;
            if (nextOpen != std::string::npos && nextOpen < pos) nextOpen = text.find(open, pos);
            if (nextClose < pos) nextClose = text.find(close, pos);
        }
        if (!block.empty()) out += Calculator.EvaluateSymbolic(block);
    }
    out.append(text, pos, std::string::npos);
    rule.Text = std::move(out);
}

std::string TEngine::Section(int kind) const {
    if (kind == rkSolution) {
        std::string path;
        for (const TRule& rule : Rules)
            if (rule.Defined && (rule.Kind == rkSolution || rule.Kind == rkSolutionMore)) path += rule.Text + "\r\n";
        return path;
    }
    for (const TRule& rule : Rules)
        if (rule.Defined && rule.Kind == kind) return rule.Text;
    return "0";
}

void TEngine::BuildAnswers(TEngineAnswer& answers) const { ParseAnswers(answers, Section(rkAnswer)); }
