#include "calc/functionlists.h"

#include "calc/dbfunctions.h"
#include "calc/dnfunctions.h"
#include "platform/text.h"

namespace {

template <class TFunction>
TFunction* AddFunction(TFunctionList& list, const std::string& name) {
    auto function = std::make_unique<TFunction>(name);
    TFunction* raw = function.get();
    list.push_back(std::move(function));
    return raw;
}

} // namespace

TFunctionList NumericFunctionList(TDbLog*& log) {
    TFunctionList list;
    AddFunction<TDbSqr>(list, "sqrt");
    AddFunction<TDbSqr>(list, platform::Cp("ы"));
    AddFunction<TDbLg>(list, "lg");
    AddFunction<TDbSin>(list, "sin");
    AddFunction<TDbCos>(list, "cos");
    AddFunction<TDbAbs>(list, "abs");
    AddFunction<TDbExp>(list, "exp");
    AddFunction<TDbLn>(list, "ln");
    AddFunction<TDbTan>(list, "tan");
    AddFunction<TDbTan>(list, "tg");
    AddFunction<TDbCtg>(list, "ctg");
    AddFunction<TDbArcSin>(list, "asin");
    AddFunction<TDbArcCos>(list, "acos");
    AddFunction<TDbArcTan>(list, "atan");
    AddFunction<TDbArcTan>(list, "arctg");
    AddFunction<TDbArcCtg>(list, "arcctg");
    AddFunction<TDbArcSin>(list, "arcsin");
    AddFunction<TDbArcCos>(list, "arccos");
    AddFunction<TDbSec>(list, "sec");
    AddFunction<TDbCosec>(list, "cosec");
    log = AddFunction<TDbLog>(list, "log");
    return list;
}

TFunctionList SymbolicFunctionList(TDnDLog*& log) {
    TFunctionList list;
    AddFunction<TDnSqr>(list, "sqrt");
    AddFunction<TDnSqr>(list, platform::Cp("ы"));
    AddFunction<TDnLog>(list, "lg");
    AddFunction<TDnSin>(list, "sin");
    AddFunction<TDnCos>(list, "cos");
    AddFunction<TDnAbs>(list, "abs");
    for (const char* name : {"exp", "ln", "tan", "tg", "ctg", "cosec", "sec", "asin", "acos", "atan", "arcsin",
                             "arccos", "arctg", "arcctg"})
        AddFunction<TDnExp>(list, name);
    log = AddFunction<TDnDLog>(list, "log");
    return list;
}
