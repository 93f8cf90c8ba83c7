// Run-time failures: the one way a program of the package stops on an error.
//
// fail() throws; the program's run loop unwinds (flushing and closing every
// report file on the way), shows the standard failure screen and ends the
// program with a non-zero exit status.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lum {

enum class ErrorKind {
  FileNotFound,         // "File not found"
  InputPastEnd,         // "Input past end of file"
  DivisionByZero,       // "Division by zero"
  IllegalFunctionCall,  // "Illegal function call": sqrt < 0, log <= 0, asin |x| >= 1
  Overflow,             // "Overflow": beyond single precision or 16 bits
  SubscriptOutOfRange,  // "Subscript out of range"
  OutOfMemory,          // "Out of memory"
  BadFileName,          // "Bad file name"
  FileAlreadyExists,    // "File already exists"
  PathNotFound,         // "Path not found"
  RenameAcrossDisks,    // "Rename across disks"
  PermissionDenied,     // "Permission denied"
  DiskFull,             // "Disk full"
  DeviceIoError,        // "Device I/O error"
  DeviceUnavailable,    // "Device unavailable": the printer cannot be reached
  BadNumber,            // "Bad number in file": a token of a data file that is not a number
};

// The English message of the failure screen.
std::string_view errorMessage(ErrorKind kind);

class RuntimeFailure : public std::runtime_error {
 public:
  RuntimeFailure(ErrorKind kind, std::string detail, std::source_location where);
  ErrorKind kind() const { return kind_; }
  // What the message names beyond the kind (a file name, a token), may be empty.
  const std::string& detail() const { return detail_; }
  // The place in the code: the source file's base name and line.
  const std::string& place() const { return place_; }

 private:
  ErrorKind kind_;
  std::string detail_;
  std::string place_;
};

// Ends the running program with the standard failure. `detail` is CP866 text.
[[noreturn]] void fail(ErrorKind kind, std::string_view detail = {},
                       std::source_location where = std::source_location::current());

// The failure that an errno value from a file operation stands for
// (ENOENT is FileNotFound, EEXIST FileAlreadyExists, ...).
ErrorKind errorFromErrno(int err);

}  // namespace lum
