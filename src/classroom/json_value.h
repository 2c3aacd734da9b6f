#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A JSON value as posted to the classroom server. Parsing is strict: one
// value, no duplicate keys, valid UTF-8, bounded depth and string length.
class TJsonValue {
public:
    enum class EType { Null, Bool, Number, String, Array, Object };
    using TMember = std::pair<std::string, TJsonValue>;

    TJsonValue() = default;
    static TJsonValue Bool(bool value);
    static TJsonValue Number(double value);
    static TJsonValue String(std::string value);
    static TJsonValue Array(std::vector<TJsonValue> items);
    static TJsonValue Object(std::vector<TMember> members);

    EType Type() const { return Type_; }
    bool IsNull() const { return Type_ == EType::Null; }
    bool AsBool() const { return Bool_; }
    double AsNumber() const { return Number_; }
    const std::string& AsString() const { return String_; }
    const std::vector<TJsonValue>& Items() const { return Items_; }
    const std::vector<TMember>& Members() const { return Members_; }
    // The member named key of an object, or null when absent.
    const TJsonValue* Find(std::string_view key) const;

private:
    EType Type_ = EType::Null;
    bool Bool_ = false;
    double Number_ = 0;
    std::string String_;
    std::vector<TJsonValue> Items_;
    std::vector<TMember> Members_;
};

struct TJsonLimits {
    std::size_t MaxDepth = 16;
    std::size_t MaxString = 4096;   // bytes of one string after unescaping
    std::size_t MaxItems = 100000;  // values in the whole document
};

// The value of text, or nothing when text is not one strict JSON value.
std::optional<TJsonValue> ParseJson(std::string_view text, const TJsonLimits& limits = {});

// text as a JSON string literal, quotes included; text is UTF-8.
std::string JsonQuoted(std::string_view text);
// An integer as JSON; doubles never reach the answers.
inline std::string JsonNumber(std::int64_t value) { return std::to_string(value); }
