/*
 * Lists directories, reports free space, renames and deletes files, and writes whole buffers
 * through system calls. Typed names are converted with fileNameToSystem() before a call, while
 * names read from a directory go through utf8ToCp866() for display and for matching. Failures of
 * the listing, the free space, the rename and the delete end in fail() with the name concerned,
 * whereas unlinkFile(), renameByLink() and writeAll() return the errno value for the caller to
 * judge.
 */
#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "cp866.h"
#include "failure.h"
#include "interrupt.h"

namespace lum {

namespace {

// Closes the directory on every way out, the exception from fail() included.
struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// Opens a directory for reading; a missing one is "Path not found".
DirHandle openDirectory(const std::string& dirUtf8) {
  DIR* d = opendir(dirUtf8.empty() ? "." : dirUtf8.c_str());
  if (!d) {
    int err = errno;
    fail(err == ENOENT || err == ENOTDIR ? ErrorKind::PathNotFound : errorFromErrno(err),
         utf8ToCp866(dirUtf8));
  }
  return DirHandle(d);
}

// The type of an entry, following a symbolic link to what it names.
bool entryIs(DIR* d, const dirent* e, mode_t type) {
  if (e->d_type != DT_UNKNOWN && e->d_type != DT_LNK) {
    return (type == S_IFDIR && e->d_type == DT_DIR) || (type == S_IFREG && e->d_type == DT_REG);
  }
  // Some file systems leave the type unknown. Flags of 0 make fstatat() follow a link, and a
  // dangling one matches no type.
  struct stat st {};
  if (fstatat(dirfd(d), e->d_name, &st, 0) != 0) return false;
  return (st.st_mode & S_IFMT) == type;
}

bool isDotOrDotDot(const char* n) { return n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')); }

int unlinkFile(const std::string& pathUtf8) { return ::unlink(pathUtf8.c_str()) == 0 ? 0 : errno; }

// Whether the directory part of `pathUtf8` (everything up to its last "/")
// exists as a directory.
bool parentExists(const std::string& pathUtf8) {
  auto slash = pathUtf8.rfind('/');
  if (slash == std::string::npos) return true;
  std::string parent = slash == 0 ? "/" : pathUtf8.substr(0, slash);
  struct stat st {};
  return stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::vector<DirEntry> listDirectory(const std::string& dirUtf8) {
  DirHandle d = openDirectory(dirUtf8);
  std::vector<std::pair<std::string, bool>> names;
  while (const dirent* e = readdir(d.get())) {
    if (isDotOrDotDot(e->d_name)) continue;
    names.emplace_back(e->d_name, entryIs(d.get(), e, S_IFDIR));
  }
  std::sort(names.begin(), names.end());
  std::vector<DirEntry> out;
  out.reserve(names.size());
  for (auto& [name, isDir] : names) out.push_back(DirEntry{utf8ToCp866(name), isDir});
  return out;
}

unsigned long long freeBytes(const std::string& dirUtf8) {
  struct statvfs vfs {};
  if (statvfs(dirUtf8.empty() ? "." : dirUtf8.c_str(), &vfs) != 0)
    fail(errorFromErrno(errno), utf8ToCp866(dirUtf8));
  // f_bavail leaves out the blocks reserved for the superuser; it counts units of f_frsize, so
  // 1000 units of 4096 give 4,096,000 bytes.
  return static_cast<unsigned long long>(vfs.f_bavail) * static_cast<unsigned long long>(vfs.f_frsize);
}

std::string currentDirectoryCp866() {
  // With a null buffer getcwd() allocates the result with malloc(), hence the release by free().
  std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
  if (!cwd) fail(ErrorKind::PathNotFound, ".");
  return utf8ToCp866(cwd.get());
}

bool hasWildCard(std::string_view nameCp866) {
  return nameCp866.find_first_of("*?") != std::string_view::npos;
}

bool wildCardMatch(std::string_view pattern, std::string_view name) {
  // Greedy match with one backtrack point: the last "*" seen.
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p, ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // The last star takes one more character and the match restarts behind it. With "*ab" and
      // "aab", the star first takes nothing, "b" fails against the second "a", and the retry from
      // there succeeds.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up, so only trailing stars may remain: "ab*" matches "ab", "ab?" does not.
  return p == pattern.size();
}

namespace files_detail {

int renameByLink(const std::string& fromUtf8, const std::string& toUtf8) {
  // link() refuses an existing target, which is the point.
  if (::link(fromUtf8.c_str(), toUtf8.c_str()) != 0) return errno;
  if (::unlink(fromUtf8.c_str()) != 0) {
    // Kept before the undo below, which may overwrite errno. The new name is removed so that the
    // file keeps only its old one.
    int err = errno;
    ::unlink(toUtf8.c_str());
    return err;
  }
  return 0;
}

}  // namespace files_detail

void renameNoReplace(std::string_view fromCp866, std::string_view toCp866) {
  if (fromCp866.empty()) fail(ErrorKind::BadFileName, fromCp866);
  if (toCp866.empty() || hasWildCard(toCp866)) fail(ErrorKind::BadFileName, toCp866);
  const std::string from = fileNameToSystem(fromCp866), to = fileNameToSystem(toCp866);

  // One call both checks and renames, so no other process can create the target in between.
  int err = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
  // File systems without the flag answer EINVAL; old kernels ENOSYS.
  if (err == EINVAL || err == ENOSYS) err = files_detail::renameByLink(from, to);
  if (err == 0) return;

  if (err == ENOENT || err == ENOTDIR) {
    struct stat st {};
    // The error does not tell which side is missing. If the source exists, even as a dangling
    // link, the target's directory is taken to be at fault.
    if (lstat(from.c_str(), &st) != 0)
      fail(errno == ENOTDIR || !parentExists(from) ? ErrorKind::PathNotFound : ErrorKind::FileNotFound,
           fromCp866);
    fail(ErrorKind::PathNotFound, toCp866);
  }
  switch (err) {
    case EEXIST:
    case ENOTEMPTY:
      fail(ErrorKind::FileAlreadyExists, toCp866);
    case EXDEV:
      fail(ErrorKind::RenameAcrossDisks, toCp866);
    default:
      fail(errorFromErrno(err), fromCp866);
  }
}

int deleteMatching(std::string_view patternCp866) { return deleteMatching(patternCp866, unlinkFile); }

int deleteMatching(std::string_view patternCp866, const RemoveFile& remove) {
  if (patternCp866.empty()) fail(ErrorKind::FileNotFound, patternCp866);
  // "/" is the same byte in CP866 and UTF-8, so the split is the same in both.
  auto slash = patternCp866.rfind('/');
  const std::string_view lastCp866 =
      slash == std::string_view::npos ? patternCp866 : patternCp866.substr(slash + 1);
  const std::string dirUtf8 =
      slash == std::string_view::npos ? std::string() : fileNameToSystem(patternCp866.substr(0, slash + 1));

  std::vector<std::string> matches;
  if (lastCp866.empty()) fail(ErrorKind::FileNotFound, patternCp866);
  if (!hasWildCard(lastCp866)) {
    const std::string path = fileNameToSystem(patternCp866);
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
      int err = errno;
      if (err == ENOTDIR || (err == ENOENT && !parentExists(path)))
        fail(ErrorKind::PathNotFound, patternCp866);
      // ENOENT passes through with no match, as a directory does, and ends in FileNotFound below.
      if (err != ENOENT) fail(errorFromErrno(err), patternCp866);
    } else if (S_ISREG(st.st_mode)) {
      matches.push_back(path);
    }
  } else {
    DirHandle d = openDirectory(dirUtf8);
    while (const dirent* e = readdir(d.get())) {
      if (e->d_name[0] == '.') continue;
      // Matching in CP866 lets "?" stand for one Cyrillic letter, which is two bytes in UTF-8. The
      // path collected keeps the original bytes, as the conversion can lose characters.
      if (!wildCardMatch(lastCp866, utf8ToCp866(e->d_name))) continue;
      if (entryIs(d.get(), e, S_IFREG)) matches.push_back(dirUtf8 + e->d_name);
    }
    std::sort(matches.begin(), matches.end());
  }
  if (matches.empty()) fail(ErrorKind::FileNotFound, patternCp866);

  int removed = 0, firstError = 0;
  std::string firstFailed;
  for (const auto& path : matches) {
    int err = remove(path);
    if (err == 0) {
      ++removed;
    } else if (firstError == 0) {
      firstError = err;
      firstFailed = path;
    }
  }
  // If the second of three files fails, the first and third are gone and the exception replaces
  // the count.
  if (firstError != 0) fail(errorFromErrno(firstError), utf8ToCp866(firstFailed));
  return removed;
}

int writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A signal that came during an earlier part of the write ends it too.
    if (endRequested()) return EINTR;
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // An interrupted write that took nothing is retried, unless the end was requested; then EINTR
    // is returned.
    if (n < 0 && errno == EINTR && !endRequested()) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace lum
