/*
 * Runs RunLumstart on the terminal and returns the runner's result as exit status.
 */
#include "lumstart.h"

int main() { return lum::runOnTerminal("LUMSTART", lum::shell::RunLumstart); }
