#include "polymix.h"

int main() {
  return lum::runOnTerminal("POLYMIX", [](lum::Machine& m) { lum::Polymix(m).StartProgram(); });
}
