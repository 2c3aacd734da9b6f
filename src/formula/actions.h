#pragma once
#include <memory>
#include <string>
#include <vector>

namespace formula {

class TMyTree;

// An element prototype of the parser: the operator character or keyword,
// its priority, and the rule that turns one application into layout
// objects and operand arguments.
class TActions {
public:
    TActions(std::string keyword, int priority, bool isInfix)
        : Keyword(std::move(keyword)), Priority(priority), IsInfix(isInfix) {}
    virtual ~TActions() = default;
    TActions(const TActions&) = delete;
    TActions& operator=(const TActions&) = delete;

    virtual void BuildNode(TMyTree& tree) = 0;

    std::string Keyword;
    int Priority;
    bool IsInfix;
};

// Texts shared by the prototypes.
// Removes the outer parentheses of a text that begins with "(" and ends with ")".
std::string Strip(const std::string& text);
// Removes the outer parentheses only when they are one group: the first
// "(" is matched by the last ")".
std::string StripGroup(const std::string& text);
// Cuts at every comma at parenthesis depth 0.
std::vector<std::string> SplitTopLevelCommas(const TMyTree& tree, const std::string& text);
// As SplitTopLevelCommas, but a text without a comma gives an empty first
// piece followed by the whole text.
std::vector<std::string> SplitWithLeadingPiece(const TMyTree& tree, const std::string& text);
// Cuts at the first comma at depth 0; without one, the first part is empty.
std::pair<std::string, std::string> CutAtFirstComma(const TMyTree& tree, const std::string& text);

// Creates the 77 prototypes in table order.
std::vector<std::unique_ptr<TActions>> CreatePrototypes();

} // namespace formula
