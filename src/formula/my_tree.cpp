/*
 * Turns marked-up text into a flat list of layout objects, cutting it at "$<" and ">$" into plain
 * stretches and formulas. A formula is worked off one operand at a time: a scan finds the operator
 * that applies last, leaves it and its operands on two stacks, and the prototype found for that
 * operator builds a node from them. Operands still to be split wait on PendingArguments, and the
 * formula ends when none is left. The stacks are refilled for each split, so they must be used up
 * before the next one. Malformed markup ends the parse with a MyError.
 */
#include "formula/my_tree.h"

#include "formula/actions.h"
#include "formula/bracket_elements.h"
#include "formula/common_actions.h"
#include "formula/line_objects.h"
#include "formula/my_error.h"
#include "platform/normalize_signs.h"
#include "platform/text.h"

#include <algorithm>

namespace formula {

namespace {

// Built once on the first call; later calls hand out the same string, so the reference may be
// kept.
const std::string& BracketsMessage() {
    static const std::string m = platform::Cp("фигня со скобками");
    return m;
}

const std::string& SignsMessage() {
    static const std::string m = platform::Cp("фигня со знаками");
    return m;
}

// Looks at the two end characters only, so "(a)+(b)" passes too. ParseFormula therefore asks only
// after the split has found no operator.
bool IsGroup(const std::string& text) { return text.size() >= 2 && text.front() == '(' && text.back() == ')'; }

// An operand text rebuilt from popped pieces: pieces are added at either
// end and joined once, so combining many operators stays linear.
class TRebuilt {
public:
    explicit TRebuilt(std::string core) : Core(std::move(core)) {}
    void Prepend(std::string piece) { Front.push_back(std::move(piece)); }
    void Append(std::string piece) { Back.push_back(std::move(piece)); }
    std::string Text() const {
        std::string text;
        // Front was filled from the core outwards and is read backwards: core "c" with "-" and
        // then "b" prepended gives "b-c".
        for (auto p = Front.rbegin(); p != Front.rend(); ++p) text += *p;
        text += Core;
        for (const auto& p : Back) text += p;
        return text;
    }

private:
    std::vector<std::string> Front;
    std::string Core;
    std::vector<std::string> Back;
};

// Upper bound of objects one formula may create; far above any real text.
constexpr int kMaxObjectsPerFormula = 4 * static_cast<int>(kMaxFormulaLength) + 16;

} // namespace

const std::string& TooComplexMessage() {
    static const std::string m = platform::Cp("Слишком сложная формула");
    return m;
}

// Integer arithmetic; the 5 does the rounding: 14 gives 103 / 10 = 10, and 15 gives 110 / 10 = 11.
int ReducedSize(int s) { return (7 * s + 5) / 10; }

TMyTree::TMyTree() : PrototypeList(CreatePrototypes()) {
    for (const auto& p : PrototypeList) {
        // emplace keeps an entry that is already there, so of two prototypes with the same keyword
        // the earlier one wins; the test on SingleCharTable below keeps the same order. Both
        // tables point into PrototypeList, which owns the prototypes.
        KeywordTable.emplace(platform::LowerCase(p->Keyword), p.get());
        if (p->Keyword.size() == 1) {
            // The cast to unsigned char matters: letters beyond ASCII may be negative as char and
            // would index before the table.
            const auto c = static_cast<unsigned char>(platform::LowerChar(p->Keyword[0]));
            if (!SingleCharTable[c]) SingleCharTable[c] = p.get();
        }
        if (p->IsInfix) {
            // Only the first character of an infix keyword is entered, in each letter case,
            // because the scanner tests raw, unconverted characters.
            OperatorCharTable[static_cast<unsigned char>(p->Keyword[0])] = true;
            OperatorCharTable[static_cast<unsigned char>(platform::LowerChar(p->Keyword[0]))] = true;
            OperatorCharTable[static_cast<unsigned char>(platform::UpperChar(p->Keyword[0]))] = true;
        }
    }
    Objects.reserve(100);
    PendingArguments.reserve(10);
}

// Defined here because the header only declares TActions, and unique_ptr needs the complete type
// to delete the prototypes.
TMyTree::~TMyTree() = default;

void TMyTree::ClearObjects() {
    Objects.clear();
    ArgumentStore.clear();
    PendingArguments.clear();
    OperatorStack.clear();
    OperandStack.clear();
    // Chains is keyed by argument address. It has to go together with ArgumentStore, or a new
    // argument at a reused address could pick up a stale chain.
    Chains.clear();
    NextLink.reset();
    CurrentArgument = RootArgument = nullptr;
    ResetLayoutOrder();
}

void TMyTree::Analyse(const std::string& text, platform::TCanvas* canvas, int formulaSize, int textSize,
                      const std::function<void()>& progress) {
    // Also drops whatever a parse that ended in an exception left behind.
    ClearObjects();
    CurrentCanvas = canvas;
    FormulaSize = formulaSize;
    TextSize = textSize;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t begin = text.find("$<", pos);
        // pos still marks the start of the remaining text here, so the tail is added as plain text
        // after the loop.
        if (begin == std::string::npos) break;
        ParseText(text.substr(pos, begin - pos));
        if (progress) progress();
        const std::size_t end = text.find(">$", begin + 2);
        // A formula that is never closed runs to the end of the text.
        if (end == std::string::npos) {
            ParseFormula(text.substr(begin + 2));
            pos = text.size();
        } else {
            ParseFormula(text.substr(begin + 2, end - begin - 2));
            pos = end + 2;
        }
        if (progress) progress();
    }
    if (pos < text.size()) ParseText(text.substr(pos));
    // Added even for an empty text, so the list ends with a line end and the last line gets
    // closed.
    Append(std::make_unique<TEndString>(CurrentCanvas, FormulaSize));
}

