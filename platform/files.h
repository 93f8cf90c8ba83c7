// File operations of the file services: the directory listing with the free
// space, rename or move without replacing, and delete with wild cards.
//
// Names come as the user typed them (CP866) and go to the file system as
// UTF-8; names from the file system come back as CP866, to be shown as the
// screen's glyphs. Everything goes through system calls, never a shell.
// Each operation either completes or ends the program with the standard
// failure.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lum {

struct DirEntry {
  std::string nameCp866;
  bool isDirectory = false;
};

// The entries of a directory sorted by name, without "." and "..". A
// directory that cannot be read is the standard failure.
std::vector<DirEntry> listDirectory(const std::string& dirUtf8 = ".");

// The space free to the user on the file system of `dirUtf8`, in bytes.
unsigned long long freeBytes(const std::string& dirUtf8 = ".");

// The working directory as CP866 (for the head of a listing).
std::string currentDirectoryCp866();

// Whether a typed name holds a wild card ("*" or "?").
bool hasWildCard(std::string_view nameCp866);

// Writes all of `bytes` to the descriptor, going on after an interruption
// or a partial write. Returns 0, or the errno of the write that failed
// (ENOSPC for a write that took nothing).
int writeAll(int fd, std::string_view bytes);

// Renames or moves a file within one file system; never replaces an existing
// name. Fails with BadFileName (an empty name, a target with a wild card),
// FileNotFound (no such source), FileAlreadyExists, RenameAcrossDisks or
// PathNotFound (the target's directory does not exist).
void renameNoReplace(std::string_view fromCp866, std::string_view toCp866);

// Removes one file by its file-system name; returns 0 or the errno value.
using RemoveFile = std::function<int(const std::string& pathUtf8)>;

// Deletes every regular file that the typed name matches and returns how
// many were deleted. "*" and "?" match within the last component of the
// path only and never match a name that starts with a dot; a name without
// wild cards names one regular file. No match (or an empty name) is
// FileNotFound, a directory that does not exist PathNotFound. The remaining
// matches are still removed when one cannot be, and the delete then fails
// with the first file's error.
int deleteMatching(std::string_view patternCp866);
int deleteMatching(std::string_view patternCp866, const RemoveFile& remove);

// "*" any run of characters, "?" any one character; all else literal.
bool wildCardMatch(std::string_view pattern, std::string_view name);

namespace files_detail {
// The move by a hard link and the removal of the old name, for file systems
// without an atomic rename that refuses to replace. Returns 0 or errno.
int renameByLink(const std::string& fromUtf8, const std::string& toUtf8);
}  // namespace files_detail

}  // namespace lum
