/*
 * Evaluates a text expression with a value stack and an operator stack. Symbolic and Numeric first
 * clean the text (substitutions in numeric mode, spaces, redundant brackets) and set Mode_, which
 * decides the value class and the function list. Evaluate then marks unary minus, lets Scan push
 * values and operators, and reduces what is left. Brackets, function arguments and symbolic
 * logarithm bases call Evaluate again with fresh stacks, while a numeric base goes through
 * Numeric. Failures travel as codes up to ReportingFailures, which turns them into messages.
 */
#include "calc/newcalc.h"

#include "calc/calcfailure.h"
#include "calc/damn.h"
#include "calc/dbfunctions.h"
#include "calc/dnfunctions.h"
#include "calc/double.h"
#include "calc/functionlists.h"
#include "calc/numbertext.h"
#include "calc/solvrule.h"
#include "calc/substitution.h"
#include "platform/debug.h"
#include "platform/error.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <numbers>

namespace {

constexpr std::uint8_t kSymbolic = 0;
constexpr std::uint8_t kNumeric = 1;
// Index of the 'e' entry in OperatorTable_, so it depends on the order of the Add calls in the
// constructor: an operator inserted before 'e' moves it.
constexpr std::size_t kEndMarker = 6;

void Trace(std::string_view line) { platform::DebugOut(line); }

// A value without a text (not a finite number) must not fail the evaluation
// only because the trace is on.
void TraceValue(const std::string& prefix, const TVarBase& value) {
    // Checked first so that Text(), which can be long in symbolic mode, is not built for nothing.
    if (!platform::DebugOutputOn()) return;
    try {
        Trace(prefix + value.Text());
    } catch (const TCalcFailure&) {
        Trace(prefix + "?");
    }
}

void RemoveSpaces(std::string& text) { text.erase(std::remove(text.begin(), text.end(), ' '), text.end()); }

// Brackets and logarithm bases open a nested evaluation; refusing deep texts
// up front keeps the cost of a long text linear.
void CheckNesting(const std::string& text) {
    int depth = 0;
    for (const char c : text) {
        if ((c == '(' || c == '{') && ++depth > TNewCalc::kMaxNesting) CalcFail("depth");
        if (c == ')' || c == '}') --depth;
    }
}

// open must be the index of a '('. In "(a+(b))*c" with open 0 the depth goes 1, 2, 1, 0 and the
// result is 6.
std::size_t MatchingClose(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        else if (text[i] == ')' && --depth == 0) return i;
    }
    CalcFail("TNCT5");
}

// π as a word: the character 252 becomes its number, always with a '.'
// (so the same text whatever the separator).
const std::string& PiRule() {
    static const std::string rule = [] {
        std::string number = NumberText(std::numbers::pi);
        // NumberText writes the system's separator, but TDouble::ReadNumber accepts only '.' as
        // the start of a fraction.
        std::replace(number.begin(), number.end(), ',', '.');
        return platform::Cp("ь") + "=" + number;
    }();
    return rule;
}

// A result text read back as a number, whatever the decimal separator.
double NumberFromText(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    double number = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed, so a number followed by other characters fails instead of
    // being cut short.
    if (ec != std::errc() || ptr != text.data() + text.size()) CalcFail("number");
    return number;
}

// The markup's empty set and infinity stand for fixed numbers.
bool SpecialCharacterResult(const std::string& text, std::string& result) {
    static const char kEmptySet = platform::Cp("щ")[0];
    static const char kInfinity = platform::Cp("ж")[0];
    if (text.find(kEmptySet) != std::string::npos) {
        if (text.size() != 1) CalcFail("TNCT7");
        result = NumberText(34.98);
        return true;
    }
    if (text.find(kInfinity) == std::string::npos) return false;
    if (text.size() == 1) {
        result = NumberText(86.79);
        return true;
    }
    // The text is known to contain the infinity character, so two characters starting with a sign
    // can only be that sign and the infinity. "5ж" fails here.
    if (text.size() > 2 || (text[0] != '+' && text[0] != '-')) CalcFail("TNCT7");
    result = NumberText(text[0] == '-' ? -86.79 : 86.79);
    return true;
}

// Counts the nesting of evaluations; too deep is a syntax error.
class TDepthGuard {
public:
    explicit TDepthGuard(int& depth) : Depth_(depth) {
        // The outermost Evaluate counts as one level, hence the + 1. CheckNesting sees one text at
        // a time, while this count also runs on through the numeric logarithm bases, which are
        // checked as texts of their own.
        if (++Depth_ > TNewCalc::kMaxNesting + 1) {
            // A constructor that throws gets no destructor call, so the count must be taken back
            // by hand.
            --Depth_;
            CalcFail("depth");
        }
    }
    ~TDepthGuard() { --Depth_; }
    TDepthGuard(const TDepthGuard&) = delete;
    TDepthGuard& operator=(const TDepthGuard&) = delete;

private:
    int& Depth_;
};

