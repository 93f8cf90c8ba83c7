#include "mmdiv.h"

// Starts the distance program on the terminal with its default profile, Build30.
int main() { return lum::runOnTerminal("MMDIV", lum::RunMmdiv); }
