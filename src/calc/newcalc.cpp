#include "calc/newcalc.h"

#include "platform/error.h"
#include "platform/text.h"

TNewCalc::TNewCalc() = default;
TNewCalc::~TNewCalc() = default;

std::string TNewCalc::EvaluateSymbolic(const std::string& text) {
    if (text.empty()) return {};
    throw TError(platform::Cp("Синтаксическая ошибка."));
}

std::string TNewCalc::EvaluateNumeric(const std::string&, const std::vector<std::string>&) {
    throw TError(platform::Cp("Синтаксическая ошибка."));
}
