#pragma once
#include "grammar/engine.h"
#include "grammar/source.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "test_keys.h"

#include <functional>
#include <string>

// A grammar written as in content/ (UTF-8, LF) as the engine reads it.
inline std::string Grammar(const std::string& utf8) { return SourceToPlain(utf8); }

// The message of the TError the action throws, as UTF-8.
inline std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const TError& e) {
        return platform::ToUtf8(e.Message());
    }
    return "no error";
}

inline std::string Utf8(const std::string& cp1251) { return platform::ToUtf8(cp1251); }
