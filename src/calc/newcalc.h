#pragma once
#include <string>
#include <vector>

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
};
