// The builds of the index program: build 3.0 (polymix) and build 2.2
// (polymix22), one code chosen by each executable's main. This is the one
// place that says where build 2.2 differs.
#pragma once

#include "common/screen_pieces.h"

namespace lum {

struct PolymixBuild {
  Version version;          // on the menu and the title screen
  bool pagedScreenReports;  // the "< M O R E >" pause inside a sample or a pair
};

inline constexpr PolymixBuild kPolymixBuild30{kVersion30, true};
// Build 2.2: its version texts, and screen reports that scroll on without
// pausing inside a sample or a pair.
inline constexpr PolymixBuild kPolymixBuild22{{"Version 2.2", "1992"}, false};

}  // namespace lum
