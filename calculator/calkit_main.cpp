/*
 * Runs RunCalkit on a terminal; its result becomes the exit code.
 */
#include "calkit.h"

int main() { return lum::runOnTerminal("CALKIT", lum::calkit::RunCalkit); }
