#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "classroom/class_verdict_record.h"

// The bodies of the API, each checked strictly: a body that does not parse,
// misses a field, carries an unknown one or a string beyond its bound is
// refused whole with the Russian reason.
struct TRequestError {
    int Status = 400;
    std::string Message;
};

template <class T>
using TParsed = std::variant<T, TRequestError>;

struct TJoinBody {
    std::string ClassCode;
    std::string Name;
};

inline constexpr std::size_t kMaxBodyBytes = 1 << 20;
inline constexpr std::size_t kMaxVerdictsPerPost = 1000;

TParsed<TJoinBody> ParseJoinBody(const std::string& body);
TParsed<std::vector<TVerdictRecord>> ParseVerdictsBody(const std::string& body);
TParsed<std::string> ParsePasswordBody(const std::string& body);
TParsed<std::string> ParseClassNameBody(const std::string& body);

// "2027-01-03T05:32:51Z" with optional fractions of a second.
bool IsUtcTimestamp(const std::string& text);
// "2027-01-03".
bool IsDate(const std::string& text);
