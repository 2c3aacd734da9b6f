/*
 * Writes CP1251 lines to stderr as UTF-8 while the atomic switch is on; when it is off, a call
 * returns before converting anything.
 */
#include "platform/debug.h"

#include "platform/text.h"

#include <atomic>
#include <cstdio>

namespace platform {
namespace {
std::atomic<bool> debugOn{false};
}

void SetDebugOutput(bool on) { debugOn = on; }
bool DebugOutputOn() { return debugOn; }

void DebugOut(std::string_view cp1251Line) {
    if (!debugOn) return;
    const std::string line = ToUtf8(cp1251Line);
    std::fprintf(stderr, "[debug] %s\n", line.c_str());
}

} // namespace platform
