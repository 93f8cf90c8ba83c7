/*
 * Hands RunAnova to the terminal runner, whose result becomes the exit code.
 */
#include "anova.h"

int main() { return lum::runOnTerminal("ANOVA", lum::RunAnova); }
