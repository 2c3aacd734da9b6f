/*
 * Maps data paths to host paths and reads, measures and replaces whole files. Reads resolve letter
 * case through HostPath, while WriteFileAtomically keeps the exact name; the host file functions
 * use their path unmapped. Both writers share WriteAtomically, which fills a temporary file, syncs
 * and closes it, renames it over the target and then syncs the folder. The data directory is
 * shared by the whole process, so it has to be set before the relative paths that depend on it are
 * used.
 */
#include "platform/files.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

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
        // 'A' (65) + 32 gives 'a' (97); bytes outside A to Z, such as those of Cyrillic letters,
        // must match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Walks the path one component at a time, replacing a missing component by
// a sibling whose name differs only in ASCII letter case.
fs::path ResolveCase(const fs::path& path) {
    std::error_code ec;
    // An exact match wins, so folders are listed only when the path as written is missing.
    if (fs::exists(path, ec)) return path;
    fs::path result = path.root_path();
    for (const auto& part : path.relative_path()) {
        fs::path next = result / part;
        if (!fs::exists(next, ec) && fs::is_directory(result.empty() ? "." : result, ec)) {
            for (const auto& entry : fs::directory_iterator(result.empty() ? "." : result, ec)) {
                // With "Gra/a01" asked for and "Gra/A01" on the disk, the walk goes on inside
                // "Gra/A01". Of several matches the first one listed is taken, in no set order;
                // without a match the component stays as written.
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
    // With the data directory "/data", "Gra\A01\t1.gra" becomes "/data/Gra/A01/t1.gra"; an
    // absolute path is left alone.
    if (path.is_relative() && !DataDir().empty()) path = fs::path(DataDir()) / path;
    return path;
}

} // namespace

void SetDataDirectory(const std::string& hostDir) { DataDir() = hostDir; }

std::string HostPath(std::string_view dataPath) { return ResolveCase(ExactHostPath(dataPath)).string(); }

bool IsTreePath(std::string_view dataPath) {
    if (dataPath.empty() || dataPath[0] == '/' || dataPath[0] == '\\') return false;
    if (dataPath.size() >= 2 && dataPath[1] == ':') return false;
    std::size_t from = 0;
    // Compares whole components, so "a..b" passes while "a\.." fails at its second step (from 2,
    // end 4). After the last component from becomes size + 1, which ends the loop.
    while (from <= dataPath.size()) {
        std::size_t end = dataPath.find_first_of("/\\", from);
        if (end == std::string_view::npos) end = dataPath.size();
        if (dataPath.substr(from, end - from) == "..") return false;
        from = end + 1;
    }
    return true;
}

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
        // A size that memory cannot hold throws here and is reported as a failed read.
        bytes.assign(static_cast<std::size_t>(size), '\0');
    } catch (const std::exception&) {
        return false;
    }
    // Fewer bytes than the measured size, as when the file shrinks meanwhile, count as failure;
    // bytes is then not to be used.
    if (size > 0 && !in.read(bytes.data(), size)) return false;
    return true;
}

constexpr std::string_view kTempMark = ".orbelin-";
constexpr std::string_view kTempEnd = ".tmp";
constexpr std::size_t kTempLetters = 6;

// A write in flight of another trainer keeps its temporary for moments;
// one this old was left by a write cut short.
constexpr auto kStrayAge = std::chrono::minutes(10);

// write may take only part of the bytes, so the loop goes on with the rest. A result of 0 counts
// as failure, or the loop could spin for ever.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A fresh file of a name no one else holds: "<target>.orbelin-XXXXXX.tmp",
// never a link planted in its place.
int CreateTemporary(const fs::path& target, fs::path& temp) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix;
        for (std::size_t k = 0; k < kTempLetters; ++k) suffix += letters[entropy() % (sizeof letters - 1)];
        temp = target;
        temp += std::string(kTempMark) + suffix + std::string(kTempEnd);
        // O_EXCL refuses a name that exists, even as a link. Only that clash draws a new suffix;
        // another error, such as a missing folder, returns -1 at once.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The rename is an entry in the folder, so the folder is synced too. A failure is ignored, since
// the new file is already in place.
void SyncFolder(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteAtomically(const fs::path& target, std::string_view bytes) {
    fs::path temp;
    const int fd = CreateTemporary(target, temp);
    if (fd < 0) return false;
    // Every write and the sync are checked: a full disk keeps the old file.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(target);
    return true;
}

// For the extension ".txt", "x.txt.orbelin-ab12cd.tmp" has its mark at 1 and its suffix at 14, and
// 14 + 6 + 4 is its length of 24. The six letters themselves are not checked, and a name with
// nothing before the extension is refused.
bool IsOwnTemporary(const std::string& name, std::string_view extension) {
    const std::string mark = std::string(extension) + std::string(kTempMark);
    const std::size_t at = name.rfind(mark);
    if (at == std::string::npos || at == 0) return false;
    const std::size_t suffix = at + mark.size();
    return name.size() == suffix + kTempLetters + kTempEnd.size() &&
           name.compare(suffix + kTempLetters, kTempEnd.size(), kTempEnd) == 0;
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
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    // A folder that cannot be opened gives an empty walk through ec, not an exception.
    for (const auto& entry : fs::directory_iterator(hostDir.empty() ? "." : hostDir, ec)) {
        if (!IsOwnTemporary(entry.path().filename().string(), extension) || !entry.is_regular_file(ec) ||
            entry.is_symlink(ec))
            continue;
        const auto written = fs::last_write_time(entry.path(), ec);
        // A file whose time cannot be read stays.
        if (!ec && now - written > kStrayAge) fs::remove(entry.path(), ec);
    }
}

} // namespace platform
