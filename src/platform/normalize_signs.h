#pragma once
#include <string>

// The normal form of answer sections and formula markup alike: drops spaces outside double quotes and folds sign pairs: "+-" and "-+" to
// "-", "<>" and code 20 to the not-equal sign (code 254), "--" to "+" or,
// between two opening parentheses, to nothing.
void NormalizeSigns(std::string& text);
