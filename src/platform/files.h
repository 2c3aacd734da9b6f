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

// The whole file as bytes; false when it is no file (a folder), cannot be
// opened or read, or its size cannot be found or held.
bool ReadFileBytes(std::string_view dataPath, std::string& bytes);

// Writes through a temporary file beside the target, then renames it over
// the target, so a failed write never leaves a half-written file.
bool WriteFileAtomically(std::string_view dataPath, std::string_view bytes);

} // namespace platform