void TMyTree::ParseText(const std::string& text) {
    std::size_t pos = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", pos)) {
        // Two line breaks in a row still give a TText, with an empty string, between their line
        // ends; only an empty remainder after the last break is left out.
        Append(std::make_unique<TText>(text.substr(pos, end - pos), CurrentCanvas, TextSize));
        Append(std::make_unique<TEndString>(CurrentCanvas, TextSize));
        pos = end + 2;
    }
    if (pos < text.size()) Append(std::make_unique<TText>(text.substr(pos), CurrentCanvas, TextSize));
}

void TMyTree::ParseFormula(const std::string& formula) {
    NoOperatorYet = true;
    std::string data = formula;
    // The signs are normalised before the length test, so the limit applies to the text that is
    // really scanned. An empty formula adds no objects, not even the begin and end markers.
    NormalizeSigns(data);
    if (data.empty()) return;
    if (data.size() > kMaxFormulaLength) throw MyError(TooComplexMessage());
    Append(std::make_unique<TBeginFormula>(CurrentCanvas, TextSize));
    const int firstObject = ObjectCount();
    BracketFlag = false;
    RootArgument = CurrentArgument = NewArgument(data, FormulaSize);
    for (;;) {
        if (ObjectCount() - firstObject > kMaxObjectsPerFormula) throw MyError(TooComplexMessage());
        if (SplitOperand(data)) {
            NoOperatorYet = false;
            // The prototype consumes the stacks and chooses the next CurrentArgument; none means
            // that nothing was pending and the formula is done.
            FindAction(OperatorStack.back()).BuildNode(*this);
            LinkChain();
            if (!CurrentArgument) break;
            data = CurrentArgument->Text;
            continue;
        }
        // data is the inside of a group that did not split any further, so its "()" object is made
        // here. When the inside does split, WrapBracketGroup is there to do the same for the
        // prototype.
        if (BracketFlag) {
            TArgument* inner = NewArgument(data, CurrentArgument->Size);
            Append(std::make_unique<TSkobki>(std::vector<TArgument*>{CurrentArgument, inner}, CurrentCanvas,
                                             CurrentArgument->Size));
            CurrentArgument = inner;
            BracketFlag = false;
        }
        if (IsGroup(data)) {
            // Only data loses its parentheses; CurrentArgument keeps the full text, and
            // BracketFlag records the difference. "((a))" goes round twice and yields two nested
            // "()" objects.
            data = data.substr(1, data.size() - 2);
            BracketFlag = true;
            continue;
        }
        if (PendingArguments.empty()) {
            // A formula without a single operator has no node to show its text, so the whole of it
            // becomes one text element.
            if (NoOperatorYet)
                Append(std::make_unique<TTextAsFormula>(data, std::vector<TArgument*>{CurrentArgument}, CurrentCanvas,
                                                        FormulaSize));
            break;
        }
        // Pending arguments are taken last in, first out, so the operand pushed last is finished
        // before the ones waiting below it.
        TakeNextPending();
        data = CurrentArgument->Text;
        BracketFlag = false;
    }
    Append(std::make_unique<TEndFormula>(CurrentCanvas, FormulaSize));
}

