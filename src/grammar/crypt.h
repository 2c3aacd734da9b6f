#pragma once
#include <string>

// The cipher of grammar and help files: a byte-wise XOR with two repeating
// keys of coprime lengths, both starting at position 0 of the text.
struct TCipherKeys {
    static constexpr std::size_t KeyALength = 1001;
    static constexpr std::size_t KeyBLength = 318;
    static constexpr std::size_t SignatureLength = 19;

    std::string KeyA;
    std::string KeyB;
    std::string Signature; // the plain start of every grammar file

    // The keys of a key file (host path); throws TError when it is missing
    // or a key is malformed.
    static TCipherKeys FromKeyFile(const std::string& hostPath);
};

// The keys of the data tree's key file, read once per data directory.
const TCipherKeys& DataTreeKeys();

// What the cipher raises for a file it cannot read; callers turn it into
// "Не найден файл: " and the file's name.
const std::string& OpenFailedMessage(); // "Ошибка открытия файла!"
// What it raises for a file enciphered with another key.
const std::string& WrongKeyMessage(); // "Неправильный ключ"

class TCrypt {
public:
    // With the data tree's keys.
    TCrypt();
    explicit TCrypt(const TCipherKeys& keys);

    // The text XOR the key stream from position 0; its own inverse.
    std::string Encipher(std::string text) const;

    // The first 19 bytes of the file (fewer when it is shorter), deciphered.
    std::string ReadHeader(const std::string& fileName) const;
    // The whole file deciphered, less its signature.
    std::string ReadBody(const std::string& fileName) const;
    // ReadBody after checking the header against the signature.
    std::string ReadVerified(const std::string& fileName) const;

    const std::string& Signature() const { return Keys_.Signature; }

private:
    std::string ReadDeciphered(const std::string& fileName, bool headerOnly) const;

    TCipherKeys Keys_;
};
