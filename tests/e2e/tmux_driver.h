// Drives a built program in a real terminal: a tmux pane of 80x25 on a
// server of its own, keys sent with send-keys, the screen read with
// capture-pane. Waits poll the pane for a text with a deadline.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lum::e2e {

class TmuxPane {
 public:
  // Runs `command` (a shell command line) in `workDir`. After the command
  // ends the pane shows "EXIT=<status>" and whether the terminal is back in
  // canonical mode ("TTY=icanon" or "TTY=-icanon"), then stays open.
  TmuxPane(const std::filesystem::path& workDir, const std::string& command);
  ~TmuxPane();
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  // tmux key names ("F2", "Escape", "Enter", "Down") or literal text.
  void keys(const std::vector<std::string>& names);
  void text(const std::string& literal);

  // Sends a signal to the program the pane runs.
  void signalProgram(int signal);

  // The pane's 25 rows as UTF-8, one line each.
  std::string screen() const;
  // The same with the colours as SGR sequences, as tmux shows them.
  std::string screenWithColours() const;
  // Waits until `shown` is true of the screen; false at the deadline.
  bool waitUntil(const std::function<bool(const std::string&)>& shown,
                 std::chrono::milliseconds deadline = std::chrono::seconds(10)) const;
  // Waits until the screen holds `text`; false at the deadline.
  bool waitFor(const std::string& text, std::chrono::milliseconds deadline = std::chrono::seconds(10)) const;
  // Waits until the screen no longer holds `text`.
  bool waitGone(const std::string& text, std::chrono::milliseconds deadline = std::chrono::seconds(10)) const;

  // One step of a road: wait for a prompt, then type a text and keys.
  struct Step {
    std::string waitFor;              // "" : go on at once
    std::string text{};               // literal text typed
    std::vector<std::string> keys{};  // then these keys
  };
  // Plays the steps in order; a prompt that does not come fails the test
  // (with the screen) and ends the road: false.
  bool play(const std::vector<Step>& steps);

 private:
  std::string tmux(const std::string& args) const;
  std::string socket_;
};

// The build's directories, from the test environment.
std::filesystem::path binDir();
std::filesystem::path packageDir();
// A package directory of its own under `work`: the built package with the
// earlier build `build` (a file of binDir()) in the place of `as`.
std::filesystem::path layOutPackage(const std::filesystem::path& work, const std::string& build,
                                    const std::string& as);

// A fresh scratch directory, removed when the test program ends.
std::filesystem::path scratchDir();
// A shell word.
std::string quote(const std::string& s);

}  // namespace lum::e2e
