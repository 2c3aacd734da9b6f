#pragma once
#include <string>

// What a rule is for, by the kind its header gives; the other kinds (0, 4–7)
// are pieces that show only where rules reference them.
enum TRuleKind : int {
    rkSolution = 1,     // a line of the solution path
    rkSolutionMore = 2, // a line of the solution path too
    rkAnswer = 3,       // the answer section
    rkParameter = 8,    // computed before every other rule
    rkStatement = 9,    // the task statement
};

// One entry of the engine's rule table, indexed by rule number.
struct TRule {
    std::string Text;  // the body; after generation the chosen variant, expanded
    int Number = 0;
    bool Defined = false; // the current grammar defines this number
    int Kind = 0;
    int Link = 0;     // 0, or the rule whose variant choice this one follows
    int Variants = 0; // declared count; after the choice, the chosen index
    int Declared = 0; // the declared count, kept through generation
};
