/*
 * Starts the main menu program on the terminal under its name.
 */
#include "lummenu.h"

int main() { return lum::runOnTerminal("LUMMENU", lum::shell::RunLummenu); }
