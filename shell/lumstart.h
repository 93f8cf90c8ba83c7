// The start program: the package's three information screens, then the
// main menu program.
#pragma once

#include "platform/machine.h"

namespace lum::shell {

void RunLumstart(Machine& m);

}  // namespace lum::shell
