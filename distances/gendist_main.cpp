/*
 * Runs gendist on the terminal; runOnTerminal's result becomes the exit status.
 */
#include "common/program_entry.h"
#include "gendist.h"

int main() { return lum::runOnTerminal("GENDIST", lum::gendist::RunGendist); }
