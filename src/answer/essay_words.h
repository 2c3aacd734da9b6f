#pragma once
#include <cstddef>
#include <string_view>

// The words of an essay in CP1251, as the exam counts them: a run of
// Cyrillic or Latin letters, digits, hyphens and apostrophes is a word when
// it holds a letter, so "кто-то" counts once and "150" or a dash not at all.
std::size_t CountEssayWords(std::string_view text);

// The least number of words an essay may have.
constexpr std::size_t kEssayMinWords = 150;
