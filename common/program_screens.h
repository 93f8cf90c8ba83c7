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

#include "platform/machine.h"

namespace lum {

// --- Key loops.

// A key from a character ('1', 'y', '\r').
inline Key CharKey(char c) { return Key::character(static_cast<std::uint8_t>(c)); }
inline const Key kEnterKey = Key::character(kEnter);
inline const Key kEscKey = Key::character(kEsc);
inline const Key kSpaceKey = Key::character(' ');

// Reads keys until one of the answers comes and returns its index; the keys
// of `beeps` beep, every other key is ignored. Armed keys are served by
// their slots as always.
int ReadAnswer(Console& con, const std::vector<std::vector<Key>>& answers,
               const std::vector<Key>& beeps = {});

// The keys of a one-key yes/no question, set per dialog.
struct YesNoKeys {
  std::vector<Key> yes, no, beeps;
};
// The report-file question: Y, y or Enter; N, n or Esc; Space beeps.
YesNoKeys ReportFileAnswers();
// The entry checks ("Пpавильно ?(Y/N)"): as the report-file question, no beep.
YesNoKeys EntryCheckAnswers();
// Only lower-case y and n (the frequency-table questions and several others).
YesNoKeys LowerCaseAnswers();
// Y, y; N, n (and Esc where `escIsNo`).
YesNoKeys EitherCaseAnswers(bool escIsNo);

// A yes/no question answered by one key without Enter: true for yes. Other
// keys are ignored.
bool AskYesNo(Console& con, const YesNoKeys& keys);

// One way out of a key loop: the keys that take it and where it leads.
struct KeyChoice {
  std::vector<Key> keys;
  Target target;
};
// Reads keys over and over and continues at the target of the first key
// that a choice lists; the keys of `beeps` beep, the rest are ignored.
[[noreturn]] void ReadKeyChoices(Console& con, const std::vector<KeyChoice>& choices,
                                 const std::vector<Key>& beeps = {});

// --- Frames.

// The version and year that a program shows on its frame.
struct Version {
  std::string_view version;  // "Version 3.0"
  std::string_view year;     // "1995"
};
inline constexpr Version kVersion30{"Version 3.0", "1995"};

// "║" at columns 1 and 80 of rows 2 to 22, in the current colour.
void DrawFrameSides(Console& con);
// The package frame over rows 1 to 22 in the current colour.
void DrawPackageFrame(Console& con);
// Row 23 from column 7 to 74 in 7,1: seven blanks and "░", seven times.
void DrawRow23Marks(Console& con);
// Character 4, the version, character 4 at (1,7) in 1,7; the year at (1,75).
void DrawVersionTexts(Console& con, const Version& v);
// "F1" at (23,5) in 12,7 and " ПОМОЩЬ" at (23,7) in 7,1.
void DrawHelpKeyLabel(Console& con);
// The blinking character 1 at (23,72) in 23,1, over " ВЫХОД".
void DrawExitMark(Console& con);
// The package frame in the current colour, the row-23 marks, the version
// and year, the F7 item and its mark. Leaves colour 0,7.
void DrawVersionFrame(Console& con, const Version& v);
// The help page frame: colour 15,1, clear, the package frame, the prompt
// "*  Нажмите любую клавишу  *" at (23,2), "[ H E L P ]" at (1,68) in 12,1.
// Leaves colour 15,1.
void DrawHelpFrame(Console& con);

// --- Boxes of the menu and the title screens.

// Rows 4 to 8 at column 23: "║", `inner` blanks, "║" in the box colour, then
// the two-column right shadow in 1,0; the box colour stays current.
void DrawMenuBoxSides(Console& con, Colour box, int inner);
// The box from row 3 to row 8 at column 23 with its right shadow and the
// one shadow blank after the bottom corner (the row-9 shadow is the
// caller's).
void DrawMenuBox(Console& con, Colour box, int inner);

// --- The program menu.

struct BlockMenuForm {
  Version version = kVersion30;
  std::string_view heading;  // written at (3, headingCol) in 1,3
  int headingCol = 36;
  std::string_view item1, item2;  // at column 24 of rows 5 and 6
  std::string_view hint;          // at (7,24) in 15,3, followed by the arrows
  std::string_view escLine;       // at (9,24) in 7,0: the shadow row
  Target block1, block2;          // "1" / "2", and Enter on the lit item
  Target help;                    // F1
  Target exit;                    // F7; empty: ExitToDos
  // Esc with item 1 lit and with item 2 lit; empty: start lummenu.ovx
  // (with item 1 lit after colour 7,0).
  Target escapeOne, escapeTwo;
  // The program's reset of all its data (tables, counts, flags, names).
  std::function<void()> reset;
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

struct PlacedText {
  int row, col;
  std::string_view text;
};

struct ProgramTitleForm {
  Version version = kVersion30;
  int inner = 34;                 // the box's inner width (34 or 32)
  std::vector<PlacedText> names;  // the block's name lines, in 15,1
  // Clear first and draw the version frame with the F1 label in 1,7 under
  // the box; otherwise the box goes over the menu and the frame is drawn
  // again after it, in 0,7.
  bool clearFirst = false;
  bool disableCursorKeys = true;  // Up and Down off
  Target help;                    // F1
  Target exit;                    // F7; empty: ExitToDos
  Target escape;                  // Esc
  Target enter;                   // Enter
};

// The title box in 15,1 with its shadows, the blanks of row 9 in 1,0 (over
// the menu's Esc line) and " П Р О Г Р A M M A " at (3,31).
void DrawTitleBox(Console& con, int inner);
// The small box at rows 12 to 14 with the blinking " ENTER/ESC ". Leaves
// colour 0,7.
void DrawEnterEscBox(Console& con);
[[noreturn]] void DrawProgramTitle(Machine& m, const ProgramTitleForm& form);

// --- The pause of a long screen report.

// 34 blanks and "<MORE>".
inline constexpr std::string_view kMorePrompt = "                                  <MORE>";

struct PagePause {
  std::string_view text = kMorePrompt;
  Colour colour{4, 7};
  std::function<void()> heading;  // the page heading, written again
};

// On the cursor's row from column 1: the pause text; colour 0,7; a key;
// clear the screen; the heading again.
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
  // The lines of the current page so far.
  int count() const { return count_; }
  void reset() { count_ = 0; }

