#pragma once
#include <string_view>

// The diagnostic channel: off unless switched on; what it prints never
// changes a result.
namespace platform {

void SetDebugOutput(bool on);
bool DebugOutputOn();
void DebugOut(std::string_view cp1251Line);

} // namespace platform
