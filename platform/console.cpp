#include "console.h"

namespace lum {

Console::Console(Backend& backend) : backend_(backend) {}

void Console::step() { serveEvents(); }

void Console::present() { backend_.present(screen_); }

void Console::serveEvents() {
  Key k;
  while (backend_.pollKey(k)) typeAhead_.push_back(k);
  // An armed key is served as it arrives, ahead of ordinary keys typed
  // before it, which stay in the type-ahead for a later key read.
  for (auto it = typeAhead_.begin(); it != typeAhead_.end(); ++it) {
    if (it->code == KeyCode::Break) throw ProgramAbort{2};
    int s = slotIndex(*it);
    if (s >= 0 && slots_[s].on && slots_[s].target) {
      Key key = *it;
      typeAhead_.erase(it);
      if (takeSlot(key)) return;
      // A resuming handler ran; look again from the start.
      serveEvents();
      return;
    }
  }
}

// Serves an armed key: a jump, or (for a resuming slot) the handler in place.
// Returns only for a resuming slot.
bool Console::takeSlot(const Key& key) {
  SlotState& s = slots_[slotIndex(key)];
  if (s.resumes) {
    Target handler = s.target;
    handler();
    return false;
  }
  throw Jump{s.target};
}

void Console::locate(int row, int col) {
  serveEvents();
  screen_.locate(row, col);
}

void Console::colour(int fg, int bg) {
  serveEvents();
  screen_.setColour(Colour{fg, bg});
}

void Console::cls() {
  serveEvents();
  screen_.clear();
}

void Console::print(std::string_view cp866) {
  serveEvents();
  screen_.write(cp866);
}

void Console::newline() {
  serveEvents();
  screen_.newline();
}

void Console::arm(Slot slot, Target target) {
  auto& s = slots_[static_cast<int>(slot)];
  s.target = std::move(target);
  s.on = true;
  s.resumes = false;
}

void Console::setTarget(Slot slot, Target target) {
  auto& s = slots_[static_cast<int>(slot)];
  s.target = std::move(target);
  s.resumes = false;
}

void Console::enable(Slot slot) {
  auto& s = slots_[static_cast<int>(slot)];
  s.on = static_cast<bool>(s.target);
}

void Console::disable(Slot slot) { slots_[static_cast<int>(slot)].on = false; }

void Console::resetSlots() {
  for (auto& s : slots_) s = SlotState{};
}

bool Console::isArmed(Slot slot) const {
  const auto& s = slots_[static_cast<int>(slot)];
  return s.on && s.target;
}

void Console::armResuming(Slot slot, std::function<void()> handler) {
  auto& s = slots_[static_cast<int>(slot)];
  s.target = std::move(handler);
  s.on = true;
  s.resumes = true;
}

Key Console::readKey() {
  for (;;) {
    serveEvents();
    if (!typeAhead_.empty()) {
      Key k = typeAhead_.front();
      typeAhead_.pop_front();
      return k;
    }
    backend_.present(screen_);
    typeAhead_.push_back(backend_.waitKey(screen_));
  }
}

std::string Console::editLine() {
  std::string text;
  const int startCol = screen_.column();
  backend_.showCursor(true);
  struct HideCursor {
    Backend& b;
    ~HideCursor() { b.showCursor(false); }
  } hide{backend_};
  for (;;) {
    Key k = readKey();
    if (!k.isChar()) continue;
    if (k.ch == kEnter) return text;
    if (k.ch == kBackspace || k.ch == 0x7f) {
      if (text.empty()) continue;
      text.pop_back();
      screen_.locate(screen_.row(), startCol + static_cast<int>(text.size()));
      screen_.write(" ");
      screen_.locate(screen_.row(), startCol + static_cast<int>(text.size()));
    } else if (k.ch == kEsc) {
      screen_.locate(screen_.row(), startCol);
      screen_.write(std::string(text.size(), ' '));
      screen_.locate(screen_.row(), startCol);
      text.clear();
    } else if (k.ch >= 0x20 && startCol + static_cast<int>(text.size()) <= kColumns) {
      text += static_cast<char>(k.ch);
      screen_.write(std::string(1, static_cast<char>(k.ch)));
    }
  }
}

void Console::goTo(Target target) { throw Jump{std::move(target)}; }

}  // namespace lum
