/*
 * Starts build 3.0 of the index program on the terminal as POLYMIX.
 */
#include "common/program_entry.h"
#include "polymix.h"

int main() { return lum::runOnTerminal("POLYMIX", lum::RunPolymix); }
