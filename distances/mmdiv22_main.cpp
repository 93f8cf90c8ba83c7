#include "common/program_entry.h"
#include "mmdiv.h"

// Starts the distance program on the terminal with the Build22 profile.
int main() {
  return lum::runOnTerminal("MMDIV22", [](lum::Machine& m) { lum::RunMmdivBuild(m, lum::Build22()); });
}
