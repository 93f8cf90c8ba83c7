#include "matrix.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <limits>
#include <new>
#include <stdexcept>
#include <system_error>

#include "common/number_text.h"
#include "platform/cp866.h"
#include "platform/failure.h"
#include "platform/interrupt.h"

namespace lum {

namespace {

// ---- Table size -------------------------------------------------------------

// The memory limit of the process's container, if it has one (cgroup v2,
// then v1); 0 when none is set or readable.
std::uint64_t containerMemoryLimit() {
  for (const char* file : {"/sys/fs/cgroup/memory.max", "/sys/fs/cgroup/memory/memory.limit_in_bytes"}) {
    std::ifstream in(file);
    std::uint64_t bytes = 0;
    if (in >> bytes && bytes > 0) return bytes;  // "max" fails to read: no limit
  }
  return 0;
}

// The most cells one table may have. Zero-filling a table larger than the
// machine can hold does not fail in the allocator on Linux: the pages are
// promised and the process is killed when they are touched, leaving the
// terminal raw. So a table is refused beforehand when it would take more
// than a quarter of the memory the process can have.
std::uint64_t largestTable() {
  static const std::uint64_t cells = [] {
    std::uint64_t bytes = std::numeric_limits<std::uint64_t>::max();
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0)
      bytes = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
    const std::uint64_t limit = containerMemoryLimit();
    if (limit > 0 && limit < bytes) bytes = limit;
    return bytes / 4 / sizeof(float);
  }();
  return cells;
}

// What the process may still take for tables: three quarters of the memory
// it can have (the machine's or its container's), and no more than its
// address-space limit leaves beside what it already uses.
std::uint64_t tableMemoryBudget() {
  // largestTable() is a quarter of that memory, in cells.
  std::uint64_t bytes = largestTable() * sizeof(float) * 3;
  rlimit limit{};
  if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    const std::uint64_t used = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGE_SIZE));
    const std::uint64_t left = limit.rlim_cur > used ? limit.rlim_cur - used : 0;
    if (left < bytes) bytes = left;
  }
  return bytes;
}

std::string dimensions(int samples, int traits) {
  return "(0.." + std::to_string(samples) + ", 0.." + std::to_string(traits) + ")";
}

// ---- Values of a matrix file ------------------------------------------------

constexpr int kEndOfData = 26;  // Ctrl-Z
// A value longer than this is not a number anyone wrote; it is refused as
// soon as it is that long, never read to its end (a binary file or a device
// may have no separator at all).
constexpr std::size_t kLongestValue = 256;
// How much of a bad value a message shows.
constexpr std::size_t kShownValue = 32;
// How often, in bytes read, the reader looks whether a signal has asked the
// program to end: a file that never ends (a FIFO fed for ever) is still
// left at the first Ctrl+C.
constexpr unsigned kBytesBetweenChecks = 4096;

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineEnd(int c) { return c == '\r' || c == '\n'; }
bool isSeparator(int c) { return isBlank(c) || isLineEnd(c) || c == ','; }

}  // namespace

// ---- SampleTraitMatrix ------------------------------------------------------

SampleTraitMatrix::SampleTraitMatrix(int samples, int traits) : samples_(samples), traits_(traits) {
  if (samples < 0 || traits < 0) fail(ErrorKind::SubscriptOutOfRange, dimensions(samples, traits));
  // At most 2^62 cells for two ints: no overflow.
  const std::uint64_t cells =
      (static_cast<std::uint64_t>(samples) + 1) * (static_cast<std::uint64_t>(traits) + 1);
  if (cells > largestTable()) fail(ErrorKind::OutOfMemory, dimensions(samples, traits));
  try {
    cells_.assign(static_cast<std::size_t>(cells), 0.0f);
  } catch (const std::bad_alloc&) {
    fail(ErrorKind::OutOfMemory, dimensions(samples, traits));
  } catch (const std::length_error&) {
    fail(ErrorKind::OutOfMemory, dimensions(samples, traits));
  }
}

void requireTableMemory(int tables, int samples, int traits) {
  if (samples < 0 || traits < 0) return;  // the table itself refuses these
  const std::uint64_t cells =
      (static_cast<std::uint64_t>(samples) + 1) * (static_cast<std::uint64_t>(traits) + 1);
  if (cells * static_cast<std::uint64_t>(tables) * sizeof(float) > tableMemoryBudget())
    fail(ErrorKind::OutOfMemory, std::to_string(tables) + " x " + dimensions(samples, traits));
}

void SampleTraitMatrix::failIndex(int s, int t) {
  fail(ErrorKind::SubscriptOutOfRange, "(" + std::to_string(s) + ", " + std::to_string(t) + ")");
}

// ---- MatrixFileReader -------------------------------------------------------

