#pragma once
#include <string>
#include <string_view>

// Files of the data tree. Paths inside data are written with "\" and are
// relative to the data directory (the program directory of the trainer).
namespace platform {

// Sets the directory relative data paths resolve against; the current
// directory until set.
void SetDataDirectory(const std::string& hostDir);

// A data path ("Gra\A01\t1.gra") as a host path. Relative paths join the
// data directory; where the exact name does not exist, a component that
// differs only in letter case is taken, as the files were written for a
// case-blind file system.
std::string HostPath(std::string_view dataPath);

bool FileExists(std::string_view dataPath);

// A path the content names (a grammar, help or picture) stays inside the
// data tree: relative, with no ".." step and no drive.
bool IsTreePath(std::string_view dataPath);

// The size of the file in bytes; -1 when it cannot be found.
long long FileSize(std::string_view dataPath);

// The whole file as bytes; false when it is no file (a folder), cannot be
// opened or read, or its size cannot be found or held.
bool ReadFileBytes(std::string_view dataPath, std::string& bytes);

// Writes the whole file through a fresh temporary file of a unique name
// beside the target (never a link planted there), checks every write,
// syncs it to the disk, then renames it over the target: a failed write or
// a kill keeps the old file whole. The name is taken in its exact letter
// case: a file that differs only in case is another file, never overwritten.
bool WriteFileAtomically(std::string_view dataPath, std::string_view bytes);

// Files the learner names in a file dialog: the host path exactly as
// chosen, a "\" included, without the mapping of data paths.
bool ReadHostFileBytes(const std::string& hostPath, std::string& bytes);
bool WriteHostFileAtomically(const std::string& hostPath, std::string_view bytes);

// Removes the temporary files that a write of the trainer cut short left
// in the folder ("<name><extension>.orbelin-XXXXXX.tmp", some minutes old);
// any other file stays.
void RemoveStrayTemporaries(const std::string& hostDir, std::string_view extension);

} // namespace platform
