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
