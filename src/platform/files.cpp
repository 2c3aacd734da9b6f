/*
 * Maps data paths to host paths and reads and writes whole files. Lookups and reads of data go
 * through HostPath, which tolerates a different letter case, while data writes use ExactHostPath,
 * which does not. Data and host functions share ReadBytes and WriteAtomically, which answer false
 * on a file error. The data directory is one shared string consulted at each call, so it must be
 * set before relative paths are used.
 */
#include "platform/files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string& DataDir() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::string dir;
    return dir;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded, 'A' (65) to 'a' (97); the bytes of a Cyrillic name must match
        // exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Walks the path one component at a time, replacing a missing component by
// a sibling whose name differs only in ASCII letter case.
fs::path ResolveCase(const fs::path& path) {
    std::error_code ec;
    // An exact match wins. Otherwise, with only Gra/A01 on disk, "gra/a01/t2.gra" becomes
    // "Gra/A01/t2.gra": a component without a match stays as written, so the result need not
    // exist.
    if (fs::exists(path, ec)) return path;
    fs::path result = path.root_path();
    for (const auto& part : path.relative_path()) {
        fs::path next = result / part;
        // At the start of a relative path result is empty and names no directory, so "." stands in
        // for it.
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

// The data path on the host as written, without looking at letter case.
fs::path ExactHostPath(std::string_view dataPath) {
    std::string p(dataPath);
    for (char& c : p)
        if (c == '\\') c = '/';
    fs::path path(p);
    // With the data directory "/d", "Gra\A01\t1.gra" becomes "/d/Gra/A01/t1.gra"; an absolute path
    // is left alone.
    if (path.is_relative() && !DataDir().empty()) path = fs::path(DataDir()) / path;
    return path;
}

} // namespace

void SetDataDirectory(const std::string& hostDir) { DataDir() = hostDir; }

std::string HostPath(std::string_view dataPath) { return ResolveCase(ExactHostPath(dataPath)).string(); }

bool FileExists(std::string_view dataPath) {
    std::error_code ec;
    return fs::is_regular_file(HostPath(dataPath), ec);
}

namespace {

bool ReadBytes(const fs::path& path, std::string& bytes) {
    // A folder opens as a stream here, and its "size" is no file size.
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
    // An empty file succeeds without a read. A file that shrank after it was measured fails here
    // with bytes already overwritten, so the content counts only when the result is true.
    if (size > 0 && !in.read(bytes.data(), size)) return false;
    return true;
}

bool WriteAtomically(const fs::path& target, std::string_view bytes) {
    fs::path temp = target;
    temp += ".tmp";
    {
        // The block closes the stream before the rename, which on Windows would fail on a file
        // still open. The temporary lies in the target's folder, so the rename stays within one
        // file system.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Forces buffered bytes out now, so that a full disk shows in the check below and not
        // unnoticed in the destructor.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

bool ReadFileBytes(std::string_view dataPath, std::string& bytes) { return ReadBytes(HostPath(dataPath), bytes); }

long long FileSize(std::string_view dataPath) {
    std::error_code ec;
    const auto size = fs::file_size(HostPath(dataPath), ec);
    return ec ? -1 : static_cast<long long>(size);
}

bool WriteFileAtomically(std::string_view dataPath, std::string_view bytes) {
    return WriteAtomically(ExactHostPath(dataPath), bytes);
}

bool ReadHostFileBytes(const std::string& hostPath, std::string& bytes) { return ReadBytes(hostPath, bytes); }

bool WriteHostFileAtomically(const std::string& hostPath, std::string_view bytes) {
    return WriteAtomically(hostPath, bytes);
}

void RemoveStrayTemporaries(const std::string& hostDir, std::string_view extension) {
    const std::string suffix = std::string(extension) + ".tmp";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(hostDir.empty() ? "." : hostDir, ec)) {
        const std::string name = entry.path().filename().string();
        // For ".st1" the suffix is ".st1.tmp": "a.st1.tmp" is removed, while "a.tmp" and a file
        // named just ".st1.tmp" stay.
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            entry.is_regular_file(ec))
            fs::remove(entry.path(), ec);
    }
}

} // namespace platform
