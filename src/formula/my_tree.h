#pragma once
#include "formula/common_object.h"
#include "formula/operator_chain.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace formula {

class TActions;

// Bounds that keep hostile markup from exhausting time or memory: a
// formula longer than kMaxFormulaLength characters, or nested deeper than
// kMaxNestingDepth parentheses, is refused with kTooComplexMessage.
inline constexpr std::size_t kMaxFormulaLength = 5000;
inline constexpr int kMaxNestingDepth = 100;
const std::string& TooComplexMessage();

// The formula parser: turns a marked-up text into the flat list of layout
// objects in which every formula is a tree of arguments and elements.
class TMyTree {
public:
    TMyTree();
    ~TMyTree();
    TMyTree(const TMyTree&) = delete;
    TMyTree& operator=(const TMyTree&) = delete;

    // progress, when given, is called after each stretch before a formula
    // and after each formula.
    void Analyse(const std::string& text, platform::TCanvas* canvas, int formulaSize, int textSize,
                 const std::function<void()>& progress = {});
    void ParseText(const std::string& text);
    void ParseFormula(const std::string& formula);

    int ObjectCount() const { return static_cast<int>(Objects.size()); }
    TCommonObject* ObjectAt(int index) const;
    void InsertObject(int index, std::unique_ptr<TCommonObject> object);
    // Index = position in the list, for every object.
    void Renumber();

    // The measuring order: text objects forward; each formula from its last
    // object back to its first, between its "$<" and ">$".
    void ResetLayoutOrder();
    TCommonObject* NextInLayoutOrder();

    void ClearObjects();

    TActions& FindAction(const std::string& keyword) const;
    bool IsKeyword(const std::string& text) const;
    bool IsOperatorChar(const std::string& text) const;
    bool IsOperatorChar(char c) const { return OperatorCharTable[static_cast<unsigned char>(c)]; }
    int PriorityOf(const std::string& text) const;
    bool ContainsKeywordChar(const std::string& text) const;
    // 1-based position of c at parenthesis depth 0, or 0.
    int FindTopLevelChar(char c, const std::string& text) const;

    // Splits the operand text at the operator applied last (one level).
    // Returns whether an operator was found; fills the two stacks.
    bool SplitTopLevel(std::string text);
    void OrderOperands();

    // Whether a long chain of operators is split from its first scan (the
    // same splits, in linear time); off, every operand is scanned anew.
    bool FollowChains = true;

    // Used by the prototypes while building a node.
    TArgument* NewArgument(std::string text, int size);
    void Append(std::unique_ptr<TCommonObject> object);
    std::string PopOperand();
    std::string PopOperator();
    void PushPending(TArgument* argument) { PendingArguments.push_back(argument); }
    // Makes the last pending argument current (none when nothing is pending).
    void TakeNextPending();
    // Wraps the current argument's content in a "()" object when the
    // current text was one parenthesised group.
    void WrapBracketGroup();

    const std::vector<std::unique_ptr<TActions>>& Prototypes() const { return PrototypeList; }
    platform::TCanvas* Canvas() const { return CurrentCanvas; }

    std::vector<TArgument*> PendingArguments;
    TArgument* CurrentArgument = nullptr;
    TArgument* RootArgument = nullptr;
    std::vector<std::string> OperatorStack;
    std::vector<std::string> OperandStack;
    bool BracketFlag = false;
    bool NoOperatorYet = true;
    int FormulaSize = 14;
    int TextSize = 14;

private:
    void ExpandBraces(std::string& text, std::size_t& i, std::string& token) const;
    std::size_t SkipRawGroup(const std::string& text, std::size_t open) const;
    void CloseGroup(std::size_t i, std::size_t length, std::string& token);
    void CombineOnOperator(const std::string& op);
    void CombineAfterScan();
    bool SplitOperand(const std::string& data);
    void LinkChain();

    const TActions* Lookup(const std::string& text) const;

    // OperandStack's size at each open "(": an empty group takes no operand
    // from before it.
    std::vector<std::size_t> GroupMarks;
    // The last scan met nothing that a scan of its rebuilt operands would
    // read otherwise (raw groups, groups left open, keywords left over).
    bool ScanClean = true;
    // The chain of the operand the last split left pending, and the chains
    // of the operands waiting on PendingArguments.
    std::optional<TOperatorChain> NextLink;
    std::unordered_map<const TArgument*, TOperatorChain> Chains;

    std::vector<std::unique_ptr<TActions>> PrototypeList;
    std::array<bool, 256> OperatorCharTable{};
    std::unordered_map<std::string, const TActions*> KeywordTable; // lower case, first match
    std::array<const TActions*, 256> SingleCharTable{};             // by lower-case byte, first match
    std::vector<std::unique_ptr<TCommonObject>> Objects;
    std::vector<std::unique_ptr<TArgument>> ArgumentStore;
    platform::TCanvas* CurrentCanvas = nullptr;

    int OrderIndex = 0;
    int OrderBegin = -1;
    int OrderEnd = -1;
    int OrderDirection = 1;
};

// ReducedSize: one size level down, for indices, exponents and limits: 0.7
// of the size, rounded, so a larger base never gets a smaller script.
int ReducedSize(int size);

} // namespace formula
