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
#include <utility>
#include <vector>

#include "backend.h"
#include "interrupt.h"
#include "keys.h"
#include "line_sink.h"
#include "screen.h"

namespace lum {

// Thrown to continue at another screen; caught by the run loop.
struct Jump {
  Target target;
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

  // --- Key slots. A slot is untouched from the program's start until a
  // step first arms, disarms, disables or resets it: its key is then an
  // ordinary key (a key wait ends on it). On, its key jumps to the target.
  // Off, its key does nothing wherever it is taken, a key wait and a line
  // edit included.
  //
  // Sets the target and turns the slot on.
  void arm(Slot slot, Target target);
  // Sets the target only ("armed but stays disabled"): an untouched slot
  // becomes off, an on or off slot keeps its state.
  void setTarget(Slot slot, Target target);
  // Turns the slot on with the target it has (off without one).
  void enable(Slot slot);
  // Turns the slot off; the target is kept.
  void disable(Slot slot);
  // The reset of a program's data: every slot off, every target forgotten.
  void resetSlots();
  // Every slot untouched again, its key an ordinary key (the failure
  // screen, whose "any key" means any key).
  void releaseSlots();
  bool isArmed(Slot slot) const;
  // A slot whose handler runs in place and lets the interrupted step go on
  // (the calculator's memory keys) instead of abandoning it. The handler
  // may write anywhere: the cursor and colour come back after it. A press
  // during a line edit is served when Enter ends the line, before the line
  // is handed over, each press in order.
  void armResuming(Slot slot, std::function<void()> handler);

  // --- Keys. Armed keys never come back from these: their slot takes them.
  Key readKey();
  void waitAnyKey() { (void)readKey(); }
  // Drops the type-ahead (keys pressed before a question).
  void flushTypeAhead() { typeAhead_.clear(); }

  // The line editor: edits a line at the cursor in the current colour, with
  // the cursor shown; Enter ends it, Backspace deletes, Esc clears. A line
  // holds up to kMaxLineLength characters (a further one beeps); past
  // column 80 it goes on at column 1 of the next row, scrolling on rows 24
  // and 25 as a line end does, and Backspace goes back across the row.
  // Every cell the line covers off the field's own row shows again what it
  // showed before as soon as Backspace or Esc frees it, and when Enter ends
  // the edit: the text stays on the field's row, the cursor after it there.
  // On the field's row a freed cell is a blank in the field's colour, and
  // past the field (the cells from the start in the colour the line is
  // typed in) it shows again what it showed.
  std::string editLine();
  static constexpr std::size_t kMaxLineLength = 255;
  // Puts back what the cells of the last line edit showed before it (the
  // field's row included) and puts the cursor where the edit began; returns
  // that place (it moves up when the edit scrolled the screen).
  std::pair<int, int> eraseLastEdit();
  // The rows the last line edit scrolled the screen by.
  int scrolledByLastEdit() const { return editScrolled_; }

  void beep() { backend_.bell(); }

  // Continues at another screen: abandons the running step for good.
  [[noreturn]] void goTo(Target target);

  // A step boundary with no output (long computations may call it): a
  // signal's end is taken (ProgramAbort), the keys the backend has go to
  // the type-ahead and the first armed one is served. Inline, as report
  // loops take a step every line.
  void step() {
    stopIfEndRequested();
    Key k;
    while (backend_.pollKey(k)) takeFromInput(k);
    if (!typeAhead_.empty()) serveArmed();
  }
  // Shows the screen now (before a pause or a tone).
  void present();

  Backend& backend() { return backend_; }

 private:
  enum class SlotMode : std::uint8_t { Untouched, On, Off };
  struct SlotState {
    Target target;
    SlotMode mode = SlotMode::Untouched;
    bool resumes = false;
  };
  void takeFromInput(const Key& key);
  // Runs a resuming slot's handler with the cursor and colour kept.
  void runResuming(const Target& handler);
  void serveArmed();
  void serveSlot(std::deque<Key>::iterator it);
  bool isArmedKey(const Key& key) const;
  // Whether a key read drops the key: its slot is off (or on without a
  // target).
  bool isOff(const Key& key) const;
  // Writes one character of a line edit and notes where it went and what
  // the cell showed before.
  void editPut(std::uint8_t ch);
  // Puts back the cells the edit covered: those off the field's row, or
  // all of them.
  void restoreCovered(bool fieldRowToo);
  // Frees the cell of the last typed character.
  void eraseLastTyped();

  // Offers the screen to the backend after an operation that changed it.
  void offerChanges() {
    if (screen_.version() == offered_) return;
    offered_ = screen_.version();
    backend_.offer(screen_);
  }

  Backend& backend_;
  Screen screen_;
  unsigned long offered_ = 0;  // the screen version last offered
  std::array<SlotState, kSlotCount> slots_{};
  std::deque<Key> typeAhead_;
  // Resuming presses held back while a line is edited.
  bool editingLine_ = false;
  std::vector<Target> heldResuming_;
  // The cells of the last line edit's characters, in order, every cell it
  // has written with what that cell showed before, and where it began; rows
  // move up as the edit scrolls the screen.
  std::vector<std::pair<int, int>> editCells_;
  std::vector<CoveredCell> editCovered_;
  std::pair<int, int> editStart_{1, 1};
  int editFieldEnd_ = kColumns + 1;  // the first column past the field on its row
  int editScrolled_ = 0;
};

}  // namespace lum
