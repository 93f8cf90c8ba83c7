/*
 * Builds screen pieces as CP866 strings, one byte to a column, and writes them at fixed rows and
 * columns. Larger pieces are made from smaller ones, and a later write covers an earlier one, so
 * order matters. The current colour is shared state: Put and UseColour set it, and con.write draws
 * in whatever was set last.
 */
#include "common/screen_pieces.h"

#include "platform/cp866.h"

namespace lum {

std::string BoxLine(std::string_view left, std::string_view fill, int inner, std::string_view right) {
  std::string s(left);
  s += repeat(fill, inner);
  s += right;
  return s;
}

// --- Blanks.

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

void BlankRows(Console& con, int top, int bottom, int col, int width) {
  const std::string row = blanks(width);
  for (int r = top; r <= bottom; ++r) con.write(r, col, row);
}

// --- The package frame.

void DrawPackageTitle(Console& con) { con.write(1, 36, cpChar(15) + std::string(" Л У М "_cp) + cpChar(15)); }

void DrawFrameSides(Console& con, int lastRow) {
  for (int r = 2; r <= lastRow; ++r) {
    con.write(r, 1, "║"_cp);
    con.write(r, 80, "║"_cp);
  }
}

// The title goes over columns 36 to 44 of the top line, and the bottom line replaces the side
// marks just drawn on `bottomRow`, so neither may come earlier.
void DrawScreenFrame(Console& con, int bottomRow, bool bottomLine) {
  con.write(1, 1, BoxLine("╔"_cp, "═"_cp, 78, "╗"_cp));
  DrawPackageTitle(con);
  DrawFrameSides(con, bottomRow);
  if (bottomLine) con.write(bottomRow, 1, BoxLine("╚"_cp, "═"_cp, 78, "╝"_cp));
}

void DrawVersionTexts(Console& con, const Version& v, int col, Role role) {
  Put(con, 1, col, role, cpChar(4) + std::string(v.version) + cpChar(4));
  // No role is given: the year takes the colour Put has just set.
  con.write(1, 75, v.year);
}

void DrawRow23Marks(Console& con) {
  // Pieces of 8 columns start at 7, 17 and so on to 67; the two columns between them, such as 15
  // and 16, stay untouched.
  for (int c = 7; c <= 75; c += 10) Put(con, 23, c, Role::KeyLabel, blanks(7) + cpChar(176));
}

// --- Key bars.

void DrawKeyBar(Console& con, const KeyBar& bar) {
  for (const KeyItem& k : bar.items) {
    Put(con, 23, k.nameCol, bar.nameRole, k.name);
    Put(con, 23, k.labelCol, bar.labelRole, k.label);
  }
  // Comes last because it can land on a label: " ВЫХОД" from column 68 has its "О" at 72.
  if (bar.markCol > 0) Put(con, 23, bar.markCol, bar.markRole, cpChar(1));
}

KeyItem HelpKeyItem() { return {5, "F1", 7, " ПОМОЩЬ"_cp}; }

KeyItem ExitKeyItem() { return {66, "F7", 68, " ВЫХОД"_cp}; }

std::vector<KeyItem> ScreenPrinterExitKeyItems() {
  return {{46, "F5", 49, "ЭКРAН"_cp}, {55, "F6", 57, "ПРИНТЕР"_cp}, ExitKeyItem()};
}

std::vector<KeyItem> StandardOutputKeyItems() {
  std::vector<KeyItem> items{{36, "F4", 39, " ФAЙЛ "_cp}};
  for (const KeyItem& k : ScreenPrinterExitKeyItems()) items.push_back(k);
  return items;
}

// --- The box with a shadow.

void DrawShadowBox(Console& con, const ShadowBox& b) {
  const bool d = b.doubleLines;
  // With top 5, left 10, inner 20 and height 3, the bottom line is row 9 and the right side column
  // 31.
  const int bottom = b.top + b.height + 1;
  const int right = b.left + b.inner + 1;
  Put(con, b.top, b.left, b.box,
      BoxLine(d ? "╔"_cp : "┌"_cp, d ? "═"_cp : "─"_cp, b.inner, d ? "╗"_cp : "┐"_cp));
  if (b.sides) UseColour(con, *b.sides);
  for (int r = b.top + 1; r < bottom; ++r) {
    if (b.blankInside) {
      con.write(r, b.left, BoxLine(d ? "║"_cp : "│"_cp, " ", b.inner, d ? "║"_cp : "│"_cp));
    } else {
      con.write(r, b.left, d ? "║"_cp : "│"_cp);
      con.write(r, right, d ? "║"_cp : "│"_cp);
    }
  }
  // The bottom line is written in the current colour, so the role of the sides must end here.
  if (b.sides) UseColour(con, b.box);
  con.write(bottom, b.left, BoxLine(d ? "╚"_cp : "└"_cp, d ? "═"_cp : "─"_cp, b.inner, d ? "╝"_cp : "┘"_cp));
  const std::string shadow = blanks(b.shadowWidth);
  for (int r = b.top + 1; r <= bottom; ++r) Put(con, r, right + 1, b.shadow, shadow);
  if (b.bottomShadow) {
    const int from = b.left + b.bottomShadowFrom;
    // For that box with the default shadow the row runs from column 12 to 32: 31 + 1 - 12 + 1 = 21
    // blanks.
    Put(con, bottom + 1, from, b.shadow, blanks(right + b.shadowWidth - from + 1));
  }
}

// --- The help frame.

HelpFrameForm MainHelpFrame() { return {22, Role::Accent, "* Нажмите любую клавишу *"_cp}; }

HelpFrameForm ProgramHelpFrame() {
  return {23, Role::Panel, "                          *  Нажмите любую клавишу  *"_cp};
}

void DrawHelpFrame(Console& con, const HelpFrameForm& form) {
  UseColour(con, Role::Panel);
  con.cls();
  DrawScreenFrame(con);
  Put(con, form.promptRow, 2, form.promptRole, form.prompt);
  Put(con, 1, 68, Role::HelpMark, "[ H E L P ]");
  UseColour(con, Role::Panel);
}

}  // namespace lum
