#pragma once
#include <string>
#include <string_view>

class TCrypt;

// Grammar and help sources are kept as UTF-8 text with LF line ends; the
// trainer reads CP1251 with CR LF, behind the signature, enciphered.

// The source as the trainer's plain text: CP1251, CR LF between the lines,
// without a byte-order mark and without the final line end. Throws TError
// for a character CP1251 lacks.
std::string SourceToPlain(std::string_view utf8);

// The enciphered file of a source: signature + plain text, enciphered.
std::string EncipherSource(const TCrypt& crypt, std::string_view utf8);
