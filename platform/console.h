// The console of a running program: the screen, the keyboard with its type
// ahead, the eleven key slots and the line editor.
//
// Every console operation is a step boundary: a pending key whose slot is
// armed abandons the step there (a Jump is thrown) and the program's run loop
// continues at the slot's target.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "backend.h"
#include "keys.h"
#include "line_sink.h"
#include "screen.h"

namespace lum {

// Thrown to continue at another screen; caught by the run loop.
struct Jump {
  Target target;
};

// Thrown when Ctrl+C or a terminating signal ends the program.
struct ProgramAbort {
  int signal = 0;
};

class Console : public LineSink {
 public:
  explicit Console(Backend& backend);

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // --- Output. Every call is a step boundary.
  void locate(int row, int col);
  void colour(int fg, int bg);
  void cls();
  // Text at the cursor, no line end.
  void print(std::string_view cp866);
  void newline();
  void println(std::string_view cp866) {
    print(cp866);
    newline();
  }
  // Text at (row, col); the cursor stays after it on the same row.
  void write(int row, int col, std::string_view cp866) {
    locate(row, col);
    print(cp866);
  }
  // Text at (row, col) in a colour.
  void write(int row, int col, int fg, int bg, std::string_view cp866) {
    colour(fg, bg);
    write(row, col, cp866);
  }
  // Text at (row, col), then a line end (which scrolls on rows 24 and 25).
  void writeLine(int row, int col, std::string_view cp866) {
    write(row, col, cp866);
    newline();
  }

  // LineSink, so that a screen report prints through the same code as the
  // printer and file reports.
  void put(std::string_view cp866) override { print(cp866); }
  void endLine() override { newline(); }
  int column() const override { return screen_.column(); }
  int width() const override { return kColumns; }

  // --- Key slots.
  // Sets the target and turns the slot on.
  void arm(Slot slot, Target target);
  // Sets the target only ("armed but stays disabled").
  void setTarget(Slot slot, Target target);
  // Turns the slot on with the target it has (nothing happens without one).
  void enable(Slot slot);
  // Turns the slot off; the target is kept.
  void disable(Slot slot);
  void disarm(Slot slot) { disable(slot); }
  // The reset of a program's data: every slot off, every target forgotten.
  void resetSlots();
  bool isArmed(Slot slot) const;
  // A slot whose handler runs in place and lets the interrupted step go on
  // (the calculator's memory keys) instead of abandoning it.
  void armResuming(Slot slot, std::function<void()> handler);

  // --- Keys. Armed keys never come back from these: their slot takes them.
  Key readKey();
  void waitAnyKey() { (void)readKey(); }
  // Drops the type-ahead (keys pressed before a question).
  void flushTypeAhead() { typeAhead_.clear(); }

  // The line editor: edits a line at the cursor in the current colour, with
  // the cursor shown; Enter ends it, Backspace deletes, Esc clears. The text
  // stays on the screen and the cursor after it. At most up to column 80.
  std::string editLine();

  void beep() { backend_.bell(); }

  // Continues at another screen: abandons the running step for good.
  [[noreturn]] void goTo(Target target);

  // A step boundary with no output (long computations may call it).
  void step();
  // Shows the screen now (before a pause or a tone).
  void present();

  Backend& backend() { return backend_; }

 private:
  struct SlotState {
    Target target;
    bool on = false;
    bool resumes = false;
  };
  // Takes the keys the backend has and serves the first armed one.
  void serveEvents();
  bool takeSlot(const Key& key);

  Backend& backend_;
  Screen screen_;
  std::array<SlotState, kSlotCount> slots_{};
  std::deque<Key> typeAhead_;
  unsigned ops_ = 0;
};

}  // namespace lum
