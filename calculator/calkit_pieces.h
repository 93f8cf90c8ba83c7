// The small pieces calkit's screens share: the signs its legends use, runs
// of blanks, and the end of a typed entry.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/cp866.h"

namespace lum::calkit {

inline const std::string kPlusMinus = cpChar(241);
inline const std::string kSquared = cpChar(253);

inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Blanks at column `col` of rows `from` to `to`.
inline void BlankRows(Console& con, int from, int to, int col, int width) {
  for (int r = from; r <= to; ++r) con.write(r, col, blanks(width));
}

// A typed text is "end" or "e" once its blanks are dropped.
inline bool isEndText(std::string_view text) { return text == "end" || text == "e"; }

}  // namespace lum::calkit
