#include "mmdiv.h"

#include "common/program_entry.h"

int main() {
  return lum::runOnTerminal("MMDIV22", [](lum::Machine& m) { lum::RunMmdivBuild(m, lum::Build22()); });
}