MatrixFileReader::MatrixFileReader(std::string_view nameCp866) : name_(trimBlanks(nameCp866)) {
  if (name_.empty()) fail(ErrorKind::FileNotFound, name_);
  const std::string path = fileNameToSystem(name_);
  if (path.find('\0') != std::string::npos) fail(ErrorKind::BadFileName, name_);
  file_ = std::fopen(path.c_str(), "rbe");
  if (!file_) fail(errorFromErrno(errno), name_);
  // A directory opens for reading on Linux and fails only at the first read.
  struct stat info {};
  if (::fstat(::fileno(file_), &info) == 0 && S_ISDIR(info.st_mode)) {
    close();
    fail(errorFromErrno(EISDIR), name_);
  }
}

MatrixFileReader::~MatrixFileReader() { close(); }

void MatrixFileReader::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

int MatrixFileReader::get() {
  if (++sinceCheck_ == kBytesBetweenChecks) {
    sinceCheck_ = 0;
    stopIfEndRequested();
  }
  const int c = std::getc(file_);
  if (c == EOF && std::ferror(file_)) {
    // A read that a signal interrupted is the signal's end.
    stopIfEndRequested();
    failReading();
  }
  return c;
}

void MatrixFileReader::failReading() {
  const int err = errno;
  close();
  fail(errorFromErrno(err), name_);
}

void MatrixFileReader::failToken(std::string_view token, bool overflow) {
  // Control bytes (a NUL of a binary file) shown by their codes: the
  // screen would show them as blanks or pictures.
  std::string shown;
  for (unsigned char c : token.substr(0, kShownValue)) {
    if (c < 0x20) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 15];
    } else {
      shown += static_cast<char>(c);
    }
  }
  if (token.size() > kShownValue) shown += "...";
  fail(overflow ? ErrorKind::Overflow : ErrorKind::BadNumber, name_ + ": \"" + shown + "\"");
}

float MatrixFileReader::next() {
  if (!file_) throw std::logic_error("MatrixFileReader: read after close");
  if (ended_) fail(ErrorKind::InputPastEnd, name_);
  int c = get();
  // A value that ended at a blank may be followed by blanks and its comma.
  while (isBlank(c)) c = get();
  if (c == ',' && endedAtBlank_) c = get();
  endedAtBlank_ = false;
  while (isBlank(c) || isLineEnd(c)) c = get();
  if (c == EOF || c == kEndOfData) {
    ended_ = true;
    fail(ErrorKind::InputPastEnd, name_);
  }
  // A comma here ends an empty value, which the loop leaves empty.
  std::string token;
  while (c != EOF && c != kEndOfData && !isSeparator(c)) {
    token += static_cast<char>(c);
    // A NUL is no separator and never part of a number: the value is bad
    // at once, as is one too long to be a number (nothing after either is
    // read: /dev/zero has no end).
    if (c == 0 || token.size() > kLongestValue) failToken(token, false);
    c = get();
  }
  if (c == EOF || c == kEndOfData)
    ended_ = true;
  else if (isBlank(c))
    endedAtBlank_ = true;

  float value = 0;
  const NumberText result = parseNumber(token, value);
  if (result != NumberText::Value) failToken(token, result == NumberText::Overflow);
  return value;
}

bool MatrixFileReader::atEndOfData() {
  if (!file_) throw std::logic_error("MatrixFileReader: read after close");
  if (ended_) return true;
  int c = get();
  while (isBlank(c) || isLineEnd(c)) c = get();
  if (c == EOF || c == kEndOfData) {
    ended_ = true;
    return true;
  }
  std::ungetc(c, file_);
  return false;
}

// ---- Whole files --------------------------------------------------------------

void ReadDenominatorRow(MatrixFileReader& in, SampleTraitMatrix& table, int sample) {
  for (int t = 1; t <= table.traits(); ++t) table(sample, t) = in.next();
}

SampleTraitMatrix readMatrixFile(std::string_view nameCp866, int samples, int traits) {
  MatrixFileReader reader(nameCp866);
  SampleTraitMatrix table(samples, traits);
  for (int s = 1; s <= samples; ++s) ReadDenominatorRow(reader, table, s);
  reader.close();
  return table;
}

std::string matrixFileLine(std::int16_t value) { return std::to_string(value) + "\r\n"; }

std::string cellName(int sample, int trait) {
  return std::string("выборка "_cp) + std::to_string(sample) + std::string(", признак "_cp) +
         std::to_string(trait);
}

std::string pairName(int first, int second) {
  return std::string("выборки "_cp) + std::to_string(first) + " - " + std::to_string(second);
}

std::string pairTraitName(int first, int second, int trait) {
  return pairName(first, second) + std::string(", признак "_cp) + std::to_string(trait);
}

}  // namespace lum
