// A destination of report lines: the screen, the printer or a report file.
// The print-list rules (zones, plain numbers, pictures) work on any of them
// through this interface, so one report routine serves all three targets.
#pragma once

#include <string_view>

namespace lum {

class LineSink {
 public:
  virtual ~LineSink() = default;
  // Writes CP866 text at the current column, with no line end.
  virtual void put(std::string_view cp866) = 0;
  // Ends the current line.
  virtual void endLine() = 0;
  // The 1-based column where the next character goes.
  virtual int column() const = 0;
  // The row width where text wraps (80 on the screen and the printer); 0 for
  // a sink without rows (a report file).
  virtual int width() const { return 0; }
};

}  // namespace lum
