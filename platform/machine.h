// Everything a running program reaches: the console, the speaker, the clock,
// the printer, the start of other programs and the command interpreter; and
// the run loop that carries the program from screen to screen.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "clock.h"
#include "console.h"
#include "failure.h"
#include "printer.h"
#include "speaker.h"
#include "terminal.h"

namespace lum {

// Thrown to end the running program and start another (by its file name).
struct StartRequest {
  std::string file;
  std::filesystem::path path;
};

// Thrown to end the program and return to the operating system.
struct EndRequest {
  int status = 0;
};

class Machine {
 public:
  // How a typed command line is handed to the command interpreter; returns
  // false if the interpreter could not be started at all.
  using CommandRunner = std::function<bool(const std::string& line)>;

  Machine(std::string module, Console& console, Speaker& speaker, const Clock& clock, Printer& printer,
          std::filesystem::path packageDir, CommandRunner commands);

  Console& console() { return console_; }
  Speaker& speaker() { return speaker_; }
  const Clock& clock() const { return clock_; }
  Printer& printer() { return printer_; }
  // The program's module name on the failure screen ("LUMMENU").
  const std::string& module() const { return module_; }
  const std::filesystem::path& packageDir() const { return packageDir_; }

  // The trampoline: runs `first`, and each screen a jump names after it. A
  // screen that returns ends the program.
  void run(Target first);

  // Replaces the running program by the program file `file` of the package
  // directory (the process is replaced, nothing returns here); a missing
  // file is the standard failure "File not found". Not to be confused with
  // StartProgram of common, a program's own start before its menu.
  [[noreturn]] void replaceWith(std::string_view file);
  // Ends the program and returns to the operating system.
  [[noreturn]] void endProgram(int status = 0);

  // Runs a typed command line (CP866) through the command interpreter, or
  // the interactive interpreter for an empty line, with the terminal handed
  // over; the screen is shown again afterwards. Report files must be closed
  // by the caller first; the printer job is ended here.
  void runCommandInterpreter(std::string_view lineCp866);

  void setModule(std::string module) { module_ = std::move(module); }
  void setPackageDir(std::filesystem::path dir) { packageDir_ = std::move(dir); }

  // When false (tests), program files are not looked for before a start.
  void setCheckProgramFiles(bool check) { checkProgramFiles_ = check; }

 private:
  std::string module_;
  Console& console_;
  Speaker& speaker_;
  const Clock& clock_;
  Printer& printer_;
  std::filesystem::path packageDir_;
  CommandRunner commands_;
  bool checkProgramFiles_ = true;
};

// Runs a program's entry to its end. A run-time failure, and an allocation
// that failed anywhere (std::bad_alloc, or a table larger than the library
// can make), come back as the standard failure: by then the unwinding has
// flushed and closed every report file the program had open. Other ways
// out (a start, an end, an abort) pass through.
std::optional<RuntimeFailure> runEntry(Machine& machine, const std::function<void(Machine&)>& entry);

// An installed program as its main() gives it: the module name of its
// failure screen, its entry, and what the terminal shows in place of the
// screen while it is too small.
struct InstalledProgram {
  const char* module;
  std::function<void(Machine&)> entry;
  TooSmallMessage tooSmall;
};

// The whole life of an installed program on the terminal: builds its
// machine from the terminal and the environment, runs the entry, and ends
// in one of the ways a program ends (exec of another program, exit, the
// failure screen, Ctrl+C). A terminal that cannot be used is a message on
// standard error and status 1, with nothing written to the terminal.
// Returns the exit status for main().
int runOnTerminal(const InstalledProgram& program);

// Writes the standard failure screen at the cursor and waits for a key.
void showFailureScreen(Console& console, const std::string& module, const RuntimeFailure& failure);

// The directory of the running executable.
std::filesystem::path executableDirectory();

// Runs a command line with /bin/sh -c, or $SHELL (else /bin/sh) for an empty
// line, and waits for it; SIGINT and SIGQUIT go to the child only.
bool runShellCommand(const std::string& line);

}  // namespace lum
