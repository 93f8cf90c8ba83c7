/*
 * Starts the program by handing its name and its run routine to the terminal runner.
 */
#include "common/program_entry.h"
#include "flasym.h"

int main() { return lum::runOnTerminal("FLASYM", lum::RunFlasym); }
