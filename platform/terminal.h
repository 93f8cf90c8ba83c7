// The terminal backend: shows the screen through ncursesw and turns the keys
// of any terminal (xterm, tmux, rxvt, the Linux console) into Key events.
// It reads the terminal's bytes itself and decodes them with decodeKey()
// (key_decoder.h); ncurses only draws. A screen offered while the program
// works is sent by a thread of the backend's own once nothing was presented
// for a moment.
//
// Setting up pushes the undo of each change (locale, signal handlers, tty
// modes, cursor, colours, the flusher thread) onto a stack; shutdown() and
// the destructor unwind it in reverse, and an exit without shutdown unwinds
// it from an atexit hook. SIGINT, SIGTERM, SIGHUP and SIGQUIT note the end
// (interrupt.h): it is taken at the next step boundary or loop check, comes
// as a Break key to a key wait, and interrupts a call that blocks; the
// ProgramAbort that ends the program carries the signal for the exit
// status (128 + signal). A program that has not taken the end a second
// after the first signal (a loop without a step boundary), or that gets a
// second signal three seconds or more after it, has the terminal restored
// from the handler and ends by the signal.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend.h"
#include "keys.h"
#include "screen.h"
#include "step_gate.h"

namespace lum {

// What the terminal shows in place of the screen while it is smaller than
// 80x25: two lines, centred. The program gives the text; the platform
// knows no program.
struct TooSmallMessage {
  std::array<std::wstring, 2> lines;
};

class TerminalBackend : public Backend {
 public:
  // Takes the terminal (stdin and stdout). Throws std::runtime_error
  // ("cannot use the terminal (...)") before writing anything when the
  // terminal cannot be driven: standard input or output is not a terminal,
  // TERM is unknown, or its terminal cannot place the cursor (dumb).
  explicit TerminalBackend(TooSmallMessage tooSmall);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void present(const Screen& screen) override;
  // Kept, and sent by a thread of the backend's own when the program has
  // not presented for kFlushAfterMs after its first change.
  void offer(const Screen& screen) override;
  // After a signal: pollKey gives Break once, waitKey every time.
  bool pollKey(Key& out) override;
  Key waitKey(const Screen& screen) override;
  void bell() override;
  void showCursor(bool on) override;
  // The terminal back in its normal state for a child program; resume()
  // takes it again and the next present() repaints it whole. Ctrl+C and
  // Ctrl+\ pressed while the child has the terminal are the child's.
  void suspend() override;
  void resume() override;
  // Unwinds every change for good; safe to call more than once.
  void shutdown() override;

 private:
  struct Curses;  // the ncurses state, kept out of this header

  void pushUndo(std::function<void()> undo) { undo_.push_back(std::move(undo)); }
  void unwind();
  void startCurses();
  // Puts the last presented screen (or the size message) on the terminal.
  void render();
  // Takes `screen` as the one to show and renders it (mutex_ held).
  void show(const Screen& screen);
  void startFlusher();
  void flushOffered();
  // Adds what reaches the terminal while it lives to the byte count.
  class CountedOutput;
  void countBytes(long before);
  // One key from the input without waiting; false when there is none (or
  // only the start of a sequence whose rest may still come).
  bool readOne(Key& out);
  // Appends the bytes the terminal has sent to input_.
  void readInput();
  void onResize();
  void drainPipe();

  std::vector<std::function<void()>> undo_;
  // ncurses is driven from two threads: the program's, and the flusher that
  // sends an offered screen; every call into it holds mutex_.
  static constexpr long kFlushAfterMs = 40;
  std::mutex mutex_;
  std::condition_variable flusherWake_;
  std::thread flusher_;
  bool stopFlusher_ = false;
  Screen pending_;         // the screen last offered
  bool offered_ = false;   // ... and not yet shown
  long offeredSince_ = 0;  // the first offer since a screen went out (ms)
  Curses* curses_ = nullptr;
  Screen last_;                      // the screen as last presented
  std::array<bool, kRows> dirty_{};  // rows of last_ not yet drawn
  bool repaintAll_ = true;           // next present redraws every cell and the terminal
  TooSmallMessage tooSmall_;
  std::atomic<bool> showsTooSmall_{false};  // the size message is showing
  bool cursorWanted_ = false;               // the program's cursor state
  bool suspended_ = false;
  bool breakPolled_ = false;  // pollKey has given the Break once
  // Bytes from the terminal not yet decoded, and when the last came: a
  // sequence cut short waits for its rest up to the escape delay.
  static constexpr long kEscapeDelayMs = 25;
  std::string input_;
  long lastInput_ = 0;
  StepGate keyLook_{std::chrono::milliseconds(2)};  // pollKey's look at the terminal
  int signalPipe_[2] = {-1, -1};
  const char* bytesFile_ = nullptr;  // LUM_TTY_BYTES
  long bytesWritten_ = 0;
};

// The screen as the terminal's normal screen keeps it once the program has
// ended: its rows down to the last one that shows anything, each of 80
// cells in their colours (SGR codes) and glyphs (UTF-8), ended by a reset
// and a line end. A blank screen is no text at all.
std::string screenAsText(const Screen& screen);

}  // namespace lum
