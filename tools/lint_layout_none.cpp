#include "tools/lint_layout.h"

// A build without the windows has no fonts to lay texts out with.
struct TLintLayout::TImpl {};

TLintLayout::TLintLayout(const std::string&) {}
TLintLayout::~TLintLayout() = default;

bool TLintLayout::Available() const { return false; }

std::vector<std::string> TLintLayout::Faults(const std::string&) { return {}; }
