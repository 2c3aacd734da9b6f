#pragma once
#include <string>

// The classroom's secrets: learner tokens and session keys of 256 random
// bits, kept only as their SHA-256; the teacher's password as Argon2id.
std::string NewToken();          // 64 hex digits
std::string NewClassCode();      // 8 letters and digits, none alike
std::string NormalizedClassCode(const std::string& typed);  // upper case, no spaces or dashes
std::string SecretHash(const std::string& secret);          // SHA-256, hex
std::string PasswordHash(const std::string& password);
bool PasswordMatches(const std::string& hash, const std::string& password);
