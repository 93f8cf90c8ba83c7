/*
 * Builds and throws the exception for an error kind, and translates errno values into error kinds.
 * A caller with a failed system call passes its errno through errorFromErrno() and hands the kind
 * to fail(), which throws a RuntimeFailure. The exception holds the fixed message from
 * errorMessage(), the detail and the place as separate texts.
 */
#include "failure.h"

#include <cerrno>

namespace lum {

std::string_view errorMessage(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::FileNotFound:
      return "File not found";
    case ErrorKind::InputPastEnd:
      return "Input past end of file";
    case ErrorKind::DivisionByZero:
      return "Division by zero";
    case ErrorKind::IllegalFunctionCall:
      return "Illegal function call";
    case ErrorKind::Overflow:
      return "Overflow";
    case ErrorKind::SubscriptOutOfRange:
      return "Subscript out of range";
    case ErrorKind::OutOfMemory:
      return "Out of memory";
    case ErrorKind::BadFileName:
      return "Bad file name";
    case ErrorKind::FileAlreadyExists:
      return "File already exists";
    case ErrorKind::PathNotFound:
      return "Path not found";
    case ErrorKind::RenameAcrossDisks:
      return "Rename across disks";
    case ErrorKind::PermissionDenied:
      return "Permission denied";
    case ErrorKind::DiskFull:
      return "Disk full";
    case ErrorKind::DeviceIoError:
      return "Device I/O error";
    case ErrorKind::DeviceUnavailable:
      return "Device unavailable";
    case ErrorKind::BadNumber:
      return "Bad number in file";
  }
  // Every enumerator returns above, so only a value outside the enumeration gets here.
  return "Unknown error";
}

namespace {
std::string placeOf(const std::source_location& where) {
  std::string_view file = where.file_name();
  auto slash = file.find_last_of('/');
  if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
  return std::string(file) + ":" + std::to_string(where.line());
}
}  // namespace

RuntimeFailure::RuntimeFailure(ErrorKind kind, std::string detail, std::source_location where)
    : std::runtime_error(std::string(errorMessage(kind))),
      kind_(kind),
      detail_(std::move(detail)),
      place_(placeOf(where)) {}

// The default for `where` is evaluated at the call, so the place recorded is the caller's line,
// not this one.
void fail(ErrorKind kind, std::string_view detail, std::source_location where) {
  throw RuntimeFailure(kind, std::string(detail), where);
}

// Zero would land in the default too, so test for success first. ENOENT means a missing file here;
// a caller that knows a directory is missing picks PathNotFound itself, as openDirectory() does.
ErrorKind errorFromErrno(int err) {
  switch (err) {
    case ENOENT:
      return ErrorKind::FileNotFound;
    case ENOTDIR:
      return ErrorKind::PathNotFound;
    case EEXIST:
    case ENOTEMPTY:
      return ErrorKind::FileAlreadyExists;
    case EXDEV:
      return ErrorKind::RenameAcrossDisks;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return ErrorKind::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
      return ErrorKind::DiskFull;
    case ENAMETOOLONG:
    case EINVAL:
      return ErrorKind::BadFileName;
    case ENOMEM:
      return ErrorKind::OutOfMemory;
    default:
      return ErrorKind::DeviceIoError;
  }
}

}  // namespace lum
