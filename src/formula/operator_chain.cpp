/*
 * Finds, in one pass over the rest after a split, the top-level signs of the given priority, and
 * steps from one remainder to the next by moving an offset over that shared list.
 */
#include "formula/operator_chain.h"

#include "formula/my_tree.h"

namespace formula {

std::optional<TOperatorChain> TOperatorChain::Of(const TMyTree& tree, const std::string& rest, int priority) {
    std::vector<std::size_t> positions;
    int depth = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '(') ++depth;
        else if (c == ')' && --depth < 0) return std::nullopt;
        else if (c == '{') return std::nullopt;
        else if (depth == 0 && tree.IsOperatorChar(c)) {
            // A rebuilt text has a blank before every sign without a left operand.
            if (i == 0 || tree.IsOperatorChar(rest[i - 1]) || rest[i - 1] == '(') return std::nullopt;
            const int p = tree.PriorityOf(std::string(1, c));
            // A sign of lower priority would have to be split at first, so the recorded order
            // would not hold.
            if (p < priority) return std::nullopt;
            if (p == priority) positions.push_back(i);
        }
    }
    if (depth != 0 || positions.empty()) return std::nullopt;
    return TOperatorChain{std::make_shared<const std::vector<std::size_t>>(std::move(positions)), 0, 0, rest.size()};
}

std::optional<TOperatorChain> TOperatorChain::Following() const {
    if (Next + 1 >= Positions->size()) return std::nullopt;
    // For "b-c+d" the positions are 1 and 3: after the cut at 1 the offset is 2, and the next cut
    // falls at 3 - 2 = 1.
    return TOperatorChain{Positions, Next + 1, (*Positions)[Next] + 1, FirstLength};
}

} // namespace formula
