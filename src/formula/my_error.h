#pragma once
#include "platform/error.h"

namespace formula {

// The error of the parser and the layout objects; callers compare its text.
class MyError : public TError {
public:
    using TError::TError;
};

} // namespace formula
