#pragma once
#include <string>

// An internal failure of the calculator, identified by its code ("TNCT5",
// "EInvalidOp", "zrn", ...). It never leaves TNewCalc: the public operations
// turn it into one of the four user messages.
struct TCalcFailure {
    std::string Code;
};

[[noreturn]] void CalcFail(const char* code);

// The user message for a failure code; unknown codes are syntax errors.
const std::string& FailureMessage(const std::string& code);

// The four user messages, for the callers that decide by them.
const std::string& DivisionByZeroMessage(); // "Деление на ноль."
const std::string& BadArgumentMessage();    // "Неправильный аргумент."
const std::string& WrongSolutionMessage();  // "Задача решена неверно."
const std::string& SyntaxErrorMessage();    // "Синтаксическая ошибка."
