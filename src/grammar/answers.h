#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The answer set of a task, read from its answer section: one record
// per quoted prompt, and the extra values of every line as substitution
// rules ("pattern=replacement") for the calculator.
struct TAnswer {
    std::string Text;  // the prompt or option text, formula markup
    std::string Value; // the expected value, or the mark of an option
};

struct TEngineAnswer {
    std::vector<TAnswer> Answers;
    std::vector<std::string> Definitions;
};

// An answer set holds at most this many records and definitions; the
// panel builds a control for every record.
inline constexpr std::size_t kMaxAnswers = 100;
inline constexpr std::size_t kMaxDefinitions = 100;

// Clears the set and fills it from the answer section; throws "Забыли " + a
// double quote + " " for an unclosed quote, keeping the records before it,
// and a message naming the bound for too many records or definitions.
void ParseAnswers(TEngineAnswer& answers, const std::string& section);

