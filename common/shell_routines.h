// The routines that recur in nearly every program: the F1 help page, the
// printer prompt, the temporary command shell, the melody and the start of
// the main menu program.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "common/screen_pieces.h"
#include "platform/machine.h"

namespace lum {

// One piece of a help line in its colour.
struct TextPiece {
  Role role;
  std::string_view text{};
};
// A help line at its position; pieces follow each other on the row.
struct HelpLine {
  int row{}, col{};
  std::vector<TextPiece> pieces{};
};
// Help text, one line per row from (firstRow, col) down in `role`; the row
// `skipRow` (0: none) stays empty.
std::vector<HelpLine> HelpLines(int firstRow, const std::vector<std::string_view>& texts, int skipRow = 0,
                                Role role = Role::Panel, int col = 4);
// Writes text lines at their positions and colours.
void WriteHelpLines(Console& con, const std::vector<HelpLine>& lines);

// How a program's help page differs from the main menu's.
struct HelpForm {
  // Drawn before the screen is cleared (the main menu lights " ПОМОЩЬ").
  std::function<void()> beforeClear{};
  // The slots turned off while the page is shown.
  std::vector<Slot> disable{};
  // The slots that end the page as any key does: a program menu's cursor
  // keys, which would otherwise light menu items over the page.
  std::vector<Slot> endPage{};
  // The frame, drawn after the screen is cleared.
  HelpFrameForm frame = MainHelpFrame();
  bool clearAfterKey = false;
  Target returnTo{};
};

// Shows a help page, waits for a key, continues at form.returnTo.
[[noreturn]] void ShowHelpText(Machine& m, const HelpForm& form, const std::vector<HelpLine>& lines);

// The printer prompt; any key that is not armed continues. Leaves colour
// Dialog.
void WaitForPrinter(Console& con);

// The question lines of the shell box (the main menu's by default).
struct ShellForm {
  std::string_view question1{};
  std::string_view question2{};
  Target returnTo{};
  // test's form: in place of the question and the command line, this
  // reminder is drawn on a cleared screen, a key is awaited, and the
  // interactive command interpreter runs.
  std::function<void()> reminder{};
};
ShellForm MainMenuShellForm(Target returnTo);

// Asks yes/no, then a command line, runs it, continues at form.returnTo
// (or the reminder and the interactive interpreter).
[[noreturn]] void ShellToDos(Machine& m, const ShellForm& form);

// The listing of the working directory: its path, the names in columns of
// 16 (a longer name takes as many columns as it needs), then the free space.
void WriteDirectoryListing(Console& con);

// Where the lines after a rename begin: the file service's and calkit's
// stand at their own indents.
struct RenameNoticeForm {
  std::string_view fileLead;  // before "Файл ... тепеpь называется ..."
  std::string_view keyLead;  // before "Для пpодолжения нажмите любую клавишу"
};
// Renames `from` to `to` (never replacing a file), then shows on a cleared
// screen in the window colour the directory listing and what the file is
// called now; the caller waits for the key.
void RenameAndShowListing(Console& con, std::string_view from, std::string_view to,
                          const RenameNoticeForm& form);

// Starts the melody in the background and returns at once.
void PlayJingle(Machine& m);

// Clears the screen (in the current colour) and starts the main menu program.
[[noreturn]] void ReturnToMainMenu(Machine& m);
// test's form: a tone of 100 Hz for `toneTicks` clock ticks in place of the
// clear, then the main menu program.
[[noreturn]] void ReturnToMainMenu(Machine& m, double toneTicks);

}  // namespace lum