// An index out of range gives null, which NextInLayoutOrder passes on as the end of the list.
TCommonObject* TMyTree::ObjectAt(int index) const {
    if (index < 0 || index >= ObjectCount()) return nullptr;
    return Objects[static_cast<std::size_t>(index)].get();
}

// Neither the Index of the objects behind the new one nor the positions of a running layout walk
// are shifted; call Renumber afterwards where Index is needed.
void TMyTree::InsertObject(int index, std::unique_ptr<TCommonObject> object) {
    index = std::clamp(index, 0, ObjectCount());
    Objects.insert(Objects.begin() + index, std::move(object));
}

void TMyTree::Renumber() {
    for (int i = 0; i < ObjectCount(); ++i) Objects[static_cast<std::size_t>(i)]->Index = i;
}

void TMyTree::ResetLayoutOrder() {
    OrderIndex = 0;
    OrderBegin = OrderEnd = -1;
    OrderDirection = 1;
}

TCommonObject* TMyTree::NextInLayoutOrder() {
    // Walking back through a formula: with "$<" at 2 and ">$" at 6 the order is 2, 5, 4, 3, 6,
    // then 7. The end marker comes after the contents, once the walk has turned forward again.
    if (OrderDirection < 0) {
        if (OrderIndex > OrderBegin) return ObjectAt(OrderIndex--);
        OrderDirection = 1;
        OrderIndex = OrderEnd + 1;
        return ObjectAt(OrderEnd);
    }
    TCommonObject* object = ObjectAt(OrderIndex);
    if (!object) return nullptr;
    if (As<TBeginFormula>(object)) {
        int end = OrderIndex + 1;
        while (end < ObjectCount() && !As<TEndFormula>(ObjectAt(end))) ++end;
        OrderBegin = OrderIndex;
        OrderEnd = end;
        // For a formula without contents this equals OrderBegin, so the next call goes straight to
        // the end marker.
        OrderIndex = end - 1;
        OrderDirection = -1;
        return object;
    }
    ++OrderIndex;
    return object;
}

const TActions* TMyTree::Lookup(const std::string& text) const {
    // Single characters are looked up by far the most while scanning, so they skip the hash table.
    if (text.size() == 1) return SingleCharTable[static_cast<unsigned char>(platform::LowerChar(text[0]))];
    const auto found = KeywordTable.find(platform::LowerCase(text));
    return found != KeywordTable.end() ? found->second : nullptr;
}

TActions& TMyTree::FindAction(const std::string& keyword) const {
    // PrototypeList owns the prototypes as non-const objects; only the lookup tables see them as
    // const, so the cast is legitimate.
    if (const TActions* p = Lookup(keyword)) return const_cast<TActions&>(*p);
    throw MyError(platform::Cp("Нет Такого действия ") + keyword);
}

bool TMyTree::IsKeyword(const std::string& text) const { return !text.empty() && Lookup(text); }

bool TMyTree::IsOperatorChar(const std::string& text) const { return text.size() == 1 && IsOperatorChar(text[0]); }

int TMyTree::PriorityOf(const std::string& text) const {
    const TActions* p = Lookup(text);
    // Text that is no keyword ranks 0.
    return p ? p->Priority : 0;
}

bool TMyTree::ContainsKeywordChar(const std::string& text) const {
    return std::any_of(text.begin(), text.end(), [&](char c) { return IsKeyword(std::string(1, c)); });
}

