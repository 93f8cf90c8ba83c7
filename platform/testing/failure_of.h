// For tests of computations: the failure a step ends the program with.
#pragma once

#include <functional>
#include <optional>

#include "platform/failure.h"

namespace lum::testing {

// The kind of the RuntimeFailure that `action` throws; nullopt when it
// completes.
inline std::optional<ErrorKind> failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeFailure& f) {
    return f.kind();
  }
  return std::nullopt;
}

}  // namespace lum::testing
