/*
 * Hands RunCalkit to the terminal runner and returns its result as exit status.
 */
#include "calkit.h"
#include "common/program_entry.h"

int main() { return lum::runOnTerminal("CALKIT", lum::calkit::RunCalkit); }
