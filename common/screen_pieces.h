// The pieces the package's screens are drawn from: the package frame and
// its title, the version and year, the row-23 marks, the function-key bars,
// the box with a shadow and the frame of a help page. Every screen draws
// these through the routines here, with a small form where screens differ.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/colours.h"

namespace lum {

// A box line: left corner, `inner` times the fill, right corner.
std::string BoxLine(std::string_view left, std::string_view fill, int inner, std::string_view right);

// --- Blanks on the screen (a report's are printBlanks, common/print.h).

// `n` blanks (none for n below 1): a piece of a screen line, written like
// any other text (con.write, Put, con.print) or joined to one.
std::string blanks(int n);
// `width` blanks at `col` on each row from `top` to `bottom`, in the
// current colour.
void BlankRows(Console& con, int top, int bottom, int col, int width);

// --- The package frame.

// "☼ Л У М ☼" at (1,36) in the current colour.
void DrawPackageTitle(Console& con);
// "║" at columns 1 and 80 of rows 2 to `lastRow` in the current colour:
// the side step of every frame.
void DrawFrameSides(Console& con, int lastRow = 22);
// The package frame, the double frame in the current colour: the top line
// with the package title on row 1, the sides, the bottom line on
// `bottomRow` (22, or 23 in the tall form of the data entry screens).
// Without `bottomLine` the sides go down to `bottomRow` and the frame stays
// open below (anova's entry of means).
void DrawScreenFrame(Console& con, int bottomRow = 22, bool bottomLine = true);

// The version and year that a program shows on its frame.
struct Version {
  std::string_view version{};  // "Version 3.0"
  std::string_view year{};     // "1995"
};
inline constexpr Version kVersion30{"Version 3.0", "1995"};

// Character 4, the version, character 4 at (1, col) in `role`; the year at
// (1,75) in the same colour. The programs' frames have it at column 7 in
// Window; lummenu's main screen at column 3.
void DrawVersionTexts(Console& con, const Version& v, int col = 7, Role role = Role::Window);

// Row 23 from column 7 to 74 in KeyLabel: seven blanks and "░", seven times.
void DrawRow23Marks(Console& con);

// --- Function-key bars on row 23.

// A key's name and its label.
struct KeyItem {
  int nameCol{};
  std::string_view name{};
  int labelCol{};
  std::string_view label{};
};
inline constexpr int kExitMarkCol = 72;  // the face over the "О" of " ВЫХОД"

struct KeyBar {
  std::vector<KeyItem> items{};
  Role nameRole = Role::KeyName;
  Role labelRole = Role::KeyLabel;
  int markCol = 0;  // the blinking face (character 1); 0: none
  Role markRole = Role::ExitMark;
};
// Each item's name, then its label; then the mark.
void DrawKeyBar(Console& con, const KeyBar& bar);

// F1 " ПОМОЩЬ" at columns 5 and 7.
KeyItem HelpKeyItem();
// F7 " ВЫХОД" at columns 66 and 68.
KeyItem ExitKeyItem();
// F4 " ФAЙЛ ", F5 "ЭКРAН", F6 "ПРИНТЕР", F7 " ВЫХОД".
std::vector<KeyItem> StandardOutputKeyItems();
// The same without F4: F5, F6, F7.
std::vector<KeyItem> ScreenPrinterExitKeyItems();

// --- A box with a shadow.

struct ShadowBox {
  int top = 0, left = 0;  // the top left corner
  int inner = 0;          // the columns between the sides
  int height = 0;         // the rows between the top and the bottom line
  Role box = Role::Field;
  Role shadow = Role::Shadow;
  int shadowWidth = 1;  // columns of the right shadow, rows top+1..bottom
  bool bottomShadow = true;
  int bottomShadowFrom = 2;  // columns right of `left` where the row under the box starts
  // The double lines ("╔═╗║╚╝"); else the single ones ("┌─┐│└┘").
  bool doubleLines = true;
  // Blanks between the sides; else only the side lines are drawn and the
  // inside keeps what the screen holds.
  bool blankInside = true;
  // The sides and the inside in a role of their own (a pulldown menu's
  // items); else in the box's.
  std::optional<Role> sides{};
};
// The box (its inside blank), the right shadow and the row under the box,
// which reaches the right shadow's last column. Leaves the shadow colour.
void DrawShadowBox(Console& con, const ShadowBox& box);

// --- The help page frame.

struct HelpFrameForm {
  int promptRow{};
  Role promptRole = Role::Panel;
  std::string_view prompt{};  // at (promptRow, 2)
};
// lummenu's: "* Нажмите любую клавишу *" at (22,2) in Accent.
HelpFrameForm MainHelpFrame();
// The programs': "*  Нажмите любую клавишу  *" after 26 blanks at (23,2).
HelpFrameForm ProgramHelpFrame();
// Colour Panel, clear, the package frame, the prompt, "[ H E L P ]" at
// (1,68) in HelpMark. Leaves colour Panel.
void DrawHelpFrame(Console& con, const HelpFrameForm& form);

}  // namespace lum
