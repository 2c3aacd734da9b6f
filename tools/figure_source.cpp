/*
 * Turns the text of a figure into a checked list of commands. ParseFigure cuts the source into
 * lines, drops the comments and hands each command word with the rest of its line to ParseLine,
 * which reads the values and then tests their count before their ranges. A faulty line is neither
 * repaired nor skipped: the first one leaves through an exception, so a caller gets the whole list
 * or none of it.
 */
#include "tools/figure_source.h"

#include "platform/error.h"

#include <cmath>
#include <sstream>

namespace {

[[noreturn]] void Fail(int line, const std::string& what) { throw TError("line " + std::to_string(line) + ": " + what); }

// False when a word is no number, so "1e999" or "x" is no silent end of
// the values.
bool Numbers(std::istringstream& in, std::vector<double>& values) {
    for (std::string word; in >> word;) {
        std::size_t used = 0;
        double v = 0;
        try {
            v = std::stod(word, &used);
        } catch (const std::exception&) {
            return false;
        }
        // stod stops at the first character it cannot use, so "12px" gives 12 with used = 2 and
        // fails here. It also reads "nan", which has to be refused now because both comparisons in
        // Within are false for it.
        if (used != word.size() || !std::isfinite(v)) return false;
        values.push_back(v);
    }
    return true;
}

bool Within(const std::vector<double>& v, std::size_t from, std::size_t to, double low, double high) {
    // The bound on v.size() lets a pen of one value pass: nothing is left to test in its colour
    // range.
    for (std::size_t i = from; i < to && i < v.size(); ++i)
        if (v[i] < low || v[i] > high) return false;
    return true;
}

bool CountFits(const std::string& name, std::size_t n) {
    if (name == "size" || name == "dot") return n == 2;
    if (name == "pen") return n == 1 || n == 4;
    if (name == "font") return n == 1;
    if (name == "line" || name == "dashed" || name == "polygon") return n >= 4 && n % 2 == 0;
    if (name == "ellipse") return n == 4;
    if (name == "arc" || name == "dashedarc") return n == 6;
    if (name == "right") return n == 7;
    return true;
}

bool ValuesFit(const std::string& name, const std::vector<double>& v) {
    if (name == "size") return Within(v, 0, 2, 1, kFigureMaxSide);
    if (name == "pen") return Within(v, 0, 1, 0, kFigureMaxPen) && Within(v, 1, 4, 0, 255);
    if (name == "font") return Within(v, 0, 1, 1, kFigureMaxFont);
    // Centre, radii and angles in turn. An ellipse has four values, so the last range is empty for
    // it.
    if (name == "ellipse" || name == "arc" || name == "dashedarc")
        return Within(v, 0, 2, -kFigureMaxCoordinate, kFigureMaxCoordinate) && Within(v, 2, 4, 0, kFigureMaxCoordinate) &&
               Within(v, 4, 6, -kFigureMaxCoordinate, kFigureMaxCoordinate);
    return Within(v, 0, v.size(), -kFigureMaxCoordinate, kFigureMaxCoordinate);
}

bool Known(const std::string& name) {
    for (const char* known : {"size", "pen", "font", "line", "dashed", "polygon", "ellipse", "arc", "dashedarc", "right",
                              "dot", "label"})
        if (name == known) return true;
    return false;
}

TFigureCommand ParseLine(std::istringstream& in, const std::string& name, int line) {
    if (!Known(name)) Fail(line, "unknown command " + name);
    TFigureCommand command{name, {}, {}, line};
    if (name == "label") {
        double x = 0, y = 0;
        in >> x >> y;
        std::getline(in >> std::ws, command.Text);
        // A missing number or text leaves the stream failed and Text empty. Otherwise Text runs to
        // the end of the line, spaces included.
        if (in.bad() || (in.fail() && command.Text.empty())) Fail(line, "wrong number of values for label");
        command.Values = {x, y};
    } else if (!Numbers(in, command.Values)) {
        Fail(line, "a value of " + name + " is no number");
    }
    if (!CountFits(name, command.Values.size())) Fail(line, "wrong number of values for " + name);
    if (!ValuesFit(name, command.Values)) Fail(line, "a value of " + name + " is out of range");
    return command;
}

} // namespace

std::vector<TFigureCommand> ParseFigure(const std::string& utf8Source) {
    std::vector<TFigureCommand> commands;
    std::istringstream lines(utf8Source);
    int number = 0;
    bool sized = false;
    for (std::string text; std::getline(lines, text);) {
        ++number;
        // Cut before any word is read, so a label's text cannot hold '#' either. The line is still
        // counted, which keeps the numbers in error messages equal to those of the source.
        if (const auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
        std::istringstream in(text);
        std::string name;
        if (!(in >> name)) continue;
        commands.push_back(ParseLine(in, name, number));
        sized = sized || name == "size";
        // The flag is updated just above, so size passes its own test; pen and font draw nothing
        // and may come earlier.
        if (!sized && name != "pen" && name != "font") Fail(number, "no size before the first drawing");
    }
    if (!sized) throw TError("no size given");
    return commands;
}
