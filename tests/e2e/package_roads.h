// What the roads through the package share: how a program of the package is
// started in the pane, the main screen's mark and the steps of a report
// written to a file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tmux_driver.h"

namespace lum::e2e {

// The program `program` (a file of the package directory, or a path of its
// own) started with the printer sent to a file of `work` and, where asked,
// the clock held at one moment (a held clock also makes every pause
// instant).
inline std::string packageCommand(const std::filesystem::path& work, const std::filesystem::path& program,
                                  bool heldClock = true) {
  return "LUM_PRINTER=" + quote((work / "printer.out").string()) +
         (heldClock ? " LUM_CLOCK='1995-03-14 09:26:53' " : " ") + quote((packageDir() / program).string());
}

// lummenu's main screen: the SERVICE label stands on no other screen.
inline constexpr const char* kMainScreenLabel = "CЕРВИС";

// The output bar (shown as `bar`), its F4, the report-file question and the
// file's name.
inline std::vector<TmuxPane::Step> reportFileSteps(const std::string& bar, const std::string& name) {
  return {{bar, "", {"F4"}},
          {"│ Будете выводить pезультаты в файл ?(Y/N) │", "", {"y"}},
          {"│ Введите имя файла для вывода инфоpмации: │", name, {"Enter"}}};
}

}  // namespace lum::e2e
