#include "lummenu.h"

#include "common/program_entry.h"

int main() { return lum::runOnTerminal("LUMMENU", lum::shell::RunLummenu); }
