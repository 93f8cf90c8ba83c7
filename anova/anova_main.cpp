/*
 * Starts the program by handing its name and entry to runOnTerminal.
 */
#include "anova.h"
#include "common/program_entry.h"

int main() { return lum::runOnTerminal("ANOVA", lum::RunAnova); }
