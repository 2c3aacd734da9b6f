#pragma once
#include "calc/afunbase.h"

#include <memory>
#include <vector>

class TDbLog;
class TDnDLog;

using TFunctionList = std::vector<std::unique_ptr<TAFunBase>>;

// The 21 functions of each mode in their order; the entry "log" is also
// handed out so that its base can be set.
TFunctionList NumericFunctionList(TDbLog*& log);
TFunctionList SymbolicFunctionList(TDnDLog*& log);
