// The routines that recur in nearly every program: the package frame, the
// F1 help page, the printer prompt, the temporary command shell, the melody
// and the start of the main menu program.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace lum {

// The double frame with the package title: top line on row 1, bottom line on
// row `bottomRow` (22, or 23 in the tall form), sides between; in the
// current colour.
void DrawScreenFrame(Console& con, int bottomRow = 22);

// One piece of a help line in its colour.
struct TextPiece {
  int fg, bg;
  std::string_view text;
};
// A help line at its position; pieces follow each other on the row.
struct HelpLine {
  int row, col;
  std::vector<TextPiece> pieces;
};
// Writes text lines at their positions and colours.
void WriteHelpLines(Console& con, const std::vector<HelpLine>& lines);

// How a program's help page differs from the main menu's.
struct HelpForm {
  // Drawn before the screen is cleared (the main menu lights " ПОМОЩЬ").
  std::function<void()> beforeClear;
  // The slots turned off while the page is shown.
  std::vector<Slot> disable;
  // Draws the frame (clearing the screen); default: the main menu's form,
  // the package frame in 15,1 with its prompt on row 22 and "[ H E L P ]".
  std::function<void()> frame;
  bool clearAfterKey = false;
  Target returnTo;
};

// The main menu's frame of a help page: colour 15,1, clear, the package
// frame, "* Нажмите любую клавишу *" at (22,2), "[ H E L P ]" at (1,68).
void DrawShellHelpFrame(Console& con);

// Shows a help page, waits for a key, continues at form.returnTo.
[[noreturn]] void ShowHelpText(Machine& m, const HelpForm& form, const std::vector<HelpLine>& lines);

// The printer prompt; any key that is not armed continues. Leaves colour 0,7.
void WaitForPrinter(Console& con);

// The question lines of the shell box (the main menu's by default).
struct ShellForm {
  std::string_view question1;
  std::string_view question2;
  Target returnTo;
};
ShellForm MainMenuShellForm(Target returnTo);

// Asks yes/no, then a command line, runs it, continues at form.returnTo.
[[noreturn]] void ShellToDos(Machine& m, const ShellForm& form);

// Starts the melody in the background and returns at once.
void PlayJingle(Machine& m);

// Clears the screen (in the current colour) and starts the main menu program.
[[noreturn]] void ReturnToMainMenu(Machine& m);

// Writes `text` at (row, col) in (fg, bg).
inline void Put(Console& con, int row, int col, int fg, int bg, std::string_view text) {
  con.write(row, col, fg, bg, text);
}

// A box line: left corner, `inner` times the fill, right corner.
std::string BoxLine(std::string_view left, std::string_view fill, int inner, std::string_view right);

}  // namespace lum
