/*
 * Builds the header and one row per verdict through the same Row, which passes each value to Field
 * for quoting. The order of values in VerdictCsvRow has to match the headings in VerdictCsvHeader,
 * since nothing else ties a column to its title.
 */
#include "classroom/verdict_csv.h"

#include <initializer_list>

namespace {

// Signed numbers stay numbers: "-7,5" passes, whereas "-" has no digit and "-2+3" has a sign past
// the start, so Field puts an apostrophe before both.
bool IsPlainNumber(const std::string& text) {
    bool digit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (!((c == '-' || c == '+') && i == 0) && c != ',' && c != '.')
            return false;
    }
    return digit;
}

// Quoted when it holds a separator; a learner's text that a spreadsheet
// would take for a formula gets a leading apostrophe.
std::string Field(const std::string& text) {
    std::string value = text;
    if (!value.empty() && std::string("=+-@").find(value[0]) != std::string::npos && !IsPlainNumber(value))
        value = "'" + value;
    // The quoting test comes after the apostrophe, and inner quotes are doubled: =A"1 becomes
    // "'=A""1".
    if (value.find_first_of(";\"\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Row(std::initializer_list<std::string> fields) {
    std::string out;
    for (const auto& f : fields) {
        if (!out.empty())
            out += ';';
        out += Field(f);
    }
    return out + "\r\n";
}

}  // namespace

std::string VerdictCsvHeader() {
    return "\xEF\xBB\xBF" + Row({"Время", "Ученик", "Издание", "Код", "Грамматика", "Вид ответа", "Верно", "Ответ",
                                 "Ожидалось", "Секунд", "Баллы", "Режим", "Экзамен", "Вердикт"});
}

std::string VerdictCsvRow(const TStoredVerdict& row) {
    const TVerdictRecord& v = row.Verdict;
    return Row({v.At, row.LearnerName, v.Edition, v.Code, v.Grammar, std::to_string(v.Kind), v.Right ? "да" : "нет",
                v.Answer, v.Expected, std::to_string(v.Seconds), std::to_string(v.Points),
                v.Mode == "exam" ? "экзамен" : "тренировка", v.ExamId, v.Id});
}
