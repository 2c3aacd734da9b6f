#pragma once
#include "grammar/answers.h"

#include <string>

// A CP1251 text as a JSON string literal (UTF-8, quoted and escaped).
std::string JsonString(const std::string& cp1251);

// The answer records as a JSON array of {"text", "value"} objects.
std::string JsonAnswerList(const std::vector<TAnswer>& answers);
