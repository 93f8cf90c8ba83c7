/*
 * Gives test values readable names and runs callbacks whose failure or memory use is under test.
 * The PrintTo overloads take their wording from the naming functions below. The failure helpers
 * catch RuntimeFailure alone, so another exception type passes on to the caller.
 */
#include "testing/helpers.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/colours.h"
#include "platform/cp866.h"

namespace lum {

void PrintTo(const Colour& c, std::ostream* os) {
  *os << c.fg << ',' << c.bg;
  const std::string roles = rolesOf(c);
  if (!roles.empty()) *os << " (" << roles << ')';
}

// Inside lum, "testing" means lum::testing, not GoogleTest's namespace of the same name.
void PrintTo(const Key& k, std::ostream* os) { *os << testing::keyName(k); }

void PrintTo(ErrorKind k, std::ostream* os) { *os << testing::errorKindName(k); }

namespace testing {

void LineRecorder::endLine() {
  // Converted only now, since column() counts the buffer's CP866 bytes, one per character; UTF-8
  // would upset that count.
  lines.push_back(cp866ToUtf8(current_));
  current_.clear();
}

std::string keyName(const Key& k) {
  // Indexed by the numeric key code, so the names must keep the enumerators' order.
  static constexpr std::array<std::string_view, 25> kCodes = {
      "",    "F1",     "F2",       "F3",     "F4",     "F5",    "F6",   "F7",    "F8",
      "F9",  "F10",    "F11",      "F12",    "Up",     "Down",  "Left", "Right", "Home",
      "End", "PageUp", "PageDown", "Insert", "Delete", "Other", "Break"};
  if (!k.isChar()) return std::string(kCodes[static_cast<std::size_t>(k.code)]);
  switch (k.ch) {
    case kEnter:
      return "Enter";
    case kEsc:
      return "Esc";
    case kBackspace:
      return "Backspace";
    case ' ':
      return "Space";
    default:
      break;
  }
  // Printable ASCII without the space is quoted: 120 gives 'x', while 127 and 200 give #127 and
  // #200.
  if (k.ch >= 33 && k.ch < 127) return std::string("'") + static_cast<char>(k.ch) + "'";
  return "#" + std::to_string(k.ch);
}

std::string_view errorKindName(ErrorKind k) {
  // Also in enumerator order; a value past the table gives "unknown".
  static constexpr std::array<std::string_view, 16> kNames = {
      "FileNotFound",      "InputPastEnd",        "DivisionByZero",    "IllegalFunctionCall",
      "Overflow",          "SubscriptOutOfRange", "OutOfMemory",       "BadFileName",
      "FileAlreadyExists", "PathNotFound",        "RenameAcrossDisks", "PermissionDenied",
      "DiskFull",          "DeviceIoError",       "DeviceUnavailable", "BadNumber"};
  const auto i = static_cast<std::size_t>(k);
  return i < kNames.size() ? kNames[i] : "unknown";
}

std::optional<ErrorKind> failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeFailure& f) {
    return f.kind();
  }
  return std::nullopt;
}

std::string failurePlace(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeFailure& f) {
    return f.place();
  }
  return {};
}

void expectFailure(const std::function<void()>& action, ErrorKind kind, std::optional<std::string> detail) {
  try {
    action();
    ADD_FAILURE() << "no failure, expected " << errorKindName(kind);
  } catch (const RuntimeFailure& f) {
    EXPECT_EQ(f.kind(), kind) << f.what() << " " << f.detail();
    if (detail) {
      EXPECT_EQ(f.detail(), *detail);
    }
  }
}

std::string matrixFileText(const std::vector<double>& values) {
  std::string out;
  for (double v : values) {
    std::ostringstream s;
    // Default stream formatting keeps six significant digits: 0.1234567 becomes 0.123457 and
    // 1000000 becomes 1e+06.
    s << v;
    out += s.str() + "\r\n";
  }
  return out;
}

void withAddressSpaceLeft(std::uint64_t extraBytes, const std::function<void()>& action) {
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
  std::uint64_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  rlimit tight = old;
  // The first statm field counts pages, the limit is in bytes. Only the soft limit drops, so it
  // can be raised again without privileges.
  tight.rlim_cur = pages * static_cast<std::uint64_t>(sysconf(_SC_PAGE_SIZE)) + extraBytes;
  ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
  action();
  setrlimit(RLIMIT_AS, &old);
}

ScratchDir::ScratchDir(const std::filesystem::path& base) {
  // mkdtemp overwrites the six X's in place, so it needs a writable string.
  std::string templ = (base / "lum-test-XXXXXX").string();
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  path_ = templ;
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The error_code overload reports a failed removal without throwing, which in a destructor would
  // end the test process.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testing
}  // namespace lum
