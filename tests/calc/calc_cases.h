#pragma once
#include "calc/newcalc.h"
#include "platform/error.h"
#include "platform/text.h"

#include <string>
#include <vector>

// A case: the input (UTF-8), the rules and the expected result text or
// message (UTF-8).
struct TCalcCase {
    std::string Input;
    std::string Expected;
    std::vector<std::string> Rules = {};
};

inline std::ostream& operator<<(std::ostream& out, const TCalcCase& c) { return out << '"' << c.Input << '"'; }

// The result text, or the message of the error, as UTF-8.
template <class TEvaluate>
std::string Outcome(TEvaluate evaluate) {
    try {
        return platform::ToUtf8(evaluate());
    } catch (const TError& e) {
        return platform::ToUtf8(e.Message());
    }
}

inline std::string Numeric(TNewCalc& calc, const TCalcCase& c) {
    std::vector<std::string> rules;
    for (const auto& r : c.Rules) rules.push_back(platform::Cp(r));
    return Outcome([&] { return calc.EvaluateNumeric(platform::Cp(c.Input), rules); });
}

inline std::string Symbolic(TNewCalc& calc, const std::string& input) {
    return Outcome([&] { return calc.EvaluateSymbolic(platform::Cp(input)); });
}

inline const std::string kZero = "Деление на ноль.";
inline const std::string kArgument = "Неправильный аргумент.";
inline const std::string kWrong = "Задача решена неверно.";
inline const std::string kSyntax = "Синтаксическая ошибка.";
