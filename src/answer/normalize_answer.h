#pragma once
#include <string>

// Brings a typed answer or an expected value to the form the check compares:
// "PI" becomes the pi character, "," the decimal point, an en dash a minus,
// spaces go, and the fraction markers #<a/b># (decimal, three digits cut) and
// *<a/b>* (integer part) become numbers.
std::string NormalizeAnswerText(std::string text);

// A word answer (every edition but mathematics) as it is compared: without
// letter case, with ё as е, without spaces around it or a final full stop,
// and with a hyphen for any dash inside a hyphenated word.
std::string FoldWordAnswer(std::string text);
