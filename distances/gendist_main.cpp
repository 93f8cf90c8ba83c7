/*
 * Hands RunGendist to the terminal runner, whose result becomes the exit status.
 */
#include "gendist.h"

int main() { return lum::runOnTerminal("GENDIST", lum::gendist::RunGendist); }
