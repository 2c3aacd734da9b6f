#pragma once
#include "platform/error.h"
#include "platform/text.h"

#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <functional>
#include <string>

// Helpers the core's tests share.
namespace platform {

// The message of the TError the action throws, as UTF-8; "no error" when
// it throws none.
inline std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const TError& e) {
        return ToUtf8(e.Message());
    }
    return "no error";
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
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::filesystem::path& Path() const { return Path_; }
    std::string File(const std::string& name) const { return (Path_ / name).string(); }

private:
    std::filesystem::path Path_;
};

// The process in another locale for the scope, as a learner's desktop
// sets it (the Russian one writes numbers with ","); the previous one after.
class TProcessLocale {
public:
    explicit TProcessLocale(const char* name) : Saved_(std::setlocale(LC_ALL, nullptr)) {
        Active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~TProcessLocale() { std::setlocale(LC_ALL, Saved_.c_str()); }
    TProcessLocale(const TProcessLocale&) = delete;
    TProcessLocale& operator=(const TProcessLocale&) = delete;

    bool Active() const { return Active_; }

private:
    std::string Saved_;
    bool Active_ = false;
};

inline constexpr const char* kRussianLocale = "ru_RU.UTF-8";

} // namespace platform
