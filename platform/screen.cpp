/*
 * Keeps a grid of cells that text is written into at a cursor, wrapping and scrolling as it goes.
 * Single-cell writes, clears and restores compare before they store, so redrawing the same content
 * leaves the version alone; a scroll raises it without comparing.
 */
#include "screen.h"

#include <algorithm>

#include "cp866.h"

namespace lum {

Screen::Screen() { clear(); }

void Screen::locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kColumns);
}

void Screen::clear() {
  Cell blank{' ', colour_.attribute()};
  for (auto& c : cells_) {
    if (!(c == blank)) ++version_;
    c = blank;
  }
  row_ = 1;
  col_ = 1;
}

void Screen::put(std::uint8_t ch) {
  // On row 25 this wrap scrolls rows 1-24 and the text carries on in row 24.
  if (col_ > kColumns) newline();
  Cell& c = cells_[index(row_, col_)];
  Cell now{ch, colour_.attribute()};
  if (!(c == now)) ++version_;
  c = now;
  ++col_;
}

void Screen::restore(const CoveredCell& c) {
  Cell& now = cells_[index(c.row, c.col)];
  if (!(now == c.before)) ++version_;
  now = c.before;
}

void Screen::write(std::string_view cp866) {
  for (unsigned char ch : cp866) put(ch);
}

void Screen::newline() {
  col_ = 1;
  if (row_ >= kLastScrollRow) {
    scrollUp();
    row_ = kLastScrollRow;
  } else {
    ++row_;
  }
}

void Screen::scrollUp() {
  // The ranges overlap, which a forward copy allows because the cells move to lower indexes.
  std::copy(cells_.begin() + kColumns, cells_.begin() + kLastScrollRow * kColumns, cells_.begin());
  Cell blank{' ', colour_.attribute()};
  std::fill(cells_.begin() + (kLastScrollRow - 1) * kColumns, cells_.begin() + kLastScrollRow * kColumns,
            blank);
  ++version_;
}

std::string Screen::text(int row, int col, int length) const {
  std::string bytes;
  for (int c = col; c < col + length && c <= kColumns; ++c) bytes += static_cast<char>(cell(row, c).ch);
  return cp866ToUtf8(bytes);
}

}  // namespace lum
