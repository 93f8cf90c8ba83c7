#include "gendist.h"

#include "common/program_entry.h"

int main() { return lum::runOnTerminal("GENDIST", lum::gendist::RunGendist); }
