#include "shell_routines.h"

#include "common/fields.h"
#include "common/program_screens.h"
#include "platform/cp866.h"

namespace lum {

std::string BoxLine(std::string_view left, std::string_view fill, int inner, std::string_view right) {
  std::string s(left);
  s += repeat(fill, inner);
  s += right;
  return s;
}

void DrawScreenFrame(Console& con, int bottomRow) {
  con.write(1, 1, BoxLine("╔"_cp, "═"_cp, 78, "╗"_cp));
  con.write(1, 36, cpChar(15) + std::string(" Л У М "_cp) + cpChar(15));
  for (int r = 2; r <= bottomRow; ++r) {
    con.write(r, 1, "║"_cp);
    con.write(r, 80, "║"_cp);
  }
  con.write(bottomRow, 1, BoxLine("╚"_cp, "═"_cp, 78, "╝"_cp));
}

void WriteHelpLines(Console& con, const std::vector<HelpLine>& lines) {
  for (const auto& line : lines) {
    con.locate(line.row, line.col);
    for (const auto& p : line.pieces) {
      con.colour(p.fg, p.bg);
      con.print(p.text);
    }
  }
}

void DrawShellHelpFrame(Console& con) {
  con.colour(15, 1);
  con.cls();
  DrawScreenFrame(con, 22);
  Put(con, 22, 2, 11, 1, "* Нажмите любую клавишу *"_cp);
  Put(con, 1, 68, 12, 1, "[ H E L P ]"_cp);
}

void ShowHelpText(Machine& m, const HelpForm& form, const std::vector<HelpLine>& lines) {
  Console& con = m.console();
  if (form.beforeClear) form.beforeClear();
  for (Slot s : form.disable) con.disable(s);
  if (form.frame)
    form.frame();
  else
    DrawShellHelpFrame(con);
  WriteHelpLines(con, lines);
  con.waitAnyKey();
  con.colour(0, 7);
  if (form.clearAfterKey) con.cls();
  con.goTo(form.returnTo);
}

void WaitForPrinter(Console& con) {
  con.cls();
  con.colour(7, 1);
  con.newline();
  con.write(4, 22, BoxLine("╔"_cp, "═"_cp, 34, "╗"_cp));
  con.write(5, 22, BoxLine("║"_cp, " ", 34, "║"_cp));
  con.write(6, 22, BoxLine("║"_cp, " ", 34, "║"_cp));
  con.write(7, 22, BoxLine("╚"_cp, "═"_cp, 34, "╝"_cp));
  con.write(5, 23, "Включите ПРИНТЕР! Вставьте бумагу"_cp);
  con.write(6, 23, "Только после этого <<ENTER>>     "_cp);
  con.colour(0, 7);
  con.waitAnyKey();
}

ShellForm MainMenuShellForm(Target returnTo) {
  return ShellForm{"║ХОТИТЕ ВРЕМЕННО ВЫЙТИ В DOS, ПОРAБОТAТЬ В║"_cp,
                   "║ДРУГОЙ ПРОГРAMME И ВЕРНУТЬСЯ В ЛУМ ?(Y/N)║"_cp, std::move(returnTo)};
}

void ShellToDos(Machine& m, const ShellForm& form) {
  Console& con = m.console();
  con.cls();
  con.colour(15, 1);
  con.write(11, 23, BoxLine("╔"_cp, "═"_cp, 41, "╗"_cp));
  con.write(12, 23, form.question1);
  con.write(13, 23, form.question2);
  con.write(14, 23, BoxLine("╚"_cp, "═"_cp, 41, "╝"_cp));
  if (!AskYesNo(con, EitherCaseAnswers(true))) con.goTo(form.returnTo);
  con.colour(0, 7);
  con.cls();
  con.write(4, 5, "Укажите подpобный путь к нужной пpoгpамме: "_cp);
  Put(con, 5, 5, 0, 3, std::string(43, ' '));
  Put(con, 7, 5, 1, 7, "Не забудьте нажать клавишу [Enter]! Помните,"_cp);
  con.write(8, 5, "что для возвpата в пpогpамму вводится: exit <─┘"_cp);
  con.colour(0, 3);
  con.locate(5, 5);
  std::string line = inputText(con);
  con.colour(7, 0);
  con.cls();
  m.runCommandInterpreter(line);
  con.goTo(form.returnTo);
}

void PlayJingle(Machine& m) { m.speaker().playBackground(jingleMelody()); }

void ReturnToMainMenu(Machine& m) {
  m.console().cls();
  m.startProgram("lummenu.ovx");
}

}  // namespace lum
