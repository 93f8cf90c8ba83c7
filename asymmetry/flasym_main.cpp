#include "flasym.h"

int main() {
  return lum::runOnTerminal("FLASYM", [](lum::Machine& m) { lum::Flasym(m).StartAsymmetryModule(); });
}
