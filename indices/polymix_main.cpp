/*
 * Runs the index program on the terminal through RunPolymix.
 */
#include "polymix.h"

int main() { return lum::runOnTerminal("POLYMIX", lum::RunPolymix); }