 private:
  Console& con_;
  int linesPerPage_;
  PagePause pause_;
  int count_ = 0;
};

// --- The F7 exit.

// Colour 7,0, clear the screen, end the program.
[[noreturn]] void ExitToDos(Machine& m);

// --- The output bar.

enum class OutputTarget { File, Screen, Printer };

// A key's name in 12,7 and its label in 7,1 on row 23.
struct KeyItem {
  int nameCol;
  std::string_view name;
  int labelCol;
  std::string_view label;
};
// F4 " ФAЙЛ ", F5 "ЭКРAН", F6 "ПРИНТЕР", F7 " ВЫХОД".
std::vector<KeyItem> StandardOutputKeyItems();
void DrawKeyItems(Console& con, const std::vector<KeyItem>& items);

struct OutputBarForm {
  Version version = kVersion30;
  std::string_view label;  // at (23, labelCol) in 0,7
  int labelCol = 1;
  std::vector<KeyItem> items = StandardOutputKeyItems();
  bool clearRow23 = true;  // 78 blanks and the marks on row 23 first
};
// The frame, row 23, version and year, the items and the label, in the
// current colour (no key is armed here).
void DrawOutputChoiceBar(Console& con, const OutputBarForm& form);

// Where the bar's keys lead. An empty target leaves its key off.
struct OutputTargets {
  Target file;     // F4
  Target screen;   // F5
  Target printer;  // F6
  Target exit;     // F7; empty: ExitToDos
  Target escape;   // Esc
  Target enter;    // Enter (mmdiv: the printer report)
  std::vector<Key> beeps;
};
// Colour 1,7 and the bar; F1 off; F7, F5, F6 and F4 armed; then the key
// loop. The report keys stay armed while the chosen report runs.
[[noreturn]] void ChooseOutputTarget(Machine& m, const OutputBarForm& form, const OutputTargets& targets);

}  // namespace lum