// Runs a public operation: whatever fails inside leaves as one of the four messages.
template <class TOperation>
std::string ReportingFailures(TOperation operation) {
    // Nested work calls Numeric or Evaluate directly and not the public operations, so an inner
    // failure arrives here with its code intact and is converted once.
    try {
        return operation();
    } catch (const TCalcFailure& failure) {
        Trace("catch!");
        throw TError(FailureMessage(failure.Code));
    } catch (...) {
        Trace("catch!");
        throw TError(FailureMessage({}));
    }
}

TAFunBase* FindFunction(const std::vector<std::unique_ptr<TAFunBase>>& list, const std::string& name) {
    // The comparison is exact and ReadName passes a lower-case name, so names have to be
    // registered in lower case.
    for (const auto& f : list)
        if (f->Name() == name) return f.get();
    return nullptr;
}

} // namespace

TNewCalc::TNewCalc()
    : Combinations_{{{1, true, true, true, true, false},
                     {2, true, true, false, false, false},
                     {1, true, true, true, true, true},
                     {3, false, false, true, true, true},
                     {4, false, false, false, false, false},
                     {3, false, false, false, true, true},
                     {1, false, true, true, true, false},
                     {2, false, true, false, false, false},
                     {1, false, true, false, true, false}}} {
    OperatorTable_.Add({'+', 1, &TNewCalc::AddAction});
    OperatorTable_.Add({'-', 1, &TNewCalc::SubtractAction});
    OperatorTable_.Add({'*', 3, &TNewCalc::MultiplyAction});
    OperatorTable_.Add({'/', 3, &TNewCalc::DivideAction});
    OperatorTable_.Add({'^', 4, &TNewCalc::PowerAction});
    // Negation has the highest priority, so it is applied before a power that follows: -2^2 is
    // (-2)^2 = 4.
    OperatorTable_.Add({'|', 5, &TNewCalc::NegateAction});
    OperatorTable_.Add({'e', 0, nullptr});
    // ApplyBracketRules starts from the back, so the outer-bracket rule added last is tried first.
    Rules_.push_back(std::make_unique<TSolvRule3>("+-/*()^"));
    Rules_.push_back(std::make_unique<TSolvRule2>());
    // The lists own the functions; the two log pointers refer to entries inside them and are used
    // to set the base.
    SymbolicFunctions_ = SymbolicFunctionList(SymbolicLog_);
    NumericFunctions_ = NumericFunctionList(NumericLog_);
}

TNewCalc::~TNewCalc() = default;

std::string TNewCalc::EvaluateSymbolic(const std::string& text) {
    return ReportingFailures([&] { return Symbolic(text); });
}

std::string TNewCalc::EvaluateNumeric(const std::string& text, const std::vector<std::string>& rules) {
    return ReportingFailures([&] { return Numeric(text, rules); });
}

std::string TNewCalc::Symbolic(std::string text) {
    Final_ = 0; // an interrupted closing reduction leaves it set
    if (text.empty()) return {};
    if (text.size() > kMaxSymbolicLength) CalcFail("length");
    RemoveSpaces(text);
    CheckNesting(text);
    // A text of spaces only passes the empty test above, is empty by now and fails in this call.
    ApplyBracketRules(text);
    Mode_ = kSymbolic;
    if (text.find('.') != std::string::npos) CalcFail("TNCT5");
    return ResultText(*Evaluate(text));
}

std::string TNewCalc::Numeric(std::string text, const std::vector<std::string>& rules) {
    Final_ = 0;
    ApplySubstitution(text, PiRule());
    // Copied because its spaces are removed. Each rule works on the text left by the one before,
    // so a later rule also sees what an earlier one inserted.
    for (std::string rule : rules) {
        RemoveSpaces(rule);
        ApplySubstitution(text, rule);
    }
    if (text.empty()) CalcFail("Пустая строка на входе");
    RemoveSpaces(text);
    CheckNesting(text);
    ApplyBracketRules(text);
    std::string special;
    // Comes after the bracket rules, so a bracketed special character such as "(щ)" is recognised
    // too.
    if (SpecialCharacterResult(text, special)) return special;
    Mode_ = kNumeric;
    return ResultText(*Evaluate(text));
}

std::string TNewCalc::ResultText(const TVarBase& value) {
    std::string text = value.Text();
    // ApplyBracketRules fails on an empty text, while an empty result is allowed to pass.
    if (!text.empty()) ApplyBracketRules(text);
    return text;
}

