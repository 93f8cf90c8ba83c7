/*
 * Gathers one report line in memory and sends it whole to a device opened on first need: a file in
 * append mode or the standard input of a spawned command. put() touches no device, endLine() does,
 * and finish() or abandon() closes it, so a later line opens a new job. finish() raises a failure,
 * abandon() swallows it.
 */
#include "printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "failure.h"
#include "files.h"
#include "interrupt.h"

extern char** environ;

namespace lum {

std::string Printer::deviceFromEnvironment() {
  const char* v = std::getenv("LUM_PRINTER");
  return v ? v : "";
}

Printer::~Printer() { abandon(); }

void Printer::open() {
  if (fd_ >= 0) return;
  if (!device_.empty() && device_[0] != '|') {
    fd_ = ::open(device_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) fail(ErrorKind::DeviceUnavailable, "printer");
    return;
  }
  // A command: lp by default. The lines go to its standard input; what it
  // says goes nowhere, so that it cannot garble the screen.
  std::string command = device_.empty() ? "lp" : device_.substr(1);
  int pipefd[2];
  if (pipe2(pipefd, O_CLOEXEC) != 0) fail(ErrorKind::DeviceUnavailable, "printer");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made as descriptor 0 loses the close-on-exec flag, while the pipe's own ends keep it.
  // A write end left open in the child would keep it from seeing end of input.
  posix_spawn_file_actions_adddup2(&actions, pipefd[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  const char* lp[] = {"lp", nullptr};
  pid_t pid;
  int rc = device_.empty()
               ? posix_spawnp(&pid, "lp", &actions, nullptr, const_cast<char**>(lp), environ)
               : posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipefd[0]);
  // A mistyped "|command" still starts /bin/sh, so it shows only later, as a nonzero exit status
  // in closeDevice().
  if (rc != 0) {
    ::close(pipefd[1]);
    fail(ErrorKind::DeviceUnavailable, "printer");
  }
  fd_ = pipefd[1];
  child_ = pid;
}

void Printer::send(const std::string& bytes) {
  open();
  if (writeAll(fd_, bytes) != 0) {
    closeDevice();
    fail(ErrorKind::DeviceUnavailable, "printer");
  }
}

void Printer::put(std::string_view cp866) {
  line_ += cp866;
  partial_ = true;
}

void Printer::endLine() {
  std::string out = line_ + "\r\n";
  // Cleared before send(), which can throw, so that a later abandon() does not write the failed
  // line again.
  line_.clear();
  partial_ = false;
  send(out);
}

bool Printer::closeDevice() noexcept {
  bool ok = true;
  // The pipe is closed before the wait: a command that reads to end of input would otherwise never
  // exit.
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (child_ > 0) {
    int status = 0;
    bool reaped = false;
    while (!reaped) {
      // The program is asked to end: a printer command gets a moment to
      // take what it was sent, and is not waited for beyond it.
      if (endRequested()) {
        // 50 rounds of 10 ms give the command about half a second before SIGKILL.
        for (int i = 0; i < 50 && !reaped; ++i) {
          const pid_t r = waitpid(child_, &status, WNOHANG);
          reaped = r == child_;
          if (r < 0 && errno != EINTR) break;
          if (!reaped) usleep(10000);
        }
        if (!reaped) kill(child_, SIGKILL);
      }
      if (reaped) break;
      const pid_t r = waitpid(child_, &status, 0);
      reaped = r == child_;
      if (r < 0 && errno != EINTR) break;
    }
    ok = reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    child_ = -1;
  }
  return ok;
}

void Printer::finish() {
  if (partial_) endLine();
  if (!closeDevice()) fail(ErrorKind::DeviceUnavailable, "printer");
}

void Printer::abandon() noexcept {
  try {
    if (partial_ && fd_ >= 0) {
      std::string out = line_ + "\r\n";
      if (::write(fd_, out.data(), out.size()) < 0) {
      }
    }
  } catch (...) {
  }
  line_.clear();
  partial_ = false;
  closeDevice();
}

}  // namespace lum
