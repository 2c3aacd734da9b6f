#pragma once
#include <string>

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
