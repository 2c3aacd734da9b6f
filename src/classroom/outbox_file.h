#pragma once
#include "classroom/class_verdict.h"

#include <string>
#include <vector>

// The outbox file: the verdicts not yet acknowledged by the class, oldest
// first, one line each with tab-separated fields.
std::string EncodeOutbox(const std::vector<TClassVerdict>& verdicts);
// Throws TError on a text that is no outbox or holds a damaged line.
std::vector<TClassVerdict> DecodeOutbox(const std::string& text);
