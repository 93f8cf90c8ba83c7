/*
 * Pairs a program's module name and entry with the two-language too-small-screen message and
 * passes them to the InstalledProgram overload.
 */
#include "common/program_entry.h"

namespace lum {

int runOnTerminal(const char* module, const std::function<void(Machine&)>& entry) {
  // Russian, then English.
  return runOnTerminal(InstalledProgram{
      module, entry,
      TooSmallMessage{{L"ЛУМ: нужен экран не меньше 80x25", L"needs a terminal of at least 80x25"}}});
}

}  // namespace lum
