/*
 * Locates the mathematics tree and its key file from the running program's own path, so the
 * current folder doesn't matter. The staged tree is used only if it contains math; the installed
 * path is returned unchecked.
 */
#include "tools/default_data.h"

#include "platform/keyfile.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {
fs::path DataRoot() {
    std::error_code ec;
    const fs::path bin = fs::read_symlink("/proc/self/exe", ec).parent_path();
    const fs::path staged = bin / ".." / "data";
    if (fs::is_directory(staged / "math", ec)) return staged.lexically_normal();
    return (bin / ORBELIN_INSTALLED_DATA).lexically_normal();
}
} // namespace

std::string DefaultMathTree() { return (DataRoot() / "math").string(); }

std::string DefaultKeyFile() { return (DataRoot() / "math" / platform::kKeyFileName).string(); }
