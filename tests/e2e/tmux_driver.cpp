/*
 * Turns each pane operation into a tmux command line that is run through popen, and gives back
 * what the command printed. The constructor starts a detached session on a private socket, and
 * later calls reach the same pane through that socket until the destructor kills the server. Keys
 * and signals go in without any acknowledgement, so callers alternate them with waits that capture
 * the screen repeatedly.
 */
#include "tmux_driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

#include "testing/session.h"

namespace lum::e2e {

namespace {

// Reads until the command closes its output, so the call blocks for as long as the command runs.
// The exit status is dropped; only a failed popen throws.
std::string run(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) throw std::runtime_error("popen failed: " + command);
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

}  // namespace

// Single quotes cannot be escaped inside single quotes, so each one closes the word, adds an
// escaped quote and reopens it: it's becomes 'it'\''s'.
std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

std::filesystem::path binDir() { return lum::testing::binDir(); }

std::filesystem::path packageDir() { return binDir().parent_path() / "package"; }

std::filesystem::path scratchDir() {
  // Each directory goes with the test program, however its tests ended.
  static std::vector<std::unique_ptr<lum::testing::ScratchDir>> made;
  made.push_back(std::make_unique<lum::testing::ScratchDir>());
  return made.back()->path();
}

TmuxPane::TmuxPane(const std::filesystem::path& workDir, const std::string& command) {
  static int counter = 0;
  // The process id separates test programs running in parallel, the counter the panes within one
  // program.
  socket_ = "lum-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
  // The shell catches INT with a no-op so that Ctrl+C leaves it alive to print the status. A
  // caught signal returns to its default in the started program, whereas an ignored one would stay
  // ignored there.
  std::string wrapped = "cd " + quote(workDir.string()) +
                        " && export LANG=C.UTF-8 LC_ALL=C.UTF-8 LUM_INSTANT_SOUND=1; trap : INT; " + command +
                        "; echo EXIT=$?; echo TTY=$(stty -a | grep -o -- '-\\?icanon' | head -1); sleep 120";
  // Quoted twice because two shells parse it before the inner sh sees the line: the one popen
  // starts and the one tmux starts.
  tmux("new-session -d -x 80 -y 25 -s main " + quote("sh -c " + quote(wrapped)));
}

TmuxPane::~TmuxPane() { tmux("kill-server"); }

std::string TmuxPane::tmux(const std::string& args) const {
  return run("tmux -L " + socket_ + " -f /dev/null " + args + " 2>&1");
}

void TmuxPane::keys(const std::vector<std::string>& names) {
  for (const auto& k : names) {
    tmux("send-keys -t main " + quote(k));
    // A bare Esc is told from the start of a key sequence by the pause
    // after it: the next key waits longer than the terminal's Esc delay.
    if (k == "Escape") std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

void TmuxPane::text(const std::string& literal) { tmux("send-keys -t main -l -- " + quote(literal)); }

void TmuxPane::signalProgram(int signal) {
  // The pane runs the wrapping shell; the program is its child.
  std::string shell = tmux("display-message -p -t main '#{pane_pid}'");
  while (!shell.empty() && (shell.back() == '\n' || shell.back() == ' ')) shell.pop_back();
  // With -P the signal goes to direct children of the shell, background jobs of the command line
  // included.
  run("pkill -" + std::to_string(signal) + " -P " + shell);
}

std::string TmuxPane::screen() const { return tmux("capture-pane -p -t main"); }

std::string TmuxPane::screenWithColours() const { return tmux("capture-pane -e -p -t main"); }

bool TmuxPane::waitUntil(const std::function<bool(const std::string&)>& shown,
                         std::chrono::milliseconds deadline) const {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (std::chrono::steady_clock::now() < end) {
    if (shown(screen())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool TmuxPane::waitFor(const std::string& text, std::chrono::milliseconds deadline) const {
  return waitUntil([&](const std::string& s) { return s.find(text) != std::string::npos; }, deadline);
}

bool TmuxPane::waitGone(const std::string& text, std::chrono::milliseconds deadline) const {
  return waitUntil([&](const std::string& s) { return s.find(text) == std::string::npos; }, deadline);
}

bool TmuxPane::play(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (!step.waitFor.empty() && !waitFor(step.waitFor)) {
      ADD_FAILURE() << "no \"" << step.waitFor << "\" on the screen:\n" << screen();
      return false;
    }
    // Text goes before the keys, so a step's Enter confirms what was just typed.
    if (!step.text.empty()) text(step.text);
    keys(step.keys);
  }
  return true;
}

std::filesystem::path layOutPackage(const std::filesystem::path& work, const std::string& build,
                                    const std::string& as) {
  namespace fs = std::filesystem;
  const fs::path package = work / "package";
  fs::create_directories(package);
  for (const auto& entry : fs::directory_iterator(packageDir()))
    fs::copy_file(entry.path(), package / entry.path().filename());
  // The loop has already copied a file named `as` if the package holds one, hence the overwrite.
  fs::copy_file(binDir() / build, package / as, fs::copy_options::overwrite_existing);
  return package;
}

}  // namespace lum::e2e
