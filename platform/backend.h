// What shows the screen and delivers keys: the terminal, or a script in
// tests. Only machine.cpp knows both.
#pragma once

#include "keys.h"
#include "screen.h"

namespace lum {

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows the screen as it is now.
  virtual void present(const Screen& screen) = 0;
  // The screen after an operation that changed it, while the program works:
  // a backend may show it a short while later if the program has not come
  // to a key wait by then (a wait line before long work).
  virtual void offer(const Screen&) {}
  // A key pressed while the program works, if one is waiting.
  virtual bool pollKey(Key& out) = 0;
  // Blocks until a key arrives (the screen has been presented).
  virtual Key waitKey(const Screen& screen) = 0;
  // The terminal bell.
  virtual void bell() {}
  // Cursor shown (during a line edit) or hidden.
  virtual void showCursor(bool) {}
  // Hands the terminal to another program and takes it back.
  virtual void suspend() {}
  virtual void resume() {}
  // Restores the terminal for good (before exec, at exit).
  virtual void shutdown() {}
};

}  // namespace lum
