#include "machine.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>

#include "cp866.h"
#include "failure.h"
#include "files.h"
#include "interrupt.h"
#include "terminal.h"

namespace lum {

Machine::Machine(std::string module, Console& console, Speaker& speaker, const Clock& clock, Printer& printer,
                 std::filesystem::path packageDir, CommandRunner commands)
    : module_(std::move(module)),
      console_(console),
      speaker_(speaker),
      clock_(clock),
      printer_(printer),
      packageDir_(std::move(packageDir)),
      commands_(std::move(commands)) {}

void Machine::run(Target first) {
  Target next = std::move(first);
  for (;;) {
    try {
      next();
      return;
    } catch (Jump& jump) {
      // Only the target is taken here. It is called after the handler ends, with the old screen's
      // frames gone, so a chain of jumps does not deepen the stack.
      next = std::move(jump.target);
    }
  }
}

void Machine::replaceWith(std::string_view file) {
  std::filesystem::path path = packageDir_ / std::string(file);
  // Checked before the throw: once StartRequest reaches runOnTerminal the terminal is shut down,
  // and a missing file could no longer get a failure screen.
  if (checkProgramFiles_ && access(path.c_str(), X_OK) != 0) fail(ErrorKind::FileNotFound, file);
  throw StartRequest{std::string(file), path};
}

void Machine::endProgram(int status) { throw EndRequest{status}; }

void Machine::runCommandInterpreter(std::string_view lineCp866) {
  printer_.abandon();
  console_.present();
  console_.backend().suspend();
  bool started = commands_ ? commands_(fileNameToSystem(lineCp866)) : false;
  // The terminal is taken back before the failure below is raised, since showing that failure
  // needs the screen.
  console_.backend().resume();
  if (!started) fail(ErrorKind::FileNotFound, "command interpreter");
}

bool runShellCommand(const std::string& line) {
  struct sigaction ignore {
  }, oldInt{}, oldQuit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  // Ignored before the fork, so that Ctrl+C cannot end this process between the fork and the wait.
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);
  pid_t pid = fork();
  if (pid == 0) {
    // An ignored signal stays ignored across exec, so the child sets the defaults back; otherwise
    // Ctrl+C would not stop an ordinary command.
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    signal(SIGPIPE, SIG_DFL);
    if (line.empty()) {
      const char* shell = std::getenv("SHELL");
      if (!shell || !*shell) shell = "/bin/sh";
      execl(shell, shell, "-i", static_cast<char*>(nullptr));
      execl("/bin/sh", "sh", "-i", static_cast<char*>(nullptr));
    } else {
      execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
    }
    // Reached only when exec failed. _exit leaves alone the stdio buffers and exit handlers that
    // fork copied from the parent.
    _exit(127);
  }
  // For a typed command this tells only that the fork worked: a command that exits with 1 or 127
  // still gives true.
  bool ok = pid > 0;
  if (pid > 0) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // An interactive interpreter that could not be started at all.
    if (line.empty() && WIFEXITED(status) && WEXITSTATUS(status) == 127) ok = false;
  }
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  return ok;
}

std::filesystem::path executableDirectory() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path();
  return exe.parent_path();
}

void showFailureScreen(Console& console, const std::string& module, const RuntimeFailure& failure) {
  // Any key ends the failure screen, function keys included.
  console.releaseSlots();
  // Keys typed before the failure must not dismiss the message unread.
  console.flushTypeAhead();
  Screen& s = console.screen();
  if (s.column() != 1) s.newline();
  std::string message(errorMessage(failure.kind()));
  if (!failure.detail().empty()) message += ": " + failure.detail();
  s.write(message);
  s.newline();
  s.write("in module " + module + " at " + failure.place());
  s.newline();
  s.write("Hit any key to return to system");
  console.waitAnyKey();
}

std::optional<RuntimeFailure> runEntry(Machine& machine, const std::function<void(Machine&)>& entry) {
  try {
    entry(machine);
  } catch (const RuntimeFailure& failure) {
    return failure;
  } catch (const std::bad_alloc&) {
    return RuntimeFailure(ErrorKind::OutOfMemory, {}, std::source_location::current());
  } catch (const std::length_error&) {
    return RuntimeFailure(ErrorKind::OutOfMemory, {}, std::source_location::current());
  }
  return std::nullopt;
}

namespace {

// The clock the environment asks for: fixed at LUM_CLOCK's moment (tests),
// the system's otherwise.
std::unique_ptr<Clock> clockFromEnvironment() {
  const char* fixedText = std::getenv("LUM_CLOCK");
  std::tm fixed{};
  if (fixedText && FixedClock::parse(fixedText, fixed)) return std::make_unique<FixedClock>(fixed);
  return std::make_unique<Clock>();
}

bool instantSoundFromEnvironment() {
  const char* instant = std::getenv("LUM_INSTANT_SOUND");
  return instant && *instant;
}

// The machine of an installed program: the terminal, and the speaker, clock
// and printer the environment sets. Built first of all, the terminal
// refuses (std::runtime_error) before anything else is made.
struct TerminalMachine {
  TerminalMachine(const char* module, TooSmallMessage tooSmall)
      : terminal(std::move(tooSmall)),
        machine(module, console, speaker, *clock, printer, executableDirectory(), runShellCommand) {}

  TerminalBackend terminal;
  Console console{terminal};
  SilentSpeaker speaker{instantSoundFromEnvironment()};
  std::unique_ptr<Clock> clock = clockFromEnvironment();
  Printer printer{Printer::deviceFromEnvironment()};
  Machine machine;

  // What every way out does first: the printer job and the melody end.
  void stopOutput() {
    printer.abandon();
    speaker.stopBackground();
  }
};

// Runs the entry on the machine and ends the program the way the entry
// ended: the failure screen, the exec of another program, an exit or a
// signal's end. Returns the exit status (unless another program started).
int runToTheEnd(TerminalMachine& t, const std::function<void(Machine&)>& entry) {
  int status = 0;
  try {
    if (auto failure = runEntry(t.machine, entry)) {
      // A call that a signal interrupted fails: that is the signal's end.
      stopIfEndRequested();
      t.stopOutput();
      status = 1;
      showFailureScreen(t.console, t.machine.module(), *failure);
    }
  } catch (const StartRequest& start) {
    t.stopOutput();
    t.terminal.shutdown();
    std::string path = start.path.string();
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    // The file went away between the check and the start.
    return 1;
  } catch (const EndRequest& end) {
    status = end.status;
  } catch (const Jump&) {
    // Not reachable: the failure screen's key wait has every slot untouched.
    status = 1;
  } catch (const ProgramAbort& abort) {
    if (status == 0) status = 128 + abort.signal;
  }
  t.stopOutput();
  t.terminal.shutdown();
  // The normal screen comes back as it was before the package started: the
  // program's last screen is written on it, so that it stays to be read
  // (gendist's F7, a failure message).
  const std::string last = screenAsText(t.console.screen());
  (void)writeAll(STDOUT_FILENO, last);
  return status;
}

}  // namespace

int runOnTerminal(const InstalledProgram& program) {
  signal(SIGPIPE, SIG_IGN);
  std::unique_ptr<TerminalMachine> machine;
  try {
    machine = std::make_unique<TerminalMachine>(program.module, program.tooSmall);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return runToTheEnd(*machine, program.entry);
}

}  // namespace lum
