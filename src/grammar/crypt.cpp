/*
 * Reads enciphered files by XORing their bytes with keys that come from a key file and are cached
 * per path. A TCrypt holds its own copy of the keys, and its file readers all go through
 * ReadDeciphered, which loads the bytes, cuts them if only the header is wanted, and hands them to
 * Encipher.
 */
#include "grammar/crypt.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/keyfile.h"
#include "platform/text.h"

#include <map>
#include <mutex>

TCipherKeys TCipherKeys::FromKeyFile(const std::string& hostPath) {
    const auto file = platform::TKeyFile::Read(hostPath);
    return {file.Key("KeyA", KeyALength), file.Key("KeyB", KeyBLength), file.Key("Signature", SignatureLength)};
}

const TCipherKeys& DataTreeKeys() {
    // The help loader reads from the background worker, so the cache is guarded.
    static std::mutex guard;
    static std::map<std::string, TCipherKeys> byPath;
    const std::string path = platform::HostPath(platform::kKeyFileName);
    std::lock_guard<std::mutex> lock(guard);
    auto found = byPath.find(path);
    // Entries are not erased and map nodes stay put, so the returned reference remains valid after
    // the lock is released. If FromKeyFile throws, nothing is stored and the next call tries
    // again.
    if (found == byPath.end()) found = byPath.emplace(path, TCipherKeys::FromKeyFile(path)).first;
    return found->second;
}

TCrypt::TCrypt() : TCrypt(DataTreeKeys()) {}

TCrypt::TCrypt(const TCipherKeys& keys) : Keys_(keys) {
    // Encipher takes positions modulo the key length, so an empty key would divide by zero.
    if (Keys_.KeyA.empty() || Keys_.KeyB.empty()) throw TError(platform::Cp("Пустой ключ шифра"));
}

std::string TCrypt::Encipher(std::string text) const {
    // With keys of 1001 and 318 bytes, byte 1001 meets KeyA[0] and KeyB[47].
    for (const std::string* key : {&Keys_.KeyA, &Keys_.KeyB})
        for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ (*key)[i % key->size()]);
    return text;
}

const std::string& OpenFailedMessage() {
    static const std::string message = platform::Cp("Ошибка открытия файла!");
    return message;
}

const std::string& WrongKeyMessage() {
    static const std::string message = platform::Cp("Неправильный ключ");
    return message;
}

std::string TCrypt::ReadDeciphered(const std::string& fileName, bool headerOnly) const {
    std::string bytes;
    if (!platform::ReadFileBytes(fileName, bytes)) throw TError(OpenFailedMessage());
    if (headerOnly && bytes.size() > TCipherKeys::SignatureLength) bytes.resize(TCipherKeys::SignatureLength);
    return Encipher(std::move(bytes));
}

std::string TCrypt::ReadHeader(const std::string& fileName) const { return ReadDeciphered(fileName, true); }

std::string TCrypt::ReadBody(const std::string& fileName) const {
    const std::string plain = ReadDeciphered(fileName, false);
    // A file of 19 bytes or fewer has an empty body; one of 20 has a single byte.
    return plain.size() > TCipherKeys::SignatureLength ? plain.substr(TCipherKeys::SignatureLength) : std::string();
}

std::string TCrypt::ReadVerified(const std::string& fileName) const {
    if (ReadHeader(fileName) != Keys_.Signature) throw TError(WrongKeyMessage());
    return ReadBody(fileName);
}