// Searching "(a,b),c" for a comma skips the one at depth 1 and returns 6. A ")" without its "("
// throws, but a "(" left open is not reported here.
int TMyTree::FindTopLevelChar(char c, const std::string& text) const {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        else if (text[i] == ')' && --depth < 0) throw MyError(BracketsMessage());
        else if (text[i] == c && depth == 0) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string TMyTree::PopOperand() {
    // Running out of operands is reported as a sign error, running out of operators as a bracket
    // error.
    if (OperandStack.empty()) throw MyError(SignsMessage());
    std::string top = std::move(OperandStack.back());
    OperandStack.pop_back();
    return top;
}

std::string TMyTree::PopOperator() {
    if (OperatorStack.empty()) throw MyError(BracketsMessage());
    std::string top = std::move(OperatorStack.back());
    OperatorStack.pop_back();
    return top;
}

TArgument* TMyTree::NewArgument(std::string text, int size) {
    // The store holds pointers, so an argument keeps its address while the store grows;
    // PendingArguments, Chains and the layout objects rely on that.
    ArgumentStore.push_back(std::make_unique<TArgument>(std::move(text), CurrentCanvas, size));
    return ArgumentStore.back().get();
}

void TMyTree::Append(std::unique_ptr<TCommonObject> object) { Objects.push_back(std::move(object)); }

void TMyTree::TakeNextPending() {
    if (PendingArguments.empty()) {
        CurrentArgument = nullptr;
        return;
    }
    CurrentArgument = PendingArguments.back();
    PendingArguments.pop_back();
}

void TMyTree::WrapBracketGroup() {
    if (!BracketFlag) return;
    // This reference survives NewArgument, because the argument itself does not move when the
    // store grows.
    const std::string& text = CurrentArgument->Text;
    TArgument* inner = NewArgument(text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string(),
                                   CurrentArgument->Size);
    Append(std::make_unique<TSkobki>(std::vector<TArgument*>{CurrentArgument, inner}, CurrentCanvas,
                                     CurrentArgument->Size));
    CurrentArgument = inner;
    BracketFlag = false;
}

// The rest after an operator of a chain splits where the chain says; any
// other operand is scanned, and the rest it leaves may start a chain.
bool TMyTree::SplitOperand(const std::string& data) {
    OperatorStack.clear();
    OperandStack.clear();
    NextLink.reset();
    // A link serves one split and is removed at once. For the rest "b-c+d" the splits are at 1 and
    // 3: the first cuts off "b", and the link for "c+d" has offset 2, so it splits at 3 - 2 = 1.
    if (const auto link = Chains.find(CurrentArgument); link != Chains.end()) {
        const TOperatorChain chain = link->second;
        Chains.erase(link);
        if (chain.Fits(data)) {
            const std::size_t at = chain.Split();
            OperatorStack.emplace_back(1, data[at]);
            // Pushed in the order OrderOperands leaves behind, right operand first, so that
            // PopOperand returns the left one first.
            OperandStack.push_back(data.substr(at + 1));
            OperandStack.push_back(data.substr(0, at));
            NextLink = chain.Following();
            return true;
        }
    }
    if (!SplitTopLevel(data)) return false;
    const TActions* op = Lookup(OperatorStack.back());
    // Fractions and powers strip their operands, so their rest is no plain
    // remainder of the text.
    if (FollowChains && ScanClean && OperatorStack.size() == 1 && OperandStack.size() == 2 && op && op->IsInfix &&
        op->Priority <= 3)
        NextLink = TOperatorChain::Of(*this, OperandStack.front(), op->Priority);
    return true;
}

// The right operand of the node just built is the rest of the chain.
void TMyTree::LinkChain() {
    if (!NextLink || PendingArguments.empty()) return;
    TArgument* rest = PendingArguments.back();
    // Only the length is compared. A rest that does not match gets no link and is simply scanned
    // anew.
    if (NextLink->Fits(rest->Text)) Chains.emplace(rest, *NextLink);
    NextLink.reset();
}

// Takes its own copy because signs and braces are rewritten during the scan. With equal priorities
// "a+b-c" splits at the first operator: the operator stack ends as "+", and the operand stack
// holds "b-c" below "a".
bool TMyTree::SplitTopLevel(std::string text) {
    std::string token;
    int depth = 0;
    GroupMarks.clear();
    ScanClean = true;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (IsOperatorChar(c)) {
            if (i == 0 || IsOperatorChar(text[i - 1]) || text[i - 1] == '(') {
                // A sign with nothing to its left gets a blank as left operand, so "-a" is split
                // like any two-operand expression.
                text.insert(i, 1, ' ');
                token = " ";
                ++i;
            }
            if (!token.empty()) OperandStack.push_back(token);
            CombineOnOperator(std::string(1, c));
            OperatorStack.emplace_back(1, c);
            token.clear();
            ++i;
        } else if (c == '{') {
            ExpandBraces(text, i, token);
        } else if (c == '(') {
            // The contents of these two go to the prototype unscanned and without parentheses, so
            // operators inside them do not split here.
            if (token == "SysUr" || token == "Interval") {
                ScanClean = false;
                const std::size_t close = SkipRawGroup(text, i);
                // The raw group ends its operand: what followed would vanish.
                if (close + 1 < text.size()) throw MyError(SignsMessage());
                OperatorStack.push_back(token);
                OperandStack.push_back(text.substr(i + 1, close - i - 1));
                token.clear();
                i = close + 2;
                continue;
            }
            // Replaced before the lookup, so rebuilt operands carry the long name as well.
            if (token == platform::Cp("ы")) token = "Sqrt";
            if (!token.empty()) {
                FindAction(token); // a name that is no keyword would vanish unseen
                OperatorStack.push_back(token);
            }
            token.clear();
            OperatorStack.emplace_back("(");
            GroupMarks.push_back(OperandStack.size());
            if (++depth > kMaxNestingDepth) throw MyError(TooComplexMessage());
            ++i;
        } else if (c == ')') {
            CloseGroup(i, text.size(), token);
            if (--depth < 0) throw MyError(BracketsMessage());
            ++i;
        } else {
            // Text right after ")" belongs to the group, as in "(n)!"; after
            // a call such as Integral(...) it would be shown as plain text.
            if (token.empty() && i > 0 && text[i - 1] == ')' && !OperandStack.empty()) {
                // "(n)!" is picked up again as one token, while text after a call finds an operand
                // that starts with the call's name and is refused.
                if (OperandStack.back().front() != '(') throw MyError(SignsMessage());
                token = PopOperand();
            }
            token += c;
            ++i;
        }
    }
    if (depth >= 1) throw MyError(BracketsMessage());
    if (!token.empty()) OperandStack.push_back(token);
    // A keyword left on the stack means that its operand was a call rather than plain text, which
    // rules out a chain.
    for (const std::string& o : OperatorStack) ScanClean = ScanClean && o.size() == 1;
    if (OperatorStack.size() > 1) CombineAfterScan();
    OrderOperands();
    return !OperatorStack.empty();
}

