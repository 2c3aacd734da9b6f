#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace formula {

class TMyTree;

// A long formula is mostly one chain of operators of one priority at the
// top level (a+b-c+…): every split cuts off one operand and leaves the rest
// to be split again. The chain records, from one look at the rest, where
// each later split falls, so the rest is never scanned anew.
//
// A link is one remainder of the chain: the text that starts Offset
// characters into the first remainder, whose next split is at
// Positions[Next] (counted in the first remainder).
struct TOperatorChain {
    std::shared_ptr<const std::vector<std::size_t>> Positions;
    std::size_t Next = 0;
    std::size_t Offset = 0;
    std::size_t FirstLength = 0;

    // The chain of a remainder the parser has just rebuilt, split last at
    // an operator of the given priority: the top-level operators of that
    // priority in it. None when it has none, or holds anything a fresh scan
    // would not read back as it stands.
    static std::optional<TOperatorChain> Of(const TMyTree& tree, const std::string& rest, int priority);

    // Whether text is this link's remainder.
    bool Fits(const std::string& text) const { return text.size() + Offset == FirstLength; }
    // Where this link's text splits.
    std::size_t Split() const { return (*Positions)[Next] - Offset; }
    // The link of the rest after this split; none at the last operator.
    std::optional<TOperatorChain> Following() const;
};

} // namespace formula
