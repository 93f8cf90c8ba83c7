// The one-variable data set of the tests: the values added in order, as
// the entry adds them.
#pragma once

#include <vector>

#include "calc_compute.h"

namespace lum::calkit {

inline OneVariableData dataOf(const std::vector<float>& values) {
  OneVariableData d;
  d.startEntry();
  for (float v : values) d.add(v);
  return d;
}

}  // namespace lum::calkit
