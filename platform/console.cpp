#include "console.h"

#include <algorithm>

namespace lum {

Console::Console(Backend& backend) : backend_(backend) {}

void Console::present() { backend_.present(screen_); }

void Console::takeFromInput(const Key& key) {
  if (key.code == KeyCode::Break) abortForEnd();
  typeAhead_.push_back(key);
}

// An armed key is served as soon as its slot is on: during work ahead of
// ordinary keys typed before it, which stay in the type-ahead for a later
// key read, and also when it was typed before the slot was armed (a fast
// typist's F3 while the screen that arms it is still being drawn).
void Console::serveArmed() {
  for (auto it = typeAhead_.begin(); it != typeAhead_.end(); ++it) {
    if (isArmedKey(*it)) {
      serveSlot(it);
      // A resuming handler ran and may have changed the type-ahead.
      serveArmed();
      return;
    }
  }
}

// Takes the armed key at `it` from the type-ahead and serves it: a jump, or
// a resuming slot's handler in place (held until the end of a line being
// edited), after which it returns.
void Console::serveSlot(std::deque<Key>::iterator it) {
  const SlotState& s = slots_[slotIndex(*it)];
  const Target target = s.target;
  typeAhead_.erase(it);
  if (!s.resumes) throw Jump{target};
  if (editingLine_)
    heldResuming_.push_back(target);
  else
    runResuming(target);
}

bool Console::isArmedKey(const Key& key) const {
  const int index = slotIndex(key);
  return index >= 0 && slots_[index].mode == SlotMode::On && slots_[index].target;
}

bool Console::isOff(const Key& key) const {
  const int index = slotIndex(key);
  return index >= 0 && slots_[index].mode != SlotMode::Untouched;
}

void Console::runResuming(const Target& handler) {
  const int row = screen_.row(), col = screen_.column();
  const Colour colour = screen_.colour();
  Target run = handler;  // the handler may arm its slot again
  run();
  screen_.locate(row, col);
  screen_.setColour(colour);
}

void Console::locate(int row, int col) {
  step();
  screen_.locate(row, col);
}

void Console::colour(int fg, int bg) {
  step();
  screen_.setColour(Colour{fg, bg});
}

void Console::cls() {
  step();
  screen_.clear();
  offerChanges();
}

void Console::print(std::string_view cp866) {
  step();
  screen_.write(cp866);
  offerChanges();
}

void Console::newline() {
  step();
  screen_.newline();
  offerChanges();
}

void Console::arm(Slot slot, Target target) {
  auto& s = slots_[static_cast<int>(slot)];
  s.target = std::move(target);
  s.mode = SlotMode::On;
  s.resumes = false;
}

void Console::setTarget(Slot slot, Target target) {
  auto& s = slots_[static_cast<int>(slot)];
  s.target = std::move(target);
  s.resumes = false;
  if (s.mode == SlotMode::Untouched) s.mode = SlotMode::Off;
}

void Console::enable(Slot slot) {
  auto& s = slots_[static_cast<int>(slot)];
  s.mode = s.target ? SlotMode::On : SlotMode::Off;
}

void Console::disable(Slot slot) { slots_[static_cast<int>(slot)].mode = SlotMode::Off; }

void Console::resetSlots() {
  for (auto& s : slots_) s = SlotState{Target{}, SlotMode::Off, false};
}

void Console::releaseSlots() {
  for (auto& s : slots_) s = SlotState{};
}

bool Console::isArmed(Slot slot) const {
  const auto& s = slots_[static_cast<int>(slot)];
  return s.mode == SlotMode::On && s.target;
}

void Console::armResuming(Slot slot, std::function<void()> handler) {
  auto& s = slots_[static_cast<int>(slot)];
  s.target = std::move(handler);
  s.mode = SlotMode::On;
  s.resumes = true;
}

Key Console::readKey() {
  for (;;) {
    Key k;
    while (backend_.pollKey(k)) takeFromInput(k);
    // Keys in the order they were typed: Esc then F3 is the Esc for this
    // read and F3 at the next step. A key whose slot is off does nothing.
    while (!typeAhead_.empty()) {
      if (isArmedKey(typeAhead_.front())) {
        serveSlot(typeAhead_.begin());
        continue;
      }
      k = typeAhead_.front();
      typeAhead_.pop_front();
      if (!isOff(k)) return k;
    }
    backend_.present(screen_);
    takeFromInput(backend_.waitKey(screen_));
  }
}

void Console::editPut(std::uint8_t ch) {
  // A character past column 80 goes to the next row first; from row 24 or
  // 25 that scrolls rows 1 to 24, and what the edit wrote there moves up.
  if (screen_.column() > kColumns) {
    if (screen_.row() >= kLastScrollRow) {
      auto up = [](int& row) {
        if (row <= kLastScrollRow) --row;
      };
      for (auto& at : editCells_) up(at.first);
      for (auto& c : editCovered_) up(c.row);
      std::erase_if(editCovered_, [](const CoveredCell& c) { return c.row < 1; });
      up(editStart_.first);
      ++editScrolled_;
    }
    screen_.newline();
  }
  const int row = screen_.row(), col = screen_.column();
  const bool covered =
      std::ranges::any_of(editCovered_, [&](const CoveredCell& c) { return c.row == row && c.col == col; });
  if (!covered) editCovered_.push_back({row, col, screen_.cell(row, col)});
  screen_.write(std::string_view(reinterpret_cast<const char*>(&ch), 1));
  editCells_.emplace_back(row, col);
}

void Console::restoreCovered(bool fieldRowToo) {
  std::erase_if(editCovered_, [&](const CoveredCell& c) {
    if (!fieldRowToo && c.row == editStart_.first) return false;
    screen_.restore(c);
    return true;
  });
}

void Console::eraseLastTyped() {
  const auto [row, col] = editCells_.back();
  editCells_.pop_back();
  if (row < 1) return;  // scrolled off the top
  screen_.locate(row, col);
  // In the field a blank in the field's colour; past it, on its row or off
  // it, the cell shows again what it showed before the edit.
  const auto it =
      std::ranges::find_if(editCovered_, [&](const CoveredCell& c) { return c.row == row && c.col == col; });
  if ((row != editStart_.first || col >= editFieldEnd_) && it != editCovered_.end()) {
    screen_.restore(*it);
    editCovered_.erase(it);
  } else {
    screen_.write(" ");
  }
  screen_.locate(row, col);
}

std::pair<int, int> Console::eraseLastEdit() {
  restoreCovered(true);
  editCells_.clear();
  const int row = std::max(editStart_.first, 1);
  screen_.locate(row, editStart_.second);
  return {row, editStart_.second};
}

std::string Console::editLine() {
  std::string text;
  editCells_.clear();
  editCovered_.clear();
  editStart_ = {screen_.row(), screen_.column()};
  // The field's own cells: from where the edit starts, those in the colour
  // the line is typed in (the field's blanks, or a value shown there).
  const std::uint16_t typedIn = screen_.colour().attribute();
  editFieldEnd_ = editStart_.second;
  while (editFieldEnd_ <= kColumns && screen_.cell(editStart_.first, editFieldEnd_).attr == typedIn)
    ++editFieldEnd_;
  editScrolled_ = 0;
  backend_.showCursor(true);
  struct HideCursor {
    Backend& b;
    ~HideCursor() { b.showCursor(false); }
  } hide{backend_};
  // Resuming presses wait for the end of the line; a line abandoned by a
  // jump drops them with it.
  editingLine_ = true;
  heldResuming_.clear();
  struct EndEdit {
    Console& c;
    ~EndEdit() {
      c.editingLine_ = false;
      c.heldResuming_.clear();
    }
  } endEdit{*this};
  for (;;) {
    Key k = readKey();
    if (!k.isChar()) continue;
    if (k.ch == kEnter) {
      // The rows below the field show what they showed; the cursor stands
      // after the text's part on the field's row.
      const bool wrapped = !editCells_.empty() && editCells_.back().first != editStart_.first;
      restoreCovered(false);
      if (wrapped && editStart_.first >= 1) {
        // Written again as it stands, which leaves the cursor past it.
        const char last = static_cast<char>(screen_.cell(editStart_.first, kColumns).ch);
        screen_.locate(editStart_.first, kColumns);
        screen_.write(std::string_view(&last, 1));
      }
      offerChanges();
      editingLine_ = false;
      std::vector<Target> held;
      held.swap(heldResuming_);
      for (const Target& h : held) runResuming(h);
      return text;
    }
    if (k.ch == kBackspace || k.ch == 0x7f) {
      if (text.empty()) continue;
      text.pop_back();
      eraseLastTyped();
    } else if (k.ch == kEsc) {
      while (!text.empty()) {
        text.pop_back();
        eraseLastTyped();
      }
    } else if (k.ch >= 0x20) {
      if (text.size() >= kMaxLineLength) {
        beep();
        continue;
      }
      text += static_cast<char>(k.ch);
      editPut(k.ch);
    }
  }
}

void Console::goTo(Target target) { throw Jump{std::move(target)}; }

}  // namespace lum
