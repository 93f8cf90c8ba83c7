// The small pieces calkit's screens and reports share: the signs of its
// legends and report lines, and the end of a typed entry.
#pragma once

#include <string>
#include <string_view>

#include "platform/cp866.h"

namespace lum::calkit {

inline const std::string kPlusMinus = cpChar(241);
inline const std::string kSquared = cpChar(253);

// A typed text is "end" or "e" once its blanks are dropped.
inline bool isEndText(std::string_view text) { return text == "end" || text == "e"; }

}  // namespace lum::calkit