// The rules are tried from the last to the first, starting over after every change.
void TNewCalc::ApplyBracketRules(std::string& text) const {
    for (std::size_t r = Rules_.size(); r-- > 0;) {
        if (text.empty()) CalcFail("empty");
        // The loop's decrement turns this into the last index again. It ends because a rule
        // reports a change only after removing at least one pair. "()" becomes empty and fails at
        // the test above on the next round.
        if (Rules_[r]->Apply(text)) r = Rules_.size();
    }
}

TNewCalc::TValue TNewCalc::NewValue() const {
    if (Mode_ == kNumeric) return std::make_unique<TDouble>();
    return std::make_unique<TDamn>();
}

TNewCalc::TValue TNewCalc::Evaluate(std::string text) {
    TDepthGuard depth(Depth_);
    TMitList<TValue> callerValues;
    TMitList<const TOperatorEntry*> callerOperators;
    // The caller's half-finished stacks are set aside and this evaluation starts with empty ones.
    // TRestore swaps them back on return and on failure alike; leftovers of this level are then
    // destroyed with the locals.
    std::swap(Values_, callerValues);
    std::swap(Operators_, callerOperators);
    struct TRestore {
        TNewCalc& Calc;
        TMitList<TValue>& Values;
        TMitList<const TOperatorEntry*>& Operators;
        ~TRestore() {
            std::swap(Calc.Values_, Values);
            std::swap(Calc.Operators_, Operators);
        }
    } restore{*this, callerValues, callerOperators};

    // Must run before Scan, which would take every '-' for a subtraction. It also rejects an empty
    // text, as in "sin()".
    MarkUnaryMinus(text);
    Scan(text);
    // Reduce works on the entry below the top, so the marker is needed to bring the last real
    // operator into that place. For "2+3" the stack is '+', 'e'; for a lone "7" it is just 'e' and
    // there is nothing to reduce.
    Operators_.Push(&OperatorTable_.At(kEndMarker));
    Final_ = 1;
    if (!Operators_.HasFewerThanTwo()) {
        TraceStacks();
        Reduce();
    }
    TValue result = Values_.Pop();
    // Takes off the end marker, which Reduce leaves as the only entry.
    Operators_.Pop();
    Final_ = 0;
    if (!result) CalcFail("operands");
    TraceValue("", *result);
    return result;
}

void TNewCalc::Scan(const std::string& text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const char c = text[pos];
        if (c == '(') {
            const std::size_t close = MatchingClose(text, pos);
            // The bracket's content becomes a single value: "2*(3+4)" pushes 2, '*' and then 7.
            // The inner Evaluate has put this level's stacks back before the push.
            Values_.Push(Evaluate(text.substr(pos + 1, close - pos - 1)));
            pos = close + 1;
        } else if (IsOperatorChar(c)) {
            PushOperator(c);
            ++pos;
        } else if (platform::IsDigit(c)) {
            ReadNumber(text, pos);
        } else {
            ReadName(text, pos);
        }
    }
}

void TNewCalc::PushOperator(char symbol) {
    const auto index = OperatorTable_.Find(symbol);
    if (!index) CalcFail("operator");
    Operators_.Push(&OperatorTable_.At(*index));
    // An operator waits until the next one shows whether it may run. In 2*3+4 the '+' (1) is not
    // above '*' (3), so 6 is computed at once; in 2+3*4 the '+' stays. Equal priorities reduce
    // too, which makes 8-3-2 equal (8-3)-2 = 3.
    if (!Operators_.HasFewerThanTwo() && Operators_.Top()->Priority <= Operators_.Second()->Priority) Reduce();
}

void TNewCalc::ReadNumber(const std::string& text, std::size_t& pos) {
    TValue value = NewValue();
    value->ReadNumber(text, pos, Digits_);
    // There is no implied multiplication: "2x" fails.
    if (pos < text.size() && !IsOperatorChar(text[pos])) CalcFail("so");
    Values_.Push(std::move(value));
}

void TNewCalc::ReadName(const std::string& text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && !IsOperatorChar(text[pos])) ++pos;
    const std::string name = text.substr(start, pos - start);
    const std::string lower = platform::LowerCase(name);
    // The base stands between the name and the argument, as in log{2}(8), so it has to be read
    // before the test for '('.
    if (lower == "log") ReadLogBase(text, pos);
    if (pos < text.size() && text[pos] == '(') return CallFunction(lower, text, pos);
    if (Mode_ == kNumeric) {
        // Numeric mode has no variables. A name without an argument fails either way, and only the
        // code differs between a single Latin letter and anything else.
        const bool letter = name.size() == 1 && Letters_.find(lower[0]) != std::string::npos;
        CalcFail(letter ? "zrn" : "SO");
    }
    TValue value = NewValue();
    // Gets the name as written; the lower-case form serves only the function lookup and the letter
    // test.
    value->ReadName(name);
    TraceValue("function returns ", *value);
    Values_.Push(std::move(value));
}

