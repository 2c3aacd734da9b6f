#pragma once
#include <string>

// Brings a typed answer or an expected value to the form the check compares:
// "PI" becomes the pi character, "," the decimal point, spaces go, and the
// fraction markers #<a/b># (decimal, three digits cut) and *<a/b>* (integer
// part) become numbers.
std::string NormalizeAnswerText(std::string text);
