// The builds of the distance program: build 3.0 (mmdiv) and the earlier
// builds 2.2 (mmdiv22) and 2.1 (mmdiv21), each installed as mmdiv.ovx.
// One program serves them all; a build is chosen when its executable is
// compiled (its main passes its profile), and everything in which a build
// differs from build 3.0 is said here, in its profile.
#pragma once

#include <string_view>
#include <vector>

#include "common/screen_pieces.h"

namespace lum {

struct MmdivBuild {
  Version version{};
  // Data: the association file and Sjøvold's transformation (3.0), or two
  // files and Berry and Smith's transformation (2.2, 2.1).
  bool associationFile = true;
  // The printed frequency table: Anscombe's percentages beside P (3.0), or
  // P alone.
  bool anscombeInTable = true;
  // Reports: the method line, the chi-square total with its D.F., the
  // frequency table of the file report (3.0); the report files (not 2.1).
  bool fullReports = true;
  bool fileReports = true;
  // The genetic block: the short Nei and Rogers calculation beside the
  // standard one (2.2, 2.1), and the program that the standard one starts.
  bool shortGenetic = false;
  std::string_view standardGenetic = "gendist.ovx";
  // Keys: build 3.0 turns the cursor keys off on its title screens and data
  // dialog; build 2.1 turns off nothing but F1 at the genetic sub-menu.
  bool cursorKeysOffOnTitles = true;
  bool keysOffInDialogs = true;
  // The counts of a dialog on one line, "S,T" (2.1).
  bool countsOnOneLine = false;
  // Colour 7,0 before the main menu is started from the menu, the compute
  // question and the method menu (3.0).
  bool dosColourBeforeMainMenu = true;
  // F7 clears the screen (not 2.1).
  bool exitClears = true;

  // The genetic sub-menu's last line.
  std::string_view geneticMenuHint{};

  // The help pages' texts, a line a row from row 2 (an empty text: a row
  // left blank).
  std::vector<std::string_view> menuHelp{};
  std::vector<std::string_view> mmdHelp{};
  std::vector<std::string_view> geneticHelp{};  // from row 3, after the heading
  // The method menu's three lines (rows 3, 5 and 7).
  std::string_view methodTitle{}, method1{}, method2{};
  // The rows under the method menu blanked from column 4, where the data
  // dialog had its file names, and the blanks written on each.
  std::vector<int> methodMenuBlankRows{9, 10, 11, 12, 13, 14, 15, 16};
  int methodMenuBlanks = 59;
  // A beep as the transformation starts (2.2, 2.1).
  bool beepAtTransformation = false;
};

const MmdivBuild& Build30();
const MmdivBuild& Build22();
const MmdivBuild& Build21();

}  // namespace lum
