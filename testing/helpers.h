// What the tests share beside the headless session: readable names of
// colours, keys and failure kinds in failing assertions, the check that a
// step fails with a given kind, and a scratch directory that goes away.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"
#include "platform/keys.h"
#include "platform/line_sink.h"
#include "platform/screen.h"

namespace lum {

// Found by GoogleTest for the values of a failing assertion:
// "1,7 (Window/PulldownItem)", "F5", "'x'", "DivisionByZero".
void PrintTo(const Colour& c, std::ostream* os);
void PrintTo(const Key& k, std::ostream* os);
void PrintTo(ErrorKind k, std::ostream* os);

namespace testing {

// "F5", "Up", "Enter", "Esc", "Space", "'x'", "#200" (a byte past ASCII).
std::string keyName(const Key& k);
// The enumerator's name ("DivisionByZero").
std::string_view errorKindName(ErrorKind k);

// The kind of the RuntimeFailure that `action` throws; nullopt when it
// completes.
std::optional<ErrorKind> failureOf(const std::function<void()>& action);
// The place (file and line) of the failure that `action` throws; empty
// when it completes.
std::string failurePlace(const std::function<void()>& action);
// Checks that `action` fails with `kind` and, when given, `detail` (CP866).
void expectFailure(const std::function<void()>& action, ErrorKind kind,
                   std::optional<std::string> detail = std::nullopt);

// Records the lines a report writes, as UTF-8.
class LineRecorder : public LineSink {
 public:
  void put(std::string_view cp866) override { current_ += cp866; }
  void endLine() override;
  int column() const override { return static_cast<int>(current_.size()) + 1; }
  std::vector<std::string> lines;

 private:
  std::string current_;
};

// A data file's text: one value per line with CR LF, as the main menu
// program writes them (10, -1, 0.5).
std::string matrixFileText(const std::vector<double>& values);

// Runs `action` with the address space limited to what the process holds
// now plus `extraBytes`, and lifts the limit again after it: the way a test
// shows what a program does when memory runs out.
void withAddressSpaceLeft(std::uint64_t extraBytes, const std::function<void()>& action);

// A directory of its own under the system's temporary directory, removed
// with everything in it when the object goes.
class ScratchDir {
 public:
  explicit ScratchDir(const std::filesystem::path& base = std::filesystem::temp_directory_path());
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing
}  // namespace lum
