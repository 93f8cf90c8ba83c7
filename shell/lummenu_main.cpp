/*
 * Runs the main menu program on the terminal as LUMMENU; the result becomes the exit code.
 */
#include "common/program_entry.h"
#include "lummenu.h"

int main() { return lum::runOnTerminal("LUMMENU", lum::shell::RunLummenu); }