void TNewCalc::ReadLogBase(const std::string& text, std::size_t& pos) {
    if (pos >= text.size() || text[pos] != '{') CalcFail("TNCT5");
    const std::size_t close = text.find('}', pos + 1);
    const std::string base = text.substr(pos + 1, close == std::string::npos ? std::string::npos : close - pos - 1);
    pos = close == std::string::npos ? text.size() : close + 1;
    if (Mode_ == kNumeric) {
        // No rules are passed because they were already applied to the whole text, base included.
        // The result comes back as text, so the base carries at most 15 significant digits.
        NumericLog_->Base = NumberFromText(Numeric(base, {}));
    } else {
        SymbolicLog_->Base = Evaluate(base)->Text();
    }
}

// A logarithm keeps the base read for this call even when its argument reads another.
void TNewCalc::CallFunction(const std::string& name, const std::string& text, std::size_t& pos) {
    TAFunBase* function = FindFunction(Mode_ == kNumeric ? NumericFunctions_ : SymbolicFunctions_, name);
    if (!function) CalcFail("TNCT0");
    Trace(name);
    // There is one log object per mode, so a log inside the argument overwrites the base. In
    // log{2}(log{3}(9)) the inner call sets 3, and 2 is put back before the outer Compute.
    const double numericBase = NumericLog_->Base;
    const std::string symbolicBase = SymbolicLog_->Base;
    const std::size_t close = MatchingClose(text, pos);
    // Evaluated before the function object is given anything: in sin(sin(1)) both calls use the
    // same object, and the inner one must be finished first.
    TValue argument = Evaluate(text.substr(pos + 1, close - pos - 1));
    pos = close + 1;
    NumericLog_->Base = numericBase;
    SymbolicLog_->Base = symbolicBase;
    function->TakeArgument(*argument);
    function->Compute();
    TValue result = NewValue();
    function->DeliverResult(*result);
    TraceValue("function returns ", *result);
    Values_.Push(std::move(result));
}

void TNewCalc::Reduce() {
    do {
        // The top is the operator just pushed, or the end marker, and has to stay. For 1+2*3-4 the
        // '-' first lets '*' run (6), then '+' (7), and remains alone. With Final_ set the loop
        // goes on until one entry is left, whatever the priorities.
        const TOperatorEntry* entry = Operators_.PopSecond();
        if (!entry || !entry->Action) CalcFail("operator");
        (this->*entry->Action)();
    } while (!Operators_.HasFewerThanTwo() &&
             (Final_ != 0 || Operators_.Top()->Priority <= Operators_.Second()->Priority));
}

void TNewCalc::ApplyBinary(void (TVarBase::*operation)(const TOperands&)) {
    // The right operand was pushed last and comes off first. For "2*" the only value lands in
    // right, left is null and the operation fails.
    const TValue right = Values_.Pop();
    const TValue left = Values_.Pop();
    if (!left || !right) CalcFail("operands");
    TValue result = NewValue();
    ((*result).*operation)(TOperands{left.get(), right.get(), &Combinations_});
    Values_.Push(std::move(result));
}

void TNewCalc::AddAction() { ApplyBinary(&TVarBase::Add); }
void TNewCalc::SubtractAction() { ApplyBinary(&TVarBase::Subtract); }
void TNewCalc::MultiplyAction() { ApplyBinary(&TVarBase::Multiply); }
void TNewCalc::DivideAction() { ApplyBinary(&TVarBase::Divide); }
void TNewCalc::PowerAction() { ApplyBinary(&TVarBase::Power); }

void TNewCalc::NegateAction() {
    TVarBase* top = Values_.Top();
    if (!top) CalcFail("operands");
    // Works in place: the value is its own operand and stays on the stack. There is no right
    // operand and no combination table, so a Negate must not use them.
    top->Negate(TOperands{top, nullptr, nullptr});
}

void TNewCalc::TraceStacks() const {
    if (!platform::DebugOutputOn()) return;
    Trace("OperatorStack");
    // Listed from the bottom of the stack to the top, as are the values below.
    for (const TOperatorEntry* entry : Operators_.Items()) Trace(std::string(1, entry->Symbol));
    Trace("DigitStack");
    for (const TValue& value : Values_.Items()) TraceValue("", *value);
}
