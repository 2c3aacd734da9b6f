#pragma once
#include "calc/mitlist.h"
#include "calc/operators.h"
#include "calc/varbase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TAFunBase;
class TDbLog;
class TDnDLog;
class TSolvRuleBase;

// The expression calculator: a two-stack operator-precedence evaluator over
// the raw characters of a CP1251 text, in a symbolic or a numeric mode.
// Every failure leaves the two operations as a TError carrying exactly one of
// "Деление на ноль.", "Неправильный аргумент.", "Задача решена неверно." or
// "Синтаксическая ошибка.". One calculator serves any number of evaluations in
// sequence; it is not shared between threads.
class TNewCalc {
public:
    TNewCalc();
    ~TNewCalc();
    TNewCalc(const TNewCalc&) = delete;
    TNewCalc& operator=(const TNewCalc&) = delete;

    // Exact symbolic simplification; the empty text for an empty input.
    std::string EvaluateSymbolic(const std::string& text);
    // The number text of the expression after the substitution rules
    // ("pattern=replacement") have been applied in order.
    std::string EvaluateNumeric(const std::string& text, const std::vector<std::string>& rules = {});

    // Brackets, function arguments and logarithm bases nest at most this
    // deep; deeper is a syntax error.
    static constexpr int kMaxNesting = 50;
    // Longer symbolic inputs are a syntax error: symbolic texts grow with
    // every operation, so their cost grows with the square of the length.
    static constexpr std::size_t kMaxSymbolicLength = 20000;

private:
    using TValue = std::unique_ptr<TVarBase>;

    std::string Symbolic(std::string text);
    std::string Numeric(std::string text, const std::vector<std::string>& rules);
    std::string ResultText(const TVarBase& value);
    void ApplyBracketRules(std::string& text) const;

    TValue Evaluate(std::string text);
    void Scan(const std::string& text);
    void PushOperator(char symbol);
    void ReadNumber(const std::string& text, std::size_t& pos);
    void ReadName(const std::string& text, std::size_t& pos);
    void ReadLogBase(const std::string& text, std::size_t& pos);
    void CallFunction(const std::string& name, const std::string& text, std::size_t& pos);
    void Reduce();
    TValue NewValue() const;

    void ApplyBinary(void (TVarBase::*operation)(const TOperands&));
    void AddAction();
    void SubtractAction();
    void MultiplyAction();
    void DivideAction();
    void PowerAction();
    void NegateAction();

    void TraceStacks() const;

    TMitList<TValue> Values_;
    TMitList<const TOperatorEntry*> Operators_;
    TOperators OperatorTable_;
    TCombinationTable Combinations_;
    std::vector<std::unique_ptr<TSolvRuleBase>> Rules_;
    std::vector<std::unique_ptr<TAFunBase>> SymbolicFunctions_;
    std::vector<std::unique_ptr<TAFunBase>> NumericFunctions_;
    TDbLog* NumericLog_ = nullptr;
    TDnDLog* SymbolicLog_ = nullptr;
    std::string Digits_ = "0123456789";
    std::string Letters_ = "abcdefghijklmnopqrstuvwxyz";
    std::int32_t Final_ = 0;
    std::uint8_t Mode_ = 0; // 0 symbolic, 1 numeric
    int Depth_ = 0;
};
