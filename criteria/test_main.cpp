/*
 * Runs the tests program on the terminal as TEST.
 */
#include "common/program_entry.h"
#include "test_program.h"

int main() { return lum::runOnTerminal("TEST", lum::RunTest); }
