#pragma once
#include "calc/varbase.h"

#include <string>
#include <utility>

// A calculator function of one mode, found by its name in lower case. The
// caller hands it the argument, lets it compute and takes the result into a
// fresh value of the same mode.
class TAFunBase {
public:
    explicit TAFunBase(std::string name) : Name_(std::move(name)) {}
    virtual ~TAFunBase() = default;
    const std::string& Name() const { return Name_; }

    // Both fail with "TNCT8" when the value is of the other mode.
    virtual void DeliverResult(TVarBase& result) const = 0;
    virtual void TakeArgument(TVarBase& argument) = 0;
    virtual void Compute() = 0;

private:
    std::string Name_;
};
