/*
 * Turns generated tasks into one printable variant with its answer key. PaperVariant sets up a
 * TAnswerModel for each task and takes both the printed options and the key from it, so their
 * numbers agree. With text sharing on, it then finds the run of tasks that begin with the same
 * lines as the first A28 task, moves those lines into one shared text and leaves each task its own
 * remainder. Texts are handled as CP1251 lines ending in CRLF throughout.
 */
#include "tools/worksheet.h"

#include "answer/answer_kind.h"
#include "answer/answer_model.h"
#include "calc/newcalc.h"
#include "platform/error.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"

#include <QString>
#include <algorithm>

using platform::qt::Utf;

namespace {

using platform::Cp;

const std::string kLineEnd = "\r\n";

// The result is never empty: an empty text gives one empty line, and a text ending in CRLF gives
// an empty last line. PaperVariant relies on this when it looks at the first line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = text.find(kLineEnd, at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + kLineEnd.size();
    }
    return lines;
}

bool Blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// Joins the lines from first up to, but not including, last. Blank lines are trimmed at both ends
// and kept in between, so "", "a", "", "b" becomes "a", "", "b", each with a line end. A range of
// blank lines gives an empty text.
std::string JoinLines(const std::vector<std::string>& lines, std::size_t first, std::size_t last) {
    while (first < last && Blank(lines[first])) ++first;
    while (last > first && Blank(lines[last - 1])) --last;
    std::string text;
    for (std::size_t k = first; k < last; ++k) text += lines[k] + kLineEnd;
    return text;
}

// Indexes count from 0 and the paper from 1, so 0 prints as "1".
std::string Number(std::size_t n) { return std::to_string(n + 1); }

// Goes from the place on the paper to the item put there and from that to its record; the records
// themselves stay in the grammar's order.
std::string ItemText(const TAnswerModel& model, std::size_t place) {
    const std::string& text = model.Answers().Answers[model.ItemRecord(model.ItemAt(place))].Text;
    return model.Kind() == akMatching ? ShownMatchingText(text) : text;
}

// The records in the order the panel would draw them; the key numbers them
// the same way, from the same model.
void FillOptions(const TAnswerModel& model, TPaperTask& task) {
    const auto& records = model.Answers().Answers;
    switch (model.Kind()) {
    case akSingleChoice:
    case akMultipleChoice:
        for (const TAnswer& record : records) task.Options.push_back(record.Text);
        return;
    case akOrdering:
        for (std::size_t p = 0; p < model.PlaceCount(); ++p) task.Options.push_back(ItemText(model, p));
        return;
    case akMatching:
        for (std::size_t p = 0; p < model.ItemCount(); ++p) task.Options.push_back(ItemText(model, p));
        for (const TCategory& category : model.Categories()) task.Prompts.push_back(category.Caption);
        return;
    case akUnchecked:
        return;
    default:
        for (const TAnswer& record : records) task.Prompts.push_back(record.Text);
    }
}

// A form for comparing only: "Был конец" and "былконец" fold to the same text.
QString Folded(const std::string& text) {
    QString folded = Utf(text).toLower();
    folded.remove(QLatin1Char(' '));
    return folded;
}

// The solution's "Ответ:" line when it is the value with its spaces: the
// answer section keeps words run together ("былконец").
std::string TypedWords(const std::string& value, const std::string& solution) {
    const std::string mark = Cp("Ответ:");
    // The last mark is taken, as the word may also occur earlier in the solution.
    const std::size_t at = solution.rfind(mark);
    if (at == std::string::npos) return value;
    std::string line = solution.substr(at + mark.size());
    line = line.substr(0, line.find(kLineEnd));
    line.erase(std::remove(line.begin(), line.end(), '*'), line.end());
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return value;
    line = line.substr(first);
    while (!line.empty() && (line.back() == '.' || line.back() == ' ')) line.pop_back();
    // For the value "былконец" a line "Ответ: был конец." has been cut to "был конец"; both fold
    // alike, so the spaced form is returned. A line that differs in more than case and spaces is
    // dropped for the value.
    return Folded(line) == Folded(value) ? line : value;
}

// A number as a learner types it: decimal comma, no more digits than a
// learner would write; an expression left as the grammar gives it.
std::string TypedValue(const std::string& value, const TEngineAnswer& answers, const std::string& solution) {
    std::string number;
    try {
        // What does not evaluate to a number throws and is treated as words.
        number = TNewCalc().EvaluateNumeric(value, answers.Definitions);
    } catch (const TError&) {
        return TypedWords(value, solution);
    }
    const std::size_t point = number.find('.');
    // The difference counts the point too, so more than four decimals are meant. If "1/3"
    // evaluates to 0.33333, that is 7 - 1 = 6 and the fraction is kept; 0.25 from "1/4" stays a
    // decimal. A long decimal from a value without '/' is not shortened.
    if (point != std::string::npos && number.size() - point > 5 && value.find('/') != std::string::npos) number = value;
    std::replace(number.begin(), number.end(), '.', ',');
    return number;
}

