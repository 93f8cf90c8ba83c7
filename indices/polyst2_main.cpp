/*
 * Starts polyst2 on the terminal as POLYST2, at its title screen.
 */
#include "common/program_entry.h"
#include "polyst2.h"

int main() { return lum::runOnTerminal("POLYST2", lum::RunPolyst2); }
