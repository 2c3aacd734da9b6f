/*
 * Declares the numeric functions as classes that join the named function interface to a number of
 * their own. The shared base moves that number in and out, so a concrete function adds little more
 * than its Compute.
 */
#pragma once
#include "calc/afunbase.h"
#include "calc/double.h"

// The numeric functions; angles are in radians. Each works on its own number.
class TDbFunction : public TAFunBase, public TDoubleBase {
public:
    using TAFunBase::TAFunBase;
    ~TDbFunction() override;
    void DeliverResult(TVarBase& result) const override;
    void TakeArgument(TVarBase& argument) override;
};

// The inherited constructor takes the function's name; the closing semicolon comes from the place
// of use.
#define ORBELIN_DB_FUNCTION(Name)            \
    class Name : public TDbFunction {        \
    public:                                  \
        using TDbFunction::TDbFunction;      \
        void Compute() override;             \
    }

ORBELIN_DB_FUNCTION(TDbSqr);
ORBELIN_DB_FUNCTION(TDbLg);
ORBELIN_DB_FUNCTION(TDbSin);
ORBELIN_DB_FUNCTION(TDbCos);
ORBELIN_DB_FUNCTION(TDbAbs);
ORBELIN_DB_FUNCTION(TDbExp);
ORBELIN_DB_FUNCTION(TDbLn);
ORBELIN_DB_FUNCTION(TDbTan);
ORBELIN_DB_FUNCTION(TDbCtg);
ORBELIN_DB_FUNCTION(TDbArcSin);
ORBELIN_DB_FUNCTION(TDbArcCos);
ORBELIN_DB_FUNCTION(TDbArcTan);
ORBELIN_DB_FUNCTION(TDbArcCtg);
ORBELIN_DB_FUNCTION(TDbSec);
ORBELIN_DB_FUNCTION(TDbCosec);

#undef ORBELIN_DB_FUNCTION

// The logarithm to the base read from log{base}.
class TDbLog : public TDbFunction {
public:
    using TDbFunction::TDbFunction;
    void Compute() override;
    // Must be set before Compute, which otherwise works to base 10.
    double Base = 10;
};
