#pragma once
#include <string>

// The text of a number as the calculator writes every number: at most 15
// significant digits, trailing zeros removed, the system's decimal
// separator; fixed notation for at most 15 integer digits and a magnitude of
// at least 0.00001, else a mantissa, 'E' and the shortest exponent.
// A non-finite number has no text: it fails as a syntax error.
std::string NumberText(double value);
