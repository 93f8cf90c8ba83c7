// main() of every program of the package: the program on the terminal,
// with the texts the terminal shows of the package's own.
#pragma once

#include <functional>

#include "platform/machine.h"

namespace lum {

// Runs the program `module` (its failure screen's module name) from its
// entry on the terminal to its end; returns main()'s exit status.
int runOnTerminal(const char* module, const std::function<void(Machine&)>& entry);

}  // namespace lum
