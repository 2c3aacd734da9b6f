/*
 * Checks the JSON bodies of requests and turns them into plain values, or into a TRequestError
 * with a status and a message. ParseBody applies the size and nesting limits, then TakeFields
 * matches an object against a list of fields, each with a function that checks one value and
 * stores it. The parsers at the end combine these and return nothing half-filled: a single bad
 * field refuses the whole body.
 */
#include "classroom/request_parsing.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "classroom/json_value.h"

namespace {

const char* const kMalformed = "Неверный запрос";

TRequestError Malformed(const std::string& detail) {
    return {400, std::string(kMalformed) + ": " + detail};
}

// Bytes of the form 10xxxxxx only continue a UTF-8 character and are not counted: "Яна" is 6 bytes
// but 3 characters.
std::size_t CodePoints(const std::string& text) {
    std::size_t n = 0;
    for (const unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

// One field of an object body: its name, whether it may be absent or null,
// and how its value is taken.
struct TField {
    const char* Name;
    bool Optional;
    std::function<bool(const TJsonValue&)> Take;
};

// Takes every field of object; false with the reason when one is missing,
// unknown or of the wrong form.
bool TakeFields(const TJsonValue& object, std::initializer_list<TField> fields, std::string& reason) {
    if (object.Type() != TJsonValue::EType::Object) {
        reason = "ожидался объект";
        return false;
    }
    // Names are checked before any value is taken, so an unknown field leaves the targets
    // untouched. A bad value later may leave earlier targets set, and the callers drop them.
    for (const auto& [name, value] : object.Members()) {
        bool known = false;
        for (const auto& field : fields)
            known = known || name == field.Name;
        if (!known) {
            reason = "лишнее поле " + name;
            return false;
        }
    }
    for (const auto& field : fields) {
        const TJsonValue* value = object.Find(field.Name);
        // A null counts as absent: an optional field keeps its target as it was, a required one is
        // refused.
        if (!value || value->IsNull()) {
            if (field.Optional)
                continue;
            reason = std::string("нет поля ") + field.Name;
            return false;
        }
        if (!field.Take(*value)) {
            reason = std::string("неверное поле ") + field.Name;
            return false;
        }
    }
    return true;
}

// The returned function keeps a reference to into, so the target must outlive it. The limit is in
// characters, while control characters, tabs and line breaks among them, are refused even in a
// field that may be empty.
auto Text(std::string& into, std::size_t maxChars, bool allowEmpty = false) {
    return [&into, maxChars, allowEmpty](const TJsonValue& v) {
        if (v.Type() != TJsonValue::EType::String || CodePoints(v.AsString()) > maxChars)
            return false;
        if (!allowEmpty && v.AsString().empty())
            return false;
        for (const unsigned char c : v.AsString())
            if (c < 0x20 || c == 0x7F)
                return false;
        into = v.AsString();
        return true;
    };
}

auto Integer(int& into, int low, int high) {
    return [&into, low, high](const TJsonValue& v) {
        if (v.Type() != TJsonValue::EType::Number)
            return false;
        const double n = v.AsNumber();
        // The range is checked before the cast, because converting a double that int can't hold is
        // undefined. 3.0 passes as 3 and 2.5 does not.
        if (n != std::floor(n) || n < low || n > high)
            return false;
        into = static_cast<int>(n);
        return true;
    };
}

auto Flag(bool& into) {
    return [&into](const TJsonValue& v) {
        if (v.Type() != TJsonValue::EType::Bool)
            return false;
        into = v.AsBool();
        return true;
    };
}

// Ids are the sender's own (UUIDs and the like): a closed alphabet keeps
// them out of harm's way in logs, CSV and SQL alike.
bool IsIdText(const std::string& id) {
    if (id.empty() || id.size() > 64)
        return false;
    for (const char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_'))
            return false;
    return true;
}

auto Id(std::string& into) {
    return [&into](const TJsonValue& v) {
        if (v.Type() != TJsonValue::EType::String || !IsIdText(v.AsString()))
            return false;
        into = v.AsString();
        return true;
    };
}

std::optional<TJsonValue> ParseBody(const std::string& body) {
    if (body.size() > kMaxBodyBytes)
        return std::nullopt;
    TJsonLimits limits;
    limits.MaxDepth = 4;
    // A verdict has 13 fields at most, so 16 items for each leave some room, and the limit follows
    // kMaxVerdictsPerPost when that changes.
    limits.MaxItems = kMaxVerdictsPerPost * 16 + 4;
    return ParseJson(body, limits);
}

bool TakeVerdict(const TJsonValue& value, TVerdictRecord& v, std::string& reason) {
    const bool taken = TakeFields(value, {
        {"id", false, Id(v.Id)},
        {"edition", false, Text(v.Edition, 32)},
        {"code", false, Text(v.Code, 16)},
        {"grammar", false, Text(v.Grammar, 260, true)},
        {"kind", false, Integer(v.Kind, 0, 7)},
        {"right", false, Flag(v.Right)},
        {"answer", false, Text(v.Answer, 1000, true)},
        {"expected", false, Text(v.Expected, 1000, true)},
        {"seconds", false, Integer(v.Seconds, 0, 604800)},
        {"points", false, Integer(v.Points, 0, 100)},
        {"mode", false, Text(v.Mode, 16)},
        {"exam_id", true, [&v](const TJsonValue& x) {
             // An empty exam_id is taken like an absent one; the comparison with Mode below
             // decides whether that is allowed. The assignment comes last, and the comma makes the
             // whole expression true.
             return x.Type() == TJsonValue::EType::String && (x.AsString().empty() || IsIdText(x.AsString())) &&
                    (v.ExamId = x.AsString(), true);
         }},
        {"at", false, Text(v.At, 40)},
    }, reason);
    if (!taken)
        return false;
    if (v.Mode != "training" && v.Mode != "exam") {
        reason = "неверное поле mode";
        return false;
    }
    // An exam must have an id and a training must not: an exam with an empty id compares true with
    // true, a training with an id false with false, and both are refused.
    if ((v.Mode == "exam") == v.ExamId.empty()) {
        reason = "неверное поле exam_id";
        return false;
    }
    if (!IsUtcTimestamp(v.At)) {
        reason = "неверное поле at";
        return false;
    }
    return true;
}

bool Digits(std::string_view text, std::size_t from, std::size_t count) {
    // A text too short gives false here, so the loop never reads past its end.
    if (from + count > text.size())
        return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// A body of one text field.
TParsed<std::string> ParseOneText(const std::string& body, const char* field, std::size_t maxChars) {
    // ParseBody also gives nothing for a body over kMaxBodyBytes, so that too is answered with 400
    // here.
    const auto json = ParseBody(body);
    if (!json)
        return Malformed("не JSON");
    std::string text;
    std::string reason;
    if (!TakeFields(*json, {{field, false, Text(text, maxChars)}}, reason))
        return Malformed(reason);
    return text;
}

}  // namespace

bool IsDate(const std::string& text) {
    // The pieces are known to be two digits by the time they are compared, so their order as text
    // is their order as numbers.
    return text.size() == 10 && Digits(text, 0, 4) && text[4] == '-' && Digits(text, 5, 2) && text[7] == '-' &&
           Digits(text, 8, 2) && text.substr(5, 2) >= "01" && text.substr(5, 2) <= "12" &&
           text.substr(8, 2) >= "01" && text.substr(8, 2) <= "31";
}

bool IsUtcTimestamp(const std::string& text) {
    if (text.size() < 20 || !IsDate(text.substr(0, 10)) || text[10] != 'T' || !Digits(text, 11, 2) ||
        text[13] != ':' || !Digits(text, 14, 2) || text[16] != ':' || !Digits(text, 17, 2) || text.back() != 'Z')
        return false;
    // Second 60 is let through for leap seconds.
    if (text.substr(11, 2) > "23" || text.substr(14, 2) > "59" || text.substr(17, 2) > "60")
        return false;
    if (text.size() == 20)
        return true;
    // Between the point at index 19 and the closing Z stand size - 21 digits: a text of 24
    // characters has 3, and the bounds 22 and 30 allow 1 to 9.
    return text[19] == '.' && text.size() >= 22 && text.size() <= 30 && Digits(text, 20, text.size() - 21);
}

TParsed<TJoinBody> ParseJoinBody(const std::string& body) {
    const auto json = ParseBody(body);
    if (!json)
        return Malformed("не JSON");
    TJoinBody join;
    std::string reason;
    if (!TakeFields(*json, {{"class_code", false, Text(join.ClassCode, 32)}, {"name", false, Text(join.Name, 80)}},
                    reason))
        return Malformed(reason);
    return join;
}

TParsed<std::vector<TVerdictRecord>> ParseVerdictsBody(const std::string& body) {
    // Checked before ParseBody, which would refuse the same body without telling why; the sender
    // gets 413 and not 400.
    if (body.size() > kMaxBodyBytes)
        return TRequestError{413, "Слишком большой запрос"};
    const auto json = ParseBody(body);
    if (!json)
        return Malformed("не JSON");
    const TJsonValue* list = json->Type() == TJsonValue::EType::Object ? json->Find("verdicts") : nullptr;
    // A body that is no object leaves list null, so Members is called only on an object. An empty
    // array passes and gives no verdicts.
    if (!list || list->Type() != TJsonValue::EType::Array || json->Members().size() != 1)
        return Malformed("ожидалось поле verdicts");
    if (list->Items().size() > kMaxVerdictsPerPost)
        return TRequestError{413, "Слишком много вердиктов в одном запросе"};
    std::vector<TVerdictRecord> verdicts(list->Items().size());
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        std::string reason;
        // Verdicts are counted from 1 in the message, so index 2 is reported as 3. One bad verdict
        // refuses the whole post, which is why TVerdictSender then sends them singly.
        if (!TakeVerdict(list->Items()[i], verdicts[i], reason))
            return Malformed("вердикт " + std::to_string(i + 1) + ": " + reason);
    }
    return verdicts;
}

// The limit counts characters, so 256 Cyrillic letters, which are 512 bytes, still pass.
TParsed<std::string> ParsePasswordBody(const std::string& body) { return ParseOneText(body, "password", 256); }

TParsed<std::string> ParseClassNameBody(const std::string& body) { return ParseOneText(body, "name", 40); }
