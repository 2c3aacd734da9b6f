#pragma once
#include <string>

// The integer of a decimal text, an optional sign and digits; anything else
// raises "'<text>' is not a valid integer value", quoting a short excerpt.
int ToInteger(const std::string& text);
