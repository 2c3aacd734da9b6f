#include "platform/files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string& DataDir() {
    static std::string dir;
    return dir;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Walks the path one component at a time, replacing a missing component by
// a sibling whose name differs only in ASCII letter case.
fs::path ResolveCase(const fs::path& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    fs::path result = path.root_path();
    for (const auto& part : path.relative_path()) {
        fs::path next = result / part;
        if (!fs::exists(next, ec) && fs::is_directory(result.empty() ? "." : result, ec)) {
            for (const auto& entry : fs::directory_iterator(result.empty() ? "." : result, ec)) {
                if (SameIgnoringCase(entry.path().filename().string(), part.string())) {
                    next = result / entry.path().filename();
                    break;
                }
            }
        }
        result = next;
    }
    return result;
}

} // namespace

void SetDataDirectory(const std::string& hostDir) { DataDir() = hostDir; }


std::string HostPath(std::string_view dataPath) {
    std::string p(dataPath);
    for (char& c : p)
        if (c == '\\') c = '/';
    fs::path path(p);
    if (path.is_relative() && !DataDir().empty()) path = fs::path(DataDir()) / path;
    return ResolveCase(path).string();
}

bool FileExists(std::string_view dataPath) {
    std::error_code ec;
    return fs::is_regular_file(HostPath(dataPath), ec);
}

bool ReadFileBytes(std::string_view dataPath, std::string& bytes) {
    // A folder opens as a stream here, and its "size" is no file size.
    const std::string path = HostPath(dataPath);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    try {
        bytes.assign(static_cast<std::size_t>(size), '\0');
    } catch (const std::exception&) {
        return false;
    }
    if (size > 0 && !in.read(bytes.data(), size)) return false;
    return true;
}

bool WriteFileAtomically(std::string_view dataPath, std::string_view bytes) {
    const std::string target = HostPath(dataPath);
    const std::string temp = target + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

} // namespace platform
