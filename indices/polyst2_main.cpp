#include "polyst2.h"

#include "common/program_entry.h"

int main() { return lum::runOnTerminal("POLYST2", lum::RunPolyst2); }
