/*
 * Raises calculator failures by code and maps each code to the message the user sees, with the
 * syntax error as the fallback.
 */
#include "calc/calcfailure.h"

#include "platform/text.h"

void CalcFail(const char* code) { throw TCalcFailure{code}; }

const std::string& FailureMessage(const std::string& code) {
    // Static storage keeps the returned reference valid after the call.
    static const std::string kZero = platform::Cp("Деление на ноль.");
    static const std::string kArgument = platform::Cp("Неправильный аргумент.");
    static const std::string kWrong = platform::Cp("Задача решена неверно.");
    static const std::string kSyntax = platform::Cp("Синтаксическая ошибка.");
    if (code == "EZeroDivide" || code == "EDivByZero") return kZero;
    if (code == "EInvalidOp") return kArgument;
    if (code == "zrn") return kWrong;
    return kSyntax;
}
