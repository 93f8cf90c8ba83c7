#include "common/program_entry.h"
#include "mmdiv.h"

// Starts the distance program on the terminal with the Build21 profile.
int main() {
  return lum::runOnTerminal("MMDIV21", [](lum::Machine& m) { lum::RunMmdivBuild(m, lum::Build21()); });
}
