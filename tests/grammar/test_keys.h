#pragma once
#include "grammar/crypt.h"

#include <unistd.h>

#include <filesystem>
#include <string>

// Keys of the right lengths and a signature, independent of the data tree.
inline TCipherKeys TestKeys() {
    TCipherKeys keys;
    for (std::size_t i = 0; i < TCipherKeys::KeyALength; ++i) keys.KeyA += static_cast<char>(i * 7 % 255 + 1);
    for (std::size_t i = 0; i < TCipherKeys::KeyBLength; ++i) keys.KeyB += static_cast<char>(i * 13 % 251 + 3);
    keys.Signature = "TEST-SIGNATURE-0019";
    return keys;
}

// A fresh folder under the system's temporary folder, removed at the end.
class TTempDir {
public:
    explicit TTempDir(const std::string& name)
        : Path_(std::filesystem::temp_directory_path() / ("orbelin-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(Path_);
        std::filesystem::create_directories(Path_);
    }
    ~TTempDir() { std::filesystem::remove_all(Path_); }
    std::string File(const std::string& name) const { return (Path_ / name).string(); }

private:
    std::filesystem::path Path_;
};
