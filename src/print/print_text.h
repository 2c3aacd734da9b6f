#pragma once
#include <string>

// The text of one print command: the chosen views joined under their
// section headers, in CP1251 as the views hold them.
struct TPrintParts {
    bool Task = false;
    bool Solution = false;
    bool Help = false;
};

struct TPrintSources {
    std::string Task;
    std::string Solution;
    std::string Help;
};

// Task, solution and help in that order, each under its header; task and
// solution close with a line of 80 underscores. Nothing chosen: empty.
std::string JoinPrintText(const TPrintParts& parts, const TPrintSources& texts);

// The gauge's maximum for a text: its '$' characters plus its CR LF pairs,
// the last character left out.
int PrintGaugeMaximum(const std::string& text);
