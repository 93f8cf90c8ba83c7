// A probe for the terminal backend in tmux: row 1 holds a digit on each of
// the sixteen backgrounds (0 to 9, then A to F), in light red; any key ends
// it.
#include "platform/terminal.h"

int main() {
  lum::TerminalBackend terminal(lum::TooSmallMessage{});
  lum::Screen screen;
  for (int bg = 0; bg < 16; ++bg) {
    screen.setColour(lum::Colour{12, bg});
    screen.write(std::string(1, "0123456789ABCDEF"[bg]));
  }
  terminal.present(screen);
  (void)terminal.waitKey(screen);
  terminal.shutdown();
  return 0;
}
