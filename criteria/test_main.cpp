#include "test_program.h"

#include "common/program_entry.h"

int main() { return lum::runOnTerminal("TEST", lum::RunTest); }
