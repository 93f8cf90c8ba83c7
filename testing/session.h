// Runs a program headless, in-process, with a script of keys, and lets a
// test read the screen, the printer output and how the program ended.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/failure.h"
#include "platform/headless.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "platform/speaker.h"
#include "testing/helpers.h"

namespace lum::testing {

// Keys for scripts.
inline const Key F1 = Key::extended(KeyCode::F1), F2 = Key::extended(KeyCode::F2),
                 F3 = Key::extended(KeyCode::F3), F4 = Key::extended(KeyCode::F4),
                 F5 = Key::extended(KeyCode::F5), F6 = Key::extended(KeyCode::F6),
                 F7 = Key::extended(KeyCode::F7), F8 = Key::extended(KeyCode::F8),
                 Up = Key::extended(KeyCode::Up), Down = Key::extended(KeyCode::Down),
                 Left = Key::extended(KeyCode::Left), Right = Key::extended(KeyCode::Right),
                 Enter = Key::character('\r'), Esc = Key::character(0x1b), Space = Key::character(' ');
inline Key ch(char c) { return Key::character(static_cast<std::uint8_t>(c)); }

struct Outcome {
  enum Kind { WaitingForKey, Started, Ended, Failed, Aborted } kind = WaitingForKey;
  std::string program;  // Started: the program file
  ErrorKind error{};    // Failed
  std::string detail;   // Failed: CP866
  int status = 0;       // Ended
};
// "Started", "Failed", ... in a failing assertion.
void PrintTo(Outcome::Kind kind, std::ostream* os);

class Session {
 public:
  Session();
  ~Session();

  // Keys typed when the program waits.
  Session& keys(std::initializer_list<Key> ks);
  Session& keys(const std::vector<Key>& ks);
  // Each UTF-8 character as a key ('\r' is Enter).
  Session& type(std::string_view utf8);
  // Text then Enter.
  Session& line(std::string_view utf8) { return type(utf8).keys({Enter}); }
  // A key pressed while the program works, at the n-th step from now.
  Session& pressDuring(Key k, int afterSteps) {
    backend_.pressDuring(k, afterSteps);
    return *this;
  }

  // Runs the program until it ends, starts another, fails, or waits for a
  // key when the script is used up. A failure's screen is shown as the
  // program shows it and its key wait ends the run.
  Outcome run(const std::function<void(Machine&)>& entry, const std::string& module = "TEST");

  Machine& machine() { return machine_; }
  Console& console() { return console_; }
  Screen& screen() { return console_.screen(); }
  HeadlessBackend& backend() { return backend_; }
  RecordingSpeaker& speaker() { return speaker_; }
  // Whether the program started would be found (default: every name is).
  void checkProgramFiles(bool check) { machine_.setCheckProgramFiles(check); }
  void setPackageDir(const std::filesystem::path& dir);

  // UTF-8 text of a row, or of `length` cells from (row, col).
  std::string text(int row, int col = 1, int length = kColumns) const;
  // The row without trailing blanks.
  std::string trimmed(int row) const;
  Colour colourAt(int row, int col) const { return console_.screen().colourAt(row, col); }
  // The whole screen, 25 lines of UTF-8 without trailing blanks.
  std::string snapshot() const;

  // What went to the printer so far, as UTF-8 lines.
  std::vector<std::string> printedLines() const;
  // Command lines handed to the command interpreter.
  const std::vector<std::string>& commands() const { return commands_; }
  // What the command interpreter does with a line (after recording it).
  void onCommand(std::function<void(const std::string&)> action) { onCommand_ = std::move(action); }
  // A scratch directory that is the working directory during run().
  const std::filesystem::path& dir() const { return scratch_.path(); }

 private:
  ScratchDir scratch_;
  HeadlessBackend backend_;
  Console console_;
  RecordingSpeaker speaker_;
  FixedClock clock_;
  Printer printer_;
  std::vector<std::string> commands_;
  std::function<void(const std::string&)> onCommand_;
  Machine machine_;
};

// The source tree and the build's program directory.
std::filesystem::path sourceDir();
std::filesystem::path binDir();

// Reads a whole file as bytes.
std::string readFileBytes(const std::filesystem::path& path);
// Writes a file of bytes.
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);
// A report file's lines as UTF-8; every line must end with CR LF.
std::vector<std::string> reportLines(const std::filesystem::path& path);
// The lines of a golden file (UTF-8, LF), by its path in the source tree.
std::vector<std::string> goldenLines(const std::string& sourcePath);
// Compares two texts line by line, naming each line that differs.
void expectLinesEqual(const std::vector<std::string>& actual, const std::vector<std::string>& expected);

}  // namespace lum::testing
