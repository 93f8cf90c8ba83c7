// The builds of the index program, chosen when it is compiled: build 3.0
// (polymix) and build 2.2 (polymix22, compiled with LUM_POLYMIX_BUILD_22).
// This is the one place that says where build 2.2 differs.
#pragma once

#include "common/program_screens.h"

namespace lum {

struct PolymixProfile {
  Version version;          // on the menu and the title screen
  bool pagedScreenReports;  // the "< M O R E >" pause inside a sample or a pair
};

#ifdef LUM_POLYMIX_BUILD_22
inline constexpr PolymixProfile kProfile{{"Version 2.2", "1992"}, false};
#else
inline constexpr PolymixProfile kProfile{kVersion30, true};
#endif

}  // namespace lum
