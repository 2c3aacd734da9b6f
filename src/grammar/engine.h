#pragma once
#include "calc/newcalc.h"
#include "grammar/answers.h"
#include "grammar/crypt.h"
#include "grammar/rule.h"

#include <optional>
#include <string>
#include <vector>

// The grammar engine: turns a grammar file into one concrete task. Variant
// choice is balanced per grammar file over the engine's whole life: every
// variant of a rule is used once before any is used a second time.
class TEngine {
public:
    static constexpr int MaxGrammars = 1000;
    static constexpr int MaxVariants = 100;
    // Larger grammar texts are refused; the largest shipped is about 11 KB.
    static constexpr std::size_t MaxGrammarSize = 256 * 1024;

    // With the data tree's keys; the keys are read at the first load.
    explicit TEngine(int capacity = 100);
    TEngine(const TCipherKeys& keys, int capacity = 100);

    // Loads the grammar file and produces one task in Rules; throws TError.
    void Generate(const std::string& grammarFile);
    // As Generate, with the deciphered grammar text (without its signature)
    // given; grammarName keys the variant balancing.
    void GenerateFromText(const std::string& grammarName, const std::string& body);

    // 9: the statement, 1: the solution path, 3: the answer section.
    std::string Section(int kind) const;
    void BuildAnswers(TEngineAnswer& answers) const;

    // Fills Rules and PanelKind from a grammar file or its deciphered text.
    void LoadGrammar(const std::string& grammarFile);
    void LoadGrammarText(const std::string& body);
    // Stores one rule of the grammar being loaded.
    void ParseRule(const std::string& text);

    bool EvaluateExpressions = false;
    int PanelKind = 0;
    int ParsedCount = 0;
    std::vector<TRule> Rules;

    const std::vector<std::string>& GrammarNames() const { return GrammarNames_; }
    // How often variant v of rule r of grammar g has been chosen.
    int VariantUse(int g, int r, int v) const;

private:
    void GenerateLoaded(const std::string& grammarName);
    void ClearRules();
    int GrammarIndex(const std::string& grammarFile);
    std::vector<std::string> SplitVariants(const TRule& rule) const;
    void ChooseVariant(TRule& rule, int grammar);
    void FollowLink(TRule& rule);
    void EvaluateBlocks(TRule& rule);

    TNewCalc Calculator;
    std::optional<TCipherKeys> Keys_; // none: the data tree's keys
    std::vector<std::string> GrammarNames_;
    // Per grammar a rules x variants table, allocated at the grammar's first use.
    std::vector<std::vector<int>> VariantUse_;
};
