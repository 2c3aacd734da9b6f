/*
 * Turns posted text into a tree of TJsonValue and quotes strings for the answers. ParseJson runs a
 * recursive descent parser over the text: Value looks at the next character and hands over to the
 * reader for that kind, and arrays and objects call Value again one level deeper. A position and a
 * count of values are shared by the whole run. A failure comes back as nullopt through every
 * level, so the caller gets either the complete tree or nothing.
 */
#include "classroom/json_value.h"

#include <charconv>
#include <cmath>

TJsonValue TJsonValue::Bool(bool value) {
    TJsonValue v;
    v.Type_ = EType::Bool;
    v.Bool_ = value;
    return v;
}

TJsonValue TJsonValue::Number(double value) {
    TJsonValue v;
    v.Type_ = EType::Number;
    v.Number_ = value;
    return v;
}

TJsonValue TJsonValue::String(std::string value) {
    TJsonValue v;
    v.Type_ = EType::String;
    v.String_ = std::move(value);
    return v;
}

TJsonValue TJsonValue::Array(std::vector<TJsonValue> items) {
    TJsonValue v;
    v.Type_ = EType::Array;
    v.Items_ = std::move(items);
    return v;
}

TJsonValue TJsonValue::Object(std::vector<TMember> members) {
    TJsonValue v;
    v.Type_ = EType::Object;
    v.Members_ = std::move(members);
    return v;
}

// Scans the members in order; a value that is not an object has none and gives null. The pointer
// leads into this value, so it must not outlive it.
const TJsonValue* TJsonValue::Find(std::string_view key) const {
    for (const auto& [name, value] : Members_)
        if (name == key)
            return &value;
    return nullptr;
}

