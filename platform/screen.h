// The 80x25 text screen as the programs see it: cells of a CP866 byte and a
// colour attribute, a cursor and a current colour.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lum {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
// Rows 1 to 24 scroll; row 25 is written only by positioning.
inline constexpr int kLastScrollRow = 24;

// A colour as the programs name it: foreground 0-15 (16-31 blinks) on one
// of the sixteen backgrounds 0-15 (8 to 15 the bright ones, never folded
// into 0-7), kept as an attribute: the foreground in bits 0-3, the
// background in bits 4-7, the blink in bit 8.
struct Colour {
  int fg = 7;
  int bg = 0;
  std::uint16_t attribute() const {
    return static_cast<std::uint16_t>((fg & 15) | ((bg & 15) << 4) | (fg >= 16 ? kBlink : 0));
  }
  static Colour fromAttribute(std::uint16_t a) {
    return Colour{(a & 15) + ((a & kBlink) ? 16 : 0), (a >> 4) & 15};
  }
  bool operator==(const Colour&) const = default;
  static constexpr std::uint16_t kBlink = 0x100;
};

struct Cell {
  std::uint8_t ch = ' ';
  std::uint16_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// A cell as it was before something was drawn over it, to be put back.
struct CoveredCell {
  int row = 1, col = 1;
  Cell before;
};

class Screen {
 public:
  Screen();

  // Positions are 1-based (row, column).
  void locate(int row, int col);
  int row() const { return row_; }
  // The column of the next character; 81 after a character was written in
  // column 80 and before the row has moved on.
  int column() const { return col_; }

  void setColour(Colour c) { colour_ = c; }
  Colour colour() const { return colour_; }

  // Fills the screen with blanks in the current colour; cursor to (1,1).
  void clear();
  // Writes bytes at the cursor in the current colour. A character that would
  // go past column 80 moves to column 1 of the next row first, so that an
  // 80-character text followed by a line end takes one row.
  void write(std::string_view cp866);
  // Line end: column 1 of the next row; on rows 24 and 25 rows 1-24 scroll
  // up and the cursor stays on row 24.
  void newline();

  const Cell& cell(int row, int col) const { return cells_[index(row, col)]; }
  Cell& cell(int row, int col) { return cells_[index(row, col)]; }
  // Puts a covered cell back; the cursor and colour stay.
  void restore(const CoveredCell& c);

  // For tests and snapshots: a row's text as UTF-8 glyphs, or a part of it.
  std::string text(int row, int col = 1, int length = kColumns) const;
  // The colour of one cell.
  Colour colourAt(int row, int col) const { return Colour::fromAttribute(cell(row, col).attr); }

  // Grows with every change of a cell's byte or colour (a clear, a scroll,
  // a write that differs); tells whether the screen changed since a moment.
  unsigned long version() const { return version_; }

 private:
  static int index(int row, int col) { return (row - 1) * kColumns + (col - 1); }
  void put(std::uint8_t ch);
  void scrollUp();

  std::array<Cell, kRows * kColumns> cells_{};
  int row_ = 1;
  int col_ = 1;
  Colour colour_{7, 0};
  unsigned long version_ = 0;
};

}  // namespace lum
