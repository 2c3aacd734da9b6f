#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The operator characters: they end names and numbers and delimit words.
inline constexpr std::string_view kOperatorChars = "+-*/^|(){},";

bool IsOperatorChar(char c);

// Rules that grow the text ("-=--" again and again) stop here: a longer
// text fails as "long", a syntax error.
inline constexpr std::size_t kMaxSubstitutedText = 16 * 1024;

// Applies a rule "pattern=replacement" (split at the first '='; "TNCT6"
// without one). A pattern that begins with a digit does nothing; one that
// begins with an operator character is replaced everywhere; any other only
// where it stands as a whole word between operator characters.
void ApplySubstitution(std::string& text, std::string_view rule);

// Every '-' that starts an operand becomes the negation '|'. An empty text is
// a syntax error.
void MarkUnaryMinus(std::string& text);
