#pragma once
#include <string>

// The text-level shortcuts a view rewrites before analysis.
namespace formula {

// "#<a/b>#" becomes the quotient cut (not rounded) to three decimals and
// written in fixed notation with ".", "*<a/b>*" its integer part; "(" and
// ")" inside are dropped, and "a/b/c" divides from the left. Content that is
// not numbers, or a division by zero, stays without its markers.
// The answer check applies the same to answer texts.
std::string RewriteNumericShortcuts(std::string text);

// "**[...]**", "##[...]##", "$$[...]$$": each line of the block between
// the colour marker.
std::string RewriteColourBlocks(std::string text);

// Both, in the order of a view.
std::string RewriteShortcuts(const std::string& text);

} // namespace formula
