/*
 * Carries out the dialogues that take over the whole screen, on top of the frame and box routines
 * and the console's key handling. Help pages and the command shell end with con.goTo on a Target
 * from the caller, so control does not come back to the call; the printer prompt and the listings
 * return normally. A colour is set before cls where the cleared screen should have it.
 */
#include "shell_routines.h"

#include "common/fields.h"
#include "common/key_choices.h"
#include "platform/cp866.h"
#include "platform/files.h"

namespace lum {

std::vector<HelpLine> HelpLines(int firstRow, const std::vector<std::string_view>& texts, int skipRow,
                                Role role, int col) {
  std::vector<HelpLine> lines;
  int row = firstRow;
  for (std::string_view t : texts) {
    if (row == skipRow) ++row;
    // With firstRow 3 and skipRow 5, three texts land on rows 3, 4 and 6. A piece holds only a
    // view, so the characters behind `texts` must outlive the returned lines.
    lines.push_back(HelpLine{row++, col, {TextPiece{role, t}}});
  }
  return lines;
}

void WriteHelpLines(Console& con, const std::vector<HelpLine>& lines) {
  for (const auto& line : lines) {
    con.locate(line.row, line.col);
    for (const auto& p : line.pieces) {
      UseColour(con, p.role);
      con.print(p.text);
    }
  }
}

void ShowHelpText(Machine& m, const HelpForm& form, const std::vector<HelpLine>& lines) {
  Console& con = m.console();
  if (form.beforeClear) form.beforeClear();
  for (Slot s : form.disable) con.disable(s);
  // Holds its own copies of the flag and the target, so running it does not depend on `form` still
  // existing.
  Target leave = [&con, clear = form.clearAfterKey, to = form.returnTo] {
    UseColour(con, Role::Dialog);
    if (clear) con.cls();
    con.goTo(to);
  };
  for (Slot s : form.endPage) con.arm(s, leave);
  DrawHelpFrame(con, form.frame);
  WriteHelpLines(con, lines);
  con.waitAnyKey();
  // A key that is not armed ends the wait and comes here; an endPage slot runs the same target, so
  // both ways out set the colour and clear alike.
  con.goTo(leave);
}

void WaitForPrinter(Console& con) {
  con.cls();
  UseColour(con, Role::TextScreen);
  con.newline();
  con.write(4, 22, BoxLine("╔"_cp, "═"_cp, 34, "╗"_cp));
  con.write(5, 22, BoxLine("║"_cp, " ", 34, "║"_cp));
  con.write(6, 22, BoxLine("║"_cp, " ", 34, "║"_cp));
  con.write(7, 22, BoxLine("╚"_cp, "═"_cp, 34, "╝"_cp));
  // Each text has 33 characters; more than 34 would run over the right side at column 57.
  con.write(5, 23, "Включите ПРИНТЕР! Вставьте бумагу"_cp);
  con.write(6, 23, "Только после этого <<ENTER>>     "_cp);
  UseColour(con, Role::Dialog);
  con.waitAnyKey();
}

// The question lines bring their own sides and must be 43 columns wide, 41 and two sides, to meet
// the corners ShellToDos draws.
ShellForm MainMenuShellForm(Target returnTo) {
  return ShellForm{"║ХОТИТЕ ВРЕМЕННО ВЫЙТИ В DOS, ПОРAБОТAТЬ В║"_cp,
                   "║ДРУГОЙ ПРОГРAMME И ВЕРНУТЬСЯ В ЛУМ ?(Y/N)║"_cp, std::move(returnTo)};
}

void ShellToDos(Machine& m, const ShellForm& form) {
  Console& con = m.console();
  con.cls();
  if (form.reminder) {
    form.reminder();
    con.waitAnyKey();
    con.cls();
    m.runCommandInterpreter("");
    con.goTo(form.returnTo);
  }
  UseColour(con, Role::Panel);
  con.write(11, 23, BoxLine("╔"_cp, "═"_cp, 41, "╗"_cp));
  con.write(12, 23, form.question1);
  con.write(13, 23, form.question2);
  con.write(14, 23, BoxLine("╚"_cp, "═"_cp, 41, "╝"_cp));
  if (!AskYesNo(con, EitherCaseAnswers(true))) con.goTo(form.returnTo);
  UseColour(con, Role::Dialog);
  con.cls();
  con.write(4, 5, "Укажите подpобный путь к нужной пpoгpамме: "_cp);
  DrawPromptField(con, {.row = 5, .fieldCol = 5, .width = 43});
  Put(con, 7, 5, Role::Window, "Не забудьте нажать клавишу [Enter]! Помните,"_cp);
  con.write(8, 5, "что для возвpата в пpогpамму вводится: exit <─┘"_cp);
  std::string line = TypeText(con, {.row = 5, .fieldCol = 5});
  UseColour(con, Role::Dos);
  con.cls();
  m.runCommandInterpreter(line);
  con.goTo(form.returnTo);
}

void WriteDirectoryListing(Console& con) {
  constexpr int kCell = 16, kCellsPerRow = kColumns / kCell;
  con.println(currentDirectoryCp866());
  int used = 0;  // cells used on the current row
  for (const DirEntry& e : listDirectory()) {
    std::string text = e.nameCp866;
    if (e.isDirectory) text += " <DIR>";
    // The + 1 leaves at least one blank after a padded name: 15 characters take one cell, 16 take
    // two.
    const int cells = static_cast<int>(text.size()) / kCell + 1;
    if (cells > kCellsPerRow) {
      // A name longer than a row gets rows of its own.
      if (used > 0) con.newline();
      con.println(text);
      used = 0;
      continue;
    }
    if (used + cells > kCellsPerRow) {
      con.newline();
      used = 0;
    }
    used += cells;
    // A full row is ended by println without padding, and `used` back at 0 keeps the newline after
    // the loop from adding an empty row.
    if (used == kCellsPerRow) {
      con.println(text);
      used = 0;
    } else {
      con.print(text + blanks(cells * kCell - static_cast<int>(text.size())));
    }
  }
  if (used > 0) con.newline();
  con.println(" " + std::to_string(freeBytes()) + " Bytes free");
}

void RenameAndShowListing(Console& con, std::string_view from, std::string_view to,
                          const RenameNoticeForm& form) {
  UseColour(con, Role::Window);
  con.cls();
  // Comes before the listing is read, so that the listing shows the new name.
  renameNoReplace(from, to);
  WriteDirectoryListing(con);
  con.newline();
  std::string line(form.fileLead);
  line.append("Файл "_cp).append(from).append(" тепеpь называется "_cp).append(to);
  con.println(line);
  con.newline();
  con.print(form.keyLead);
  con.print("Для пpодолжения нажмите любую клавишу"_cp);
}

void PlayJingle(Machine& m) { m.speaker().playBackground(jingleMelody()); }

void ReturnToMainMenu(Machine& m) {
  m.console().cls();
  m.replaceWith("lummenu.ovx");
}

void ReturnToMainMenu(Machine& m, double toneTicks) {
  // The tone comes first because replaceWith does not return.
  m.speaker().tone(100, toneTicks);
  m.replaceWith("lummenu.ovx");
}

}  // namespace lum
