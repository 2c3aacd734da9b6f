/*
 * Turns a request path into a canonical file path under one root, reads files whole and picks a
 * content type by extension. Resolve first refuses unwanted parts in the text, then lets the file
 * system follow symbolic links and compares the result with Root_, which is why the constructor
 * tries to make the root canonical as well.
 */
#include "classroom/served_folder.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TServedFolder::TServedFolder(const fs::path& root) {
    std::error_code error;
    Root_ = fs::canonical(root, error);
    if (error)
        Root_ = fs::absolute(root);
}

std::optional<fs::path> TServedFolder::Resolve(const std::string& relative) const {
    if (relative.empty() || relative.size() > 1024 || relative.front() == '/')
        return std::nullopt;
    std::size_t start = 0;
    // The condition includes the end itself so that a trailing slash yields an empty part: "css/"
    // gives "css", then "", and is refused.
    while (start <= relative.size()) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        const std::string part = relative.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string::npos ||
            part.find('\0') != std::string::npos)
            return std::nullopt;
        start = end + 1;
    }
    std::error_code error;
    const fs::path found = fs::canonical(Root_ / relative, error);
    if (error || !fs::is_regular_file(found, error))
        return std::nullopt;
    const auto [rootEnd, foundAt] = std::mismatch(Root_.begin(), Root_.end(), found.begin(), found.end());
    if (rootEnd != Root_.end())
        return std::nullopt;
    return found;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string ContentTypeFor(const std::string& name) {
    // Only the last extension counts: "app.min.js" gives ".js".
    const std::string ext = fs::path(name).extension().string();
    if (ext == ".html")
        return "text/html; charset=utf-8";
    if (ext == ".js" || ext == ".mjs")
        return "text/javascript; charset=utf-8";
    if (ext == ".css")
        return "text/css; charset=utf-8";
    if (ext == ".svg")
        return "image/svg+xml";
    if (ext == ".png")
        return "image/png";
    if (ext == ".json")
        return "application/json; charset=utf-8";
    if (ext == ".ico")
        return "image/x-icon";
    if (ext == ".woff2")
        return "font/woff2";
    return "application/octet-stream";
}