namespace {

// Puts the top bits of cp in a lead byte and six bits in each byte after it. U+041F takes two
// bytes: 0xC0 | 0x10 is D0, and 0x80 | 0x1F is 9F. cp must not be a surrogate or exceed 0x10FFFF,
// which Escaped ensures.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Length of the well-formed UTF-8 sequence at s[0], or 0.
std::size_t Utf8Length(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto cont = [&](std::size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
    // Reads s[0] unchecked, so s must not be empty; StringBody has tested for the end of the text
    // before it calls.
    const unsigned c = b(0);
    if (c < 0x80)
        return 1;
    // C0 and C1 are left out because they could only begin an overlong form of an ASCII character.
    if (c >= 0xC2 && c <= 0xDF)
        return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2))
            return 0;
        if ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) > 0x9F))
            return 0;  // overlong or a surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
        // U+10FFFF, the last code point.
        if ((c == 0xF0 && b(1) < 0x90) || (c == 0xF4 && b(1) > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

// Each reader starts at Pos_ and leaves it just after what it took. Pos_ is not put back on
// failure, so a nullopt has to end the whole parse and no other reading may be tried.
class TParser {
public:
    TParser(std::string_view text, const TJsonLimits& limits) : Text_(text), Limits_(limits) {}

    std::optional<TJsonValue> Document() {
        auto value = Value(0);
        SkipSpace();
        // Anything but white space after the value refuses the text, so "1 2" gives nothing.
        if (!value || Pos_ != Text_.size())
            return std::nullopt;
        return value;
    }

private:
    std::string_view Text_;
    const TJsonLimits& Limits_;
    std::size_t Pos_ = 0;
    std::size_t Count_ = 0;

    bool AtEnd() const { return Pos_ >= Text_.size(); }
    char Peek() const { return Text_[Pos_]; }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++Pos_;
    }

    // substr shortens itself near the end of the text, so a cut word such as "tru" simply compares
    // unequal.
    bool Literal(std::string_view word) {
        if (Text_.substr(Pos_, word.size()) != word)
            return false;
        Pos_ += word.size();
        return true;
    }

    std::optional<TJsonValue> Value(std::size_t depth) {
        SkipSpace();
        // The depth test bounds the recursion, and with it the stack. The outermost value has
        // depth 0, so a MaxDepth of 16 lets 17 values nest. Arrays and objects count towards
        // MaxItems as well as what they hold; object keys do not.
        if (AtEnd() || depth > Limits_.MaxDepth || ++Count_ > Limits_.MaxItems)
            return std::nullopt;
        switch (Peek()) {
        case '{': return ObjectValue(depth);
        case '[': return ArrayValue(depth);
        case '"': {
            auto s = StringBody();
            if (!s)
                return std::nullopt;
            return TJsonValue::String(std::move(*s));
        }
        case 't': return Literal("true") ? std::optional(TJsonValue::Bool(true)) : std::nullopt;
        case 'f': return Literal("false") ? std::optional(TJsonValue::Bool(false)) : std::nullopt;
        case 'n': return Literal("null") ? std::optional(TJsonValue()) : std::nullopt;
        default: return NumberValue();
        }
    }

    std::optional<TJsonValue> ArrayValue(std::size_t depth) {
        ++Pos_;
        std::vector<TJsonValue> items;
        SkipSpace();
        if (!AtEnd() && Peek() == ']') {
            ++Pos_;
            return TJsonValue::Array(std::move(items));
        }
        for (;;) {
            // After a comma another value is required: in "[1,]" Value meets the bracket, passes
            // it to NumberValue and fails.
            auto item = Value(depth + 1);
            if (!item)
                return std::nullopt;
            items.push_back(std::move(*item));
            SkipSpace();
            if (AtEnd())
                return std::nullopt;
            const char c = Text_[Pos_++];
            if (c == ']')
                return TJsonValue::Array(std::move(items));
            if (c != ',')
                return std::nullopt;
        }
    }

    std::optional<TJsonValue> ObjectValue(std::size_t depth) {
        ++Pos_;
        std::vector<TJsonValue::TMember> members;
        SkipSpace();
        if (!AtEnd() && Peek() == '}') {
            ++Pos_;
            return TJsonValue::Object(std::move(members));
        }
        for (;;) {
            SkipSpace();
            if (AtEnd() || Peek() != '"')
                return std::nullopt;
            auto key = StringBody();
            if (!key)
                return std::nullopt;
            for (const auto& member : members)
                if (member.first == *key)
                    return std::nullopt;
            SkipSpace();
            if (AtEnd() || Text_[Pos_++] != ':')
                return std::nullopt;
            auto value = Value(depth + 1);
            if (!value)
                return std::nullopt;
            members.emplace_back(std::move(*key), std::move(*value));
            SkipSpace();
            if (AtEnd())
                return std::nullopt;
            const char c = Text_[Pos_++];
            if (c == '}')
                return TJsonValue::Object(std::move(members));
            if (c != ',')
                return std::nullopt;
        }
    }

    std::optional<std::uint32_t> Hex4() {
        if (Pos_ + 4 > Text_.size())
            return std::nullopt;
        std::uint32_t v = 0;
        const char* begin = Text_.data() + Pos_;
        auto [end, ec] = std::from_chars(begin, begin + 4, v, 16);
        // from_chars stops at the first character that is not a hex digit, so "12G4" is caught by
        // the end position and not by the error code.
        if (ec != std::errc() || end != begin + 4)
            return std::nullopt;
        Pos_ += 4;
        return v;
    }

    std::optional<std::uint32_t> Escaped() {
        if (AtEnd())
            return std::nullopt;
        switch (Text_[Pos_++]) {
        case '"': return '"';
        case '\\': return '\\';
        case '/': return '/';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'u': break;
        default: return std::nullopt;
        }
        // Code points above U+FFFF come as two escapes, a high surrogate and then a low one. A low
        // one first, or a high one without its partner, is refused, since neither has a valid
        // UTF-8 form.
        auto high = Hex4();
        if (!high || (*high >= 0xDC00 && *high <= 0xDFFF))
            return std::nullopt;
        if (*high < 0xD800 || *high > 0xDBFF)
            return high;
        if (!Literal("\\u"))
            return std::nullopt;
        auto low = Hex4();
        if (!low || *low < 0xDC00 || *low > 0xDFFF)
            return std::nullopt;
        return 0x10000 + ((*high - 0xD800) << 10) + (*low - 0xDC00);
    }

    std::optional<std::string> StringBody() {
        ++Pos_;
        std::string out;
        for (;;) {
            // Tested before the closing quote is looked at, so a string of exactly MaxString bytes
            // passes and one byte more fails.
            if (AtEnd() || out.size() > Limits_.MaxString)
                return std::nullopt;
            const unsigned char c = Peek();
            if (c == '"') {
                ++Pos_;
                return out;
            }
            if (c < 0x20)
                return std::nullopt;
            if (c == '\\') {
                ++Pos_;
                auto cp = Escaped();
                // An escaped zero is refused here and a raw one by the control character test
                // above, so no parsed string holds a NUL byte.
                if (!cp || *cp == 0)
                    return std::nullopt;
                AppendUtf8(out, *cp);
                continue;
            }
            const std::size_t n = Utf8Length(Text_.substr(Pos_));
            if (n == 0)
                return std::nullopt;
            out.append(Text_.substr(Pos_, n));
            Pos_ += n;
        }
    }

    // Walks the JSON number grammar first and converts afterwards, because from_chars alone would
    // also take forms that JSON forbids, such as "inf" or "1.". A character that starts no value
    // at all ends up here too and fails for want of digits.
    std::optional<TJsonValue> NumberValue() {
        const std::size_t start = Pos_;
        const auto digits = [&] {
            const std::size_t from = Pos_;
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9')
                ++Pos_;
            return Pos_ - from;
        };
        if (!AtEnd() && Peek() == '-')
            ++Pos_;
        // A leading zero stands alone: of "01" only the 0 is taken, and the caller then refuses
        // the 1 left over.
        if (!AtEnd() && Peek() == '0')
            ++Pos_;
        else if (digits() == 0)
            return std::nullopt;
        if (!AtEnd() && Peek() == '.') {
            ++Pos_;
            if (digits() == 0)
                return std::nullopt;
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            ++Pos_;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-'))
                ++Pos_;
            if (digits() == 0)
                return std::nullopt;
        }
        double value = 0;  // from_chars: a decimal point whatever the locale
        const auto [end, ec] = std::from_chars(Text_.data() + start, Text_.data() + Pos_, value);
        // A number too large for a double, such as 1e999, is refused and not turned into infinity.
        if (ec != std::errc() || !std::isfinite(value))
            return std::nullopt;
        return TJsonValue::Number(value);
    }
};

}  // namespace

std::optional<TJsonValue> ParseJson(std::string_view text, const TJsonLimits& limits) {
    return TParser(text, limits).Document();
}

std::string JsonQuoted(std::string_view text) {
    static const char* const hex = "0123456789abcdef";
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; as unsigned they fall through and are copied unchanged, which keeps UTF-8
        // text intact.
        const unsigned char c = ch;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}
