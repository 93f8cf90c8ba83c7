// The package's colours by role. Every screen piece names the role it is
// drawn in; the one table below says what that role looks like. Several
// roles share a colour: the role says what a cell is, not how it looks.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console.h"

namespace lum {

enum class Role : std::uint8_t {
  // The colours whole screens are cleared in.
  Dos,         // 7,0   the operating system's own: on leaving, reports
  MainScreen,  // 1,3   lummenu's main screen
  Window,      // 1,7   program menus, bars, listings, the file services
  Dialog,      // 0,7   the dialogs where values are typed, screen reports
  TextScreen,  // 7,1   the text viewers, the printer prompt, data entry
  // calkit (a cyan-on-black calculator, its own palette).
  CalcFrame,                    // 7,1  calkit: the frame of its screens
  CalcDisplay,                  // 3,0  calkit: the display, its typed lines and help lines
  CalcBrand,                    // 10,0  calkit: "NUMERIKA"
  CalcNote,                     // 9,0  calkit: the version, the examples, the question boxes
  CalcHeading,                  // 12,1  calkit: a screen's title and the letter of a legend item
  CalcDateLabel,                // 1,0  calkit: " CЕГОДНЯ: ", " СЕЙЧAС: "
  CalcHelpBox,                  // 12,0  calkit: the help box, the file question
  CalcDim,                      // 8,0  calkit: the grey help lines and legend
  CalcPrompt,                   // 13,0  calkit: the operation prompt
  CalcMemoryMark,               // 14,0  calkit: the memory mark
  CalcHidden,                   // 0,0  calkit: the memory mark of a stored 0
  CalcError,                    // 20,0  calkit: the blinking error display
  CalcExitLetter,               // 13,1  calkit: the X of "eXit"
  CalcMenu,                     // 4,0  calkit: the full output menu
  CalcHint,                     // 2,0  calkit: " Нажмите дpугую букву "
  CalcGo,                       // 28,1  calkit: the blinking "G" of GO
  CalcPrinterNotice,            // 28,0  calkit: the blinking printer prompt and printer wait
  CalcRegressionPrinterPrompt,  // 22,0  calkit: the regression's printer prompt
  CalcPrintWait,                // 31,0  calkit: the blinking wait after a title
  CalcAgain,                    // 5,0  calkit: "Выход [Esc];Еще [Enter]"
  CalcNameScreen,               // 0,1  calkit: the report-file name screen
  CalcCheckQuestion,            // 4,3  calkit: the data check's question
  CalcCheckMessage,             // 1,3  calkit: the data check's closing messages
  // Pieces.
  Field,            // 0,3   a typed field and the marks beside it ("Y/N")
  TextBox,          // 0,3   a box of text on cyan (lumstart, the check titles)
  Shadow,           // 1,0   the shadow of a box
  Panel,            // 15,1  help pages, title boxes, question boxes
  HelpMark,         // 12,1  "[ H E L P ]"
  Accent,           // 11,1  menu titles, "< MORE >", the main help prompt
  Highlight,        // 14,1  a lit label or frame on blue
  KeyName,          // 12,7  a key's name on row 23 ("F7")
  KeyLabel,         // 7,1   its label (" ВЫХОД"), the row-23 marks
  ExitMark,         // 23,1  the blinking face over " ВЫХОД"
  MainKeyName,      // 12,3  a key's name on the main screen
  MainKeyLabel,     // 3,1   its label there
  MainExitMark,     // 27,1  the main screen's blinking face
  MenuBox,          // 15,3  the box of a program menu, its hint; lumstart's bright letters
  MenuItem,         // 1,3   a program menu's item, not lit; a pulldown's lit item
  LitItem,          // 11,0  a program menu's lit item
  PulldownItem,     // 1,7   a pulldown menu's item, not lit
  ViewerKey,        // 2,1   the viewers' "Возвpат в меню: [F2]"
  Blinking,         // 17,7  "Подождите пожалуйста !", " OK ! "
  ComputingNotice,  // 31,1  the blinking wait over a computation (gendist, test)
  EnterEsc,         // 16,7  the blinking " ENTER/ESC "
  More,             // 4,7   the "<MORE>" pause of a screen report
  PressKey,         // 9,0   lumstart's " Нажмите клавишу"
  Question,         // 15,0  the move dialog's question
  Warning,          // 12,7  "* Erase *", a locus number
  Caption,          // 5,7   the population and pair captions of the full indices
  HotLetter,        // 4,7   the letter that chooses an item of test's tests menu
  LitHotLetter,     // 4,3   the same on the lit item
  ReportPrompt,     // 9,7   "Нажмите любую клавишу" under a page of a screen report
  Reminder,         // 1,3   test's reminder box before the command shell
  ReportEmphasis,   // 15,7  flasym's deviation lines, the page heading and the warning box
  ReportShare,      // 5,7   flasym's shares of the asymmetry components
  TraitNumber,      // 12,15 flasym's trait number in the row of its table
  LitLabel,         // 15,0  the number label of a lit item in anova's menu
  TablePage,        // 1,3   anova's tables of the analysis of variance on the screen
  PrintNotice,      // 16,3  the blinking wait notice while anova prints
  MethodScreen,     // 0,1   the blue screen behind anova's method box
  Result,           // 4,7   a computed value that stands out (the critical contrast)
  Verdict,          // 9,7   how to read a result (when differences are significant)
};
inline constexpr int kRoleCount = static_cast<int>(Role::Verdict) + 1;

// What a role looks like.
Colour colourOf(Role role);
// The role's name ("Field"), for messages.
std::string_view roleName(Role role);
// The roles that look like `c`, joined by "/" ("Window/PulldownItem"), or
// "" where none does.
std::string rolesOf(Colour c);

// Makes the role the console's current colour.
inline void UseColour(Console& con, Role role) {
  const Colour c = colourOf(role);
  con.colour(c.fg, c.bg);
}

// Writes `text` at (row, col) in the role's colour; the colour stays current.
inline void Put(Console& con, int row, int col, Role role, std::string_view text) {
  UseColour(con, role);
  con.write(row, col, text);
}

}  // namespace lum
