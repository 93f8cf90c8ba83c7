// The help page that polymix and polyst2 share.
#pragma once

#include <vector>

#include "common/shell_routines.h"

namespace lum {

// Ten lines at column 4 of rows 2 to 11, in 15,1.
std::vector<HelpLine> IndexHelpLines();

}  // namespace lum
