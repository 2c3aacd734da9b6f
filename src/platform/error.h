#pragma once
#include <exception>
#include <string>

// The one error of the system: it carries its message text in CP1251, and
// several callers decide what to do by comparing that text.
class TError : public std::exception {
public:
    explicit TError(std::string message) : Message_(std::move(message)) {}
    const std::string& Message() const noexcept { return Message_; }
    const char* what() const noexcept override { return Message_.c_str(); }

private:
    std::string Message_;
};