void TMyTree::CombineOnOperator(const std::string& op) {
    // A stronger new operator waits on the stack. Equal ones wait too, for CombineAfterScan to
    // join from the right.
    if (OperatorStack.empty() || PriorityOf(OperatorStack.back()) < PriorityOf(op)) return;
    if (OperandStack.empty()) throw MyError(SignsMessage());
    if (PriorityOf(op) >= PriorityOf(OperatorStack.back())) return; // equal priority: nothing to combine
    TRebuilt right(PopOperand());
    // Operators stronger than the new one are folded into one operand: if "*" ranks above "+",
    // "a*b" is rebuilt when the "+" of "a*b+c" arrives.
    while (!OperatorStack.empty() && PriorityOf(op) < PriorityOf(OperatorStack.back())) {
        std::string o = PopOperator();
        std::string left = PopOperand();
        if (o.size() == 1) {
            right.Prepend(std::move(o));
            right.Prepend(std::move(left));
        } else {
            right.Append(std::move(o));
            right.Append(std::move(left));
        }
    }
    OperandStack.push_back(right.Text());
}

void TMyTree::CloseGroup(std::size_t i, std::size_t length, std::string& token) {
    if (!token.empty()) OperandStack.push_back(token);
    token.clear();
    // Operands below the mark were there before the "(", so an empty group becomes "()" without
    // swallowing one of them.
    const std::size_t mark = GroupMarks.empty() ? 0 : GroupMarks.back();
    if (!GroupMarks.empty()) GroupMarks.pop_back();
    std::string o = PopOperator();
    TRebuilt r(OperandStack.size() > mark ? PopOperand() : std::string());
    while (o != "(" && !OperatorStack.empty() && OperandStack.size() > mark) {
        r.Prepend(std::move(o));
        r.Prepend(PopOperand());
        o = PopOperator();
    }
    ScanClean = ScanClean && o == "(";
    r.Prepend("(");
    r.Append(")");
    OperandStack.push_back(r.Text());
    if (OperatorStack.empty()) return;
    const std::string& k = OperatorStack.back();
    // A name before the group is glued back on, as in "Sqrt(x)+1", unless the call is the entire
    // text. Then the name stays on the stack as the operator to split at.
    if (k != "(" && !IsOperatorChar(k) && (OperatorStack.size() > 1 || i + 1 != length)) {
        const std::string keyword = PopOperator();
        const std::string group = PopOperand();
        OperandStack.push_back(keyword + group);
    }
}

