// The screen furniture of the analysis programs: the version frame, the
// program menu with its two lit-item states, the title screen of a block,
// the frame of a help page, the pause of a long screen report, the F7 exit
// and the output bar on which the user chooses where a report goes.
//
// Each routine is drawn from small pieces; a program passes its own texts,
// rows and targets in a form struct, and a program whose screen differs
// further composes the pieces itself. Key loops never return: a key leads
// to its target through a jump (Console::goTo).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/key_choices.h"
#include "common/screen_pieces.h"
#include "platform/machine.h"

namespace lum {

// --- The frame of the program screens.

// The package frame in the current colour, the row-23 marks, the version
// and year, the F7 item and its mark. Leaves colour Dialog.
void DrawVersionFrame(Console& con, const Version& v);

// The box of a program menu and of a block's title, from row 3 to row 8 at
// column 23, with its right shadow of `shadow` columns (the row-9 shadow is
// the caller's).
void DrawMenuBox(Console& con, Role box, int inner, int shadow = 2);

struct PlacedText {
  int row{}, col{};
  std::string_view text{};
};

// --- The program menu.

struct BlockMenuForm {
  Version version = kVersion30;
  int inner = 34;              // the box's inner width
  int shadow = 2;              // the columns of its right shadow
  std::string_view heading{};  // written at (3, headingCol) in MenuItem
  int headingCol = 36;
  std::vector<PlacedText> lines{};    // further texts in the box, in MenuItem
  std::string_view item1{}, item2{};  // at column 24 of rows 5 and 6
  std::string_view hint{};            // at (7,24) in MenuBox, followed by the arrows
  std::string_view escLine{};         // at (9,24) in Dos: the shadow row
  Target block1{}, block2{};          // "1" / "2", and Enter on the lit item
  Target block1Two{};                 // "1" with item 2 lit; empty: block1
  Target help{};                      // F1
  Target exit{};                      // F7; empty: ExitToDos
  // Esc with item 1 lit and with item 2 lit; empty: start lummenu.ovx
  // (with item 1 lit after colour Dos).
  Target escapeOne{}, escapeTwo{};
  // The program's reset of all its data (tables, counts, flags, names).
  std::function<void()> reset{};
};

// Resets the program (its data, then every key slot), draws the menu and
// goes to state one.
[[noreturn]] void ShowBlockMenu(Machine& m, const BlockMenuForm& form);
// The same entry, used where a "no" leads back to the menu.
[[noreturn]] void ResetBlockMenu(Machine& m, const BlockMenuForm& form);
// Item 1 lit; arms F1, F7 and Down.
[[noreturn]] void HighlightMenuItemOne(Machine& m, const BlockMenuForm& form);
// Item 2 lit; arms Up and Down, both to state one.
[[noreturn]] void HighlightMenuItemTwo(Machine& m, const BlockMenuForm& form);
// The program's entry: runs the program from its menu until it ends.
void StartProgram(Machine& m, const BlockMenuForm& form);

// --- The title screen of a block.

struct ProgramTitleForm {
  Version version = kVersion30;
  int inner = 34;  // the box's inner width (34 or 32)
  int shadow = 2;  // the columns of its right shadow
  // Blanks in Dialog after the top line: a narrower box drawn over a wider
  // menu box erases its edge so.
  int eraseAfterTop = 0;
  std::string_view escLine{};       // at (9,24) in Dos; empty: the row-9 shadow
  std::vector<PlacedText> names{};  // the block's name lines, in Panel
  // Clear first and draw the version frame with the F1 item in Window under
  // the box; otherwise the box goes over the menu and the frame is drawn
  // again after it, in Dialog.
  bool clearFirst = false;
  // The version frame in Window before the box, over the menu (not cleared).
  bool frameFirst = false;
  bool disableCursorKeys = true;  // Up and Down off
  Target help{};                  // F1
  Target exit{};                  // F7; empty: ExitToDos
  Target escape{};                // Esc
  Target enter{};                 // Enter
};

// The title box in Panel with its shadows, the row-9 shadow (over the
// menu's Esc line) and " П Р О Г Р A M M A " at (3,31).
void DrawTitleBox(Console& con, const ProgramTitleForm& form);
// The small box at rows 12 to 14 with the blinking " ENTER/ESC ". Leaves
// colour Dialog.
void DrawEnterEscBox(Console& con);
[[noreturn]] void DrawProgramTitle(Machine& m, const ProgramTitleForm& form);

// --- The pause of a long screen report.

// 34 blanks and "<MORE>".
inline constexpr std::string_view kMorePrompt = "                                  <MORE>";

struct PagePause {
  std::string_view text = kMorePrompt;
  Role colour = Role::More;
  std::function<void()> heading{};  // the page heading, written again
  int row = 0;                      // the pause text's row; 0: the cursor's
  int col = 1;                      // the pause text's column
  Role after = Role::Dialog;        // the colour of the key wait and the new page
};

// On the cursor's row (or the pause's own) from column `col`: the pause
// text; colour `after`; a key; clear the screen; the heading again.
void PageMore(Console& con, const PagePause& pause);

// Counts the lines of a screen report and pauses before the line that
// would not fit on the page.
class ReportPager {
 public:
  ReportPager(Console& con, int linesPerPage, PagePause pause)
      : con_(con), linesPerPage_(linesPerPage), pause_(std::move(pause)) {}
  // Takes the next line: after a full page the pause comes first. Returns
  // the line's number on its page (1 to linesPerPage).
  int nextLine();
  // Counts a line already written: the line that fills the page brings the
  // pause at once, whether or not a line follows (test's screen reports).
  void lineWritten();
  // The lines of the current page so far.
  int count() const { return count_; }
  // A new page: the count starts again.
  void reset() { count_ = 0; }

 private:
  Console& con_;
  int linesPerPage_{};
  PagePause pause_;
  int count_ = 0;
};

// --- The F7 exit.

// Colour Dos, clear the screen, end the program.
[[noreturn]] void ExitToDos(Machine& m);

// --- The output bar.

struct OutputBarForm {
  Version version = kVersion30;
  std::string_view label{};  // at (23, labelCol) in Dialog
  int labelCol = 1;
  std::vector<KeyItem> items = StandardOutputKeyItems();
  bool clearRow23 = true;    // 78 blanks and the marks on row 23 first
  bool versionTexts = true;  // the version, the package title and the year on row 1
  // ChooseOutputTarget: the bar's colour, whether the screen is cleared
  // first and whether F1 goes off.
  Role colour = Role::Window;
  bool clearScreen = false;
  bool disableHelp = true;
};
// The frame and row 23 in the current colour; the version, the package
// title and the year again in Window; the items and the label (no key is
// armed here).
void DrawOutputChoiceBar(Console& con, const OutputBarForm& form);

// Where the bar's keys lead. An empty target leaves its key off.
struct OutputTargets {
  Target file{};     // F4
  Target screen{};   // F5
  Target printer{};  // F6
  Target exit{};     // F7; empty: ExitToDos
  Target escape{};   // Esc
  Target enter{};    // Enter (mmdiv: the printer report)
  std::vector<Key> beeps{};
};
// Colour Window and the bar; F1 off; F7, F5, F6 and F4 armed; then the key
// loop. The report keys stay armed while the chosen report runs.
[[noreturn]] void ChooseOutputTarget(Machine& m, const OutputBarForm& form, const OutputTargets& targets);

}  // namespace lum
