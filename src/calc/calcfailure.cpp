/*
 * Maps the failure codes thrown through CalcFail to fixed texts, each built on first use and kept,
 * so the returned references stay valid.
 */
#include "calc/calcfailure.h"

#include "platform/text.h"

void CalcFail(const char* code) { throw TCalcFailure{code}; }

const std::string& DivisionByZeroMessage() {
    static const std::string message = platform::Cp("Деление на ноль.");
    return message;
}

const std::string& BadArgumentMessage() {
    static const std::string message = platform::Cp("Неправильный аргумент.");
    return message;
}

const std::string& WrongSolutionMessage() {
    static const std::string message = platform::Cp("Задача решена неверно.");
    return message;
}

const std::string& SyntaxErrorMessage() {
    static const std::string message = platform::Cp("Синтаксическая ошибка.");
    return message;
}

const std::string& FailureMessage(const std::string& code) {
    // Symbolic code throws EZeroDivide for 0^-1 and EDivByZero for 5/0.
    if (code == "EZeroDivide" || code == "EDivByZero") return DivisionByZeroMessage();
    // In symbolic division, 0/0 lands here, not above.
    if (code == "EInvalidOp") return BadArgumentMessage();
    if (code == "zrn") return WrongSolutionMessage();
    // Also reached by 0^0, which symbolic Power fails with TNCT5.
    return SyntaxErrorMessage();
}