void TMyTree::CombineAfterScan() {
    std::string o = OperatorStack.back();
    TRebuilt r(PopOperand());
    // The last operator is still on the stack when the loop starts, so it is compared with itself
    // first. The loop stops at one operator: for "a+b-c" it joins "b-c" and leaves "+".
    while (OperatorStack.size() > 1 && PriorityOf(o) >= PriorityOf(OperatorStack.back())) {
        o = PopOperator();
        r.Prepend(o);
        r.Prepend(PopOperand());
    }
    OperandStack.push_back(r.Text());
}

void TMyTree::OrderOperands() {
    if (OperatorStack.empty()) return;
    if (OperatorStack.back() == "^" && !OperandStack.empty()) {
        // The exponent is the last operand only until the reversal below, so its parentheses have
        // to be stripped first.
        std::string& exponent = OperandStack.back();
        if (IsGroup(exponent) && !ContainsKeywordChar(exponent)) exponent = exponent.substr(1, exponent.size() - 2);
    }
    std::reverse(OperandStack.begin(), OperandStack.end());
}

std::size_t TMyTree::SkipRawGroup(const std::string& text, std::size_t open) const {
    int depth = 1;
    for (std::size_t j = open + 1; j < text.size(); ++j) {
        if (text[j] == '(') ++depth;
        else if (text[j] == ')' && --depth == 0) return j;
    }
    throw MyError(BracketsMessage());
}

// Rewrites brace markup into an ordinary call: "x{{i}" becomes "Low(x,i)", and "F{a}(b)" becomes
// "F(a,b)".
void TMyTree::ExpandBraces(std::string& text, std::size_t& i, std::string& token) const {
    const std::size_t start = i - token.size();
    std::string replacement;
    std::size_t end;
    if (i + 1 < text.size() && text[i + 1] == '{') {
        const std::size_t close = text.find('}', i + 2);
        if (close == std::string::npos) throw MyError(BracketsMessage());
        replacement = "Low(" + token + "," + text.substr(i + 2, close - i - 2) + ")";
        end = close + 1;
    } else {
        const std::size_t close = text.find('}', i + 1);
        if (close == std::string::npos || close + 1 >= text.size()) throw MyError(BracketsMessage());
        const std::size_t groupEnd = SkipRawGroup(text, close + 1);
        replacement = token + "(" + text.substr(i + 1, close - i - 1) + "," +
                      text.substr(close + 2, groupEnd - close - 2) + ")";
        end = groupEnd + 1;
    }
    text.replace(start, end - start, replacement);
    token.clear();
    // Back to where the name began, so the scanner reads the rewritten call from its first
    // character.
    i = start;
}

} // namespace formula
