/*
 * Runs the start screens on the terminal as LUMSTART; the result becomes the exit code.
 */
#include "common/program_entry.h"
#include "lumstart.h"

int main() { return lum::runOnTerminal("LUMSTART", lum::shell::RunLumstart); }
