#pragma once
#include "grammar/crypt.h"

#include <cstddef>
#include <string>

// A help file is read whole and laid out at once: bounded as grammars are.
inline constexpr std::size_t kMaxHelpSize = 256 * 1024;

// The help text of a file of the data tree: its text after the signature
// (a file without one shows whole), empty for an empty file. Throws TError
// "Файл помощи больше 256 КБ." for a larger file before reading it, and
// the cipher's errors.
std::string ReadHelpText(const TCrypt& crypt, const std::string& dataPath);