std::string KeyOf(const TAnswerModel& model, const std::string& solution) {
    const auto& records = model.Answers().Answers;
    std::string key;
    // Option numbers are joined with a comma. The values of the default case take a semicolon
    // instead, because they can hold a decimal comma themselves, as in "0,5; 2".
    const auto add = [&key](const std::string& part) { key += (key.empty() ? "" : ", ") + part; };
    switch (model.Kind()) {
    case akSingleChoice:
        // A negative index stands for no correct option and prints as a dash.
        return model.CorrectOption() >= 0 ? Number(static_cast<std::size_t>(model.CorrectOption())) : "-";
    case akMultipleChoice:
        for (std::size_t j = 0; j < records.size(); ++j)
            if (model.IsRightOption(j)) add(Number(j));
        return key.empty() ? "-" : key;
    case akOrdering: {
        std::vector<std::size_t> places(model.PlaceCount());
        for (std::size_t p = 0; p < places.size(); ++p) places[p] = p;
        // Sorts the printed places by the number in their records, which gives the right sequence
        // in the paper's own numbering. Items printed with the values 3, 1, 2 give the key "2, 3,
        // 1".
        std::stable_sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) {
            return RecordNumber(records[model.ItemRecord(model.ItemAt(a))].Value) <
                   RecordNumber(records[model.ItemRecord(model.ItemAt(b))].Value);
        });
        for (std::size_t p : places) add(Number(p));
        return key;
    }
    case akMatching:
        for (std::size_t p = 0; p < model.ItemCount(); ++p) {
            // The value holds a category's Number, while the key prints the category's position in
            // the list, so the two are matched up here. The first item belonging to the second
            // category gives "1-2".
            const int wanted = RecordNumber(records[model.ItemRecord(model.ItemAt(p))].Value);
            for (std::size_t c = 0; c < model.Categories().size(); ++c)
                if (model.Categories()[c].Number == wanted) add(Number(p) + "-" + Number(c));
        }
        return key;
    case akUnchecked:
        return "-";
    default:
        // The boxes of the sheet carry the prompts; the key keeps to values.
        for (const TAnswer& record : records) key += (key.empty() ? "" : "; ") + TypedValue(record.Value, model.Answers(), solution);
        return key;
    }
}

// The lines the tasks from `from` on share with its statement, read up to
// the last task that shares at least three of them.
struct TShared {
    // Lines counts from the top of the statement; To is the index after the last sharing task.
    std::size_t Lines = 0;
    std::size_t To = 0;
};

std::size_t CommonLines(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
}

TShared SharedLines(const std::vector<TWorksheetTask>& tasks, std::size_t from) {
    const std::vector<std::string> first = SplitLines(tasks[from].Statement);
    // Starts with the whole first statement and shrinks to the shortest common beginning. If the
    // next tasks have 12, 9 and 2 lines in common with it, the result is 9 lines and To = from +
    // 3.
    TShared shared{first.size(), from + 1};
    for (std::size_t t = from + 1; t < tasks.size(); ++t) {
        const std::size_t common = CommonLines(first, SplitLines(tasks[t].Statement));
        // Ends the run instead of passing over the task, so the sharing tasks are always
        // neighbours and a range can describe them.
        if (common < 3) break;
        shared = {std::min(shared.Lines, common), t + 1};
    }
    // The first task's question is its own, not the text's.
    if (shared.To == from + 1) shared.Lines = 0;
    return shared;
}

} // namespace

// Drops the zeros after the first character: "A05" becomes "A5" and "A28" stays. All zeros are
// kept, so "A00" is unchanged. An empty code returns early because substr(1) would throw on it.
std::string PaperNumber(const std::string& code) {
    if (code.empty()) return code;
    const std::string digits = code.substr(1);
    const std::size_t first = digits.find_first_not_of('0');
    return code.substr(0, 1) + (first == std::string::npos ? digits : digits.substr(first));
}

// Calls beforeShuffle once for each task, right before its model is set, so it must hold a
// callable function. The tasks of the result keep the order of the input, which lets the sharing
// step use one index for both lists.
TPaperVariant PaperVariant(int number, const std::vector<TWorksheetTask>& tasks, bool shareText,
                           const std::function<void()>& beforeShuffle) {
    TPaperVariant variant;
    variant.Number = number;
    for (const TWorksheetTask& source : tasks) {
        beforeShuffle();
        TAnswerModel model;
        model.SetTask(source.Answers, source.Kind);
        TPaperTask task;
        task.Number = PaperNumber(source.Code);
        task.Code = source.Code;
        task.Kind = source.Kind;
        task.Statement = JoinLines(SplitLines(source.Statement), 0, SplitLines(source.Statement).size());
        task.Solution = source.Solution;
        FillOptions(model, task);
        task.Key = KeyOf(model, source.Solution);
        variant.Tasks.push_back(std::move(task));
    }
    if (!shareText) return variant;
    const auto first = std::find_if(tasks.begin(), tasks.end(), [](const TWorksheetTask& t) { return t.Code == "A28"; });
    if (first == tasks.end()) return variant;
    const std::size_t from = static_cast<std::size_t>(first - tasks.begin());
    const TShared shared = SharedLines(tasks, from);
    if (shared.Lines == 0) return variant;
    // Split again from the source, since shared.Lines counts untrimmed lines and the statements
    // already stored have lost their blank ends.
    const std::vector<std::string> text = SplitLines(tasks[from].Statement);
    // The call to read the text is the paper's own, naming the tasks.
    const std::size_t start = text[0].rfind(Cp("Прочитайте"), 0) == 0 ? 1 : 0;
    variant.SharedText = JoinLines(text, start, shared.Lines);
    // A half-open range of indexes from 0: SharedTo is the first task after the run.
    variant.SharedFrom = static_cast<int>(from);
    variant.SharedTo = static_cast<int>(shared.To);
    for (std::size_t t = from; t < shared.To; ++t) {
        const std::vector<std::string> lines = SplitLines(tasks[t].Statement);
        // The first task of the run is cut as well, so the shared lines appear in SharedText
        // alone.
        variant.Tasks[t].Statement = JoinLines(lines, shared.Lines, lines.size());
    }
    return variant;
}
