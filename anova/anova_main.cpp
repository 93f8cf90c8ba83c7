#include "anova.h"

int main() {
  return lum::runOnTerminal("ANOVA", [](lum::Machine& m) { lum::Anova(m).StartProgram(); });
}
