/*
 * Draws tokens and class codes at random and hashes secrets for storage, with EnsureSodium run
 * before each use of libsodium. SecretHash has no salt, so equal secrets give equal text that can
 * serve as a lookup key; PasswordHash salts each call, so PasswordMatches is needed to tell
 * whether a password fits.
 */
#include "classroom/secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace {

void EnsureSodium() {
    // The static runs sodium_init once, even with several threads; a failure is remembered, so
    // each later call throws too.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium did not start");
}

std::string Hex(const unsigned char* bytes, std::size_t size) {
    // sodium_bin2hex also writes a closing NUL: 32 bytes need 65 characters, and pop_back leaves
    // 64.
    std::string out(size * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), bytes, size);
    out.pop_back();
    return out;
}

}  // namespace

std::string NewToken() {
    EnsureSodium();
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return Hex(bytes, sizeof bytes);
}

std::string NewClassCode() {
    EnsureSodium();
    // No 0/O, 1/I/L: the code is read off the board and typed.
    static const char alphabet[] = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
    std::string code;
    // sizeof counts the closing NUL, so one is taken off and the draw covers 31 characters.
    for (int i = 0; i < 8; ++i)
        code += alphabet[randombytes_uniform(sizeof alphabet - 1)];
    return code;
}

std::string NormalizedClassCode(const std::string& typed) {
    std::string code;
    for (const char c : typed) {
        if (c == ' ' || c == '-')
            continue;
        code += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    return code;
}

std::string SecretHash(const std::string& secret) {
    EnsureSodium();
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(secret.data()), secret.size());
    return Hex(digest, sizeof digest);
}

std::string PasswordHash(const std::string& password) {
    EnsureSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory hashing the password");
    return hash;
}

bool PasswordMatches(const std::string& hash, const std::string& password) {
    EnsureSodium();
    return hash.size() < crypto_pwhash_STRBYTES &&
           crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}
