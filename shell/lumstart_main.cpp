#include "lumstart.h"

#include "common/program_entry.h"

int main() { return lum::runOnTerminal("LUMSTART", lum::shell::RunLumstart); }
