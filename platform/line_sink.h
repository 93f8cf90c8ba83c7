// A destination of report lines: the screen, the printer or a report file.
// The print-list rules (zones, plain numbers, pictures) work on any of them
// through this interface, so one report routine serves all three targets.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "platform/short_copy.h"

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

  // A buffered sink's line end.
  static constexpr std::string_view kBufferedLineEnd = "\r\n";

  // Room for `n` bytes straight in the sink's buffer, for a piece made in
  // place; null when there is none (then put() takes the piece).
  char* room(std::size_t n) const { return n <= static_cast<std::size_t>(end_ - next_) ? next_ : nullptr; }
  // `n` bytes made at room() belong to the line.
  void commit(std::size_t n) {
    next_ += n;
    bufferColumn_ += static_cast<int>(n);
  }
  // The same as put(), straight into the sink's buffer while it has room
  // (a report file's block), so that the few bytes of each piece of a long
  // report cost no call; other sinks take put().
  void write(std::string_view cp866) {
    if (char* to = room(cp866.size())) {
      copyShort(to, cp866.data(), cp866.size());
      commit(cp866.size());
    } else {
      put(cp866);
    }
  }
  // endLine() without a call while the buffer has room.
  void lineEnd() {
    if (char* to = room(kBufferedLineEnd.size())) {
      std::memcpy(to, kBufferedLineEnd.data(), kBufferedLineEnd.size());
      next_ += kBufferedLineEnd.size();
      bufferColumn_ = 1;
    } else {
      endLine();
    }
  }
  // column() without a call for a buffered sink.
  int at() const { return end_ != nullptr ? bufferColumn_ : column(); }
  // width() without a call for a buffered sink (which has no rows).
  int rowWidth() const { return end_ != nullptr ? 0 : width(); }

 protected:
  // A buffered sink points these at the free part of its buffer (both null
  // while it has none) and keeps its column in bufferColumn_.
  char* next_ = nullptr;
  char* end_ = nullptr;
  int bufferColumn_ = 1;
};

}  // namespace lum
