#pragma once
#include "grammar/engine.h"
#include "grammar/source.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/test_support.h"
#include "platform/text.h"
#include "test_keys.h"

#include <string>

using platform::MessageOf;

// A grammar written as in content/ (UTF-8, LF) as the engine reads it.
inline std::string Grammar(const std::string& utf8) { return SourceToPlain(utf8); }

inline std::string Utf8(const std::string& cp1251) { return platform::ToUtf8(cp1251); }
