/*
 * Builds the two tables of function objects, numeric and symbolic, that the calculator searches by
 * name. The returned list owns the objects; the log pointer handed out beside it only refers to
 * one of them and must not outlive the list.
 */
#include "calc/functionlists.h"

#include "calc/dbfunctions.h"
#include "calc/dnfunctions.h"
#include "platform/text.h"

#include <initializer_list>
#include <string>

namespace {

// Adds one function object per name (aliases of one function); returns the
// last one added.
template <class TFunction>
TFunction* AddFunction(TFunctionList& list, std::initializer_list<std::string> names) {
    TFunction* last = nullptr;
    for (const std::string& name : names) {
        auto function = std::make_unique<TFunction>(name);
        // Taken before the move empties the unique_ptr. The object keeps its address when the
        // vector grows or is moved, so the pointer stays good while the list holds the entry.
        last = function.get();
        list.push_back(std::move(function));
    }
    return last;
}

} // namespace

TFunctionList NumericFunctionList(TDbLog*& log) {
    TFunctionList list;
    AddFunction<TDbSqr>(list, {"sqrt", platform::Cp("ы")});
    AddFunction<TDbLg>(list, {"lg"});
    AddFunction<TDbSin>(list, {"sin"});
    AddFunction<TDbCos>(list, {"cos"});
    AddFunction<TDbAbs>(list, {"abs"});
    AddFunction<TDbExp>(list, {"exp"});
    AddFunction<TDbLn>(list, {"ln"});
    AddFunction<TDbTan>(list, {"tan", "tg"});
    AddFunction<TDbCtg>(list, {"ctg"});
    AddFunction<TDbArcSin>(list, {"asin"});
    AddFunction<TDbArcCos>(list, {"acos"});
    AddFunction<TDbArcTan>(list, {"atan", "arctg"});
    AddFunction<TDbArcCtg>(list, {"arcctg"});
    // Same class as "asin" above, but a separate object with its own name.
    AddFunction<TDbArcSin>(list, {"arcsin"});
    AddFunction<TDbArcCos>(list, {"arccos"});
    AddFunction<TDbSec>(list, {"sec"});
    AddFunction<TDbCosec>(list, {"cosec"});
    log = AddFunction<TDbLog>(list, {"log"});
    return list;
}

TFunctionList SymbolicFunctionList(TDnDLog*& log) {
    TFunctionList list;
    AddFunction<TDnSqr>(list, {"sqrt", platform::Cp("ы")});
    AddFunction<TDnLog>(list, {"lg"});
    AddFunction<TDnSin>(list, {"sin"});
    AddFunction<TDnCos>(list, {"cos"});
    AddFunction<TDnAbs>(list, {"abs"});
    // One class serves all these names; the name passed to the constructor is what tells the
    // objects apart.
    AddFunction<TDnExp>(list, {"exp", "ln", "tan", "tg", "ctg", "cosec", "sec", "asin", "acos", "atan", "arcsin",
                               "arccos", "arctg", "arcctg"});
    log = AddFunction<TDnDLog>(list, {"log"});
    return list;
}
