#include "flasym.h"

#include "common/program_entry.h"

int main() { return lum::runOnTerminal("FLASYM", lum::RunFlasym); }
