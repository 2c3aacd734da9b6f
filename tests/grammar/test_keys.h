#pragma once
#include "grammar/crypt.h"
#include "platform/test_support.h"

#include <string>

using platform::TTempDir;

// Keys of the right lengths and a signature, independent of the data tree.
inline TCipherKeys TestKeys() {
    TCipherKeys keys;
    for (std::size_t i = 0; i < TCipherKeys::KeyALength; ++i) keys.KeyA += static_cast<char>(i * 7 % 255 + 1);
    for (std::size_t i = 0; i < TCipherKeys::KeyBLength; ++i) keys.KeyB += static_cast<char>(i * 13 % 251 + 3);
    keys.Signature = "TEST-SIGNATURE-0019";
    return keys;
}
