#pragma once
#include <filesystem>
#include <optional>
#include <string>

// A folder served read-only: a request path resolves only to a regular file
// inside it (no "..", no absolute path, no symbolic link leading out).
class TServedFolder {
public:
    explicit TServedFolder(const std::filesystem::path& root);

    const std::filesystem::path& Root() const { return Root_; }
    std::optional<std::filesystem::path> Resolve(const std::string& relative) const;

private:
    std::filesystem::path Root_;
};

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// The content type answered for a file name.
std::string ContentTypeFor(const std::string& name);
