#include "mmdiv.h"

#include "common/program_entry.h"

int main() { return lum::runOnTerminal("MMDIV", lum::RunMmdiv); }
