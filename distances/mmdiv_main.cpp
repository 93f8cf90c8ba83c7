#include "mmdiv.h"

int main() {
  return lum::runOnTerminal("MMDIV", [](lum::Machine& m) { lum::Mmdiv(m).StartProgram(); });
}
