// The FILE services of the main menu but the creation of data files: the
// directory listing, the check of a data file on the screen or the printer,
// move, rename and delete.
#include "file_service.h"

#include "common/fields.h"
#include "common/matrix.h"
#include "common/print.h"
#include "common/program_screens.h"
#include "common/report_head.h"
#include "common/shell_routines.h"
#include "platform/cp866.h"
#include "platform/files.h"

namespace lum::shell {

namespace {

// The listing pauses after this many samples.
constexpr int kSamplesPerPage = 22;

// The box that ends the check listings.
void WriteContinueBox(Console& con) {
  con.println("            ╔═════════════════════════════════════════════════╗"_cp);
  con.println("            ║       Для пpодолжения нажмите любую клавишу.    ║"_cp);
  con.println("            ╚═════════════════════════════════════════════════╝"_cp);
}

// Ends a printer job that a key event abandoned, so that the next listing
// starts a job of its own.
struct PrintJob {
  Printer& printer;
  bool finished = false;
  void finish() {
    printer.finish();
    finished = true;
  }
  ~PrintJob() {
    if (!finished) printer.abandon();
  }
};

// A yes/no box of the file services: "y" goes on, "n" goes to the main
// screen; every other key is ignored.
void AskLowerYesNo(Console& con, const FileServiceRoutes& routes) {
  if (!AskYesNo(con, LowerCaseAnswers())) con.goTo(routes.mainScreen);
}

// The rename and delete question box: white on blue, rows 11 to 13.
void DrawQuestionBox(Console& con, std::string_view question) {
  con.colour(15, 1);
  con.write(11, 21, BoxLine("╔"_cp, "═"_cp, 41, "╗"_cp));
  con.write(12, 21, question);
  con.write(13, 21, BoxLine("╚"_cp, "═"_cp, 41, "╝"_cp));
}

// An input field: `width` blanks in colour 0,3 at (row, col).
void DrawField(Console& con, int row, int col, int width) {
  Put(con, row, col, 0, 3, std::string(width, ' '));
}

// Typed text at (row, col) in the field colour.
std::string TypeAt(Console& con, int row, int col) {
  con.colour(0, 3);
  con.locate(row, col);
  return inputText(con);
}

std::int16_t TypeCountAt(Console& con, int row, int col) {
  con.colour(0, 3);
  con.locate(row, col);
  return inputCount(con);
}

[[noreturn]] void ShowDataFileOnScreen(Machine& m, const FileServiceRoutes& routes, const std::string& name,
                                       int samples, int traits) {
  Console& con = m.console();
  con.cls();
  con.colour(1, 7);
  con.writeLine(1, 29, std::string(" М A С С И В : "_cp) + name);
  con.colour(0, 7);
  MatrixFileReader file(name);
  // Made after the file is opened: a missing file is reported before counts
  // no table can have.
  SampleTraitMatrix table(samples, traits);
  int onPage = 0;
  for (int i = 1; i <= samples; ++i) {
    con.print("   Выбоpка"_cp);
    printPlainInteger(con, i);
    con.println(":");
    for (int j = 1; j <= traits; ++j) {
      table(i, j) = file.next();
      con.print(" ");
      printPlain(con, table(i, j));
    }
    con.newline();
    if (++onPage == kSamplesPerPage) {
      con.waitAnyKey();
      onPage = 0;
    }
  }
  file.close();
  WriteContinueBox(con);
  con.waitAnyKey();
  con.goTo(routes.mainScreen);
}

[[noreturn]] void PrintDataFile(Machine& m, const FileServiceRoutes& routes, const std::string& name,
                                int samples, int traits) {
  Console& con = m.console();
  con.cls();
  WaitForPrinter(con);
  con.cls();
  con.writeLine(1, 1, " Подождите немного! "_cp);
  MatrixFileReader file(name);
  SampleTraitMatrix table(samples, traits);
  PrintJob job{m.printer()};
  LineSink& p = m.printer();
  p.put(kHeadBannerC);
  p.endLine();
  p.put(std::string("                Пpовеpка массива данных в файле: "_cp) + name);
  p.endLine();
  p.put(printerRuleLine(m.clock().date(), m.clock().time()));
  p.endLine();
  for (int i = 1; i <= samples; ++i) {
    p.put("   Выбоpка"_cp);
    printPlainInteger(p, i);
    p.put(":");
    p.endLine();
    for (int j = 1; j <= traits; ++j) {
      table(i, j) = file.next();
      printPlain(p, table(i, j));
    }
    p.endLine();
  }
  file.close();
  job.finish();
  con.cls();
  WriteContinueBox(con);
  con.waitAnyKey();
  con.goTo(routes.mainScreen);
}

// The listing of the working directory: its path, the names in columns of
// 16 (a longer name takes as many columns as it needs), then the free space.
void WriteDirectoryListing(Console& con) {
  constexpr int kCell = 16, kCellsPerRow = kColumns / kCell;
  con.println(currentDirectoryCp866());
  int used = 0;  // cells used on the current row
  for (const DirEntry& e : listDirectory()) {
    std::string text = e.nameCp866;
    if (e.isDirectory) text += " <DIR>";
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
    if (used == kCellsPerRow) {
      con.println(text);
      used = 0;
    } else {
      con.print(text + std::string(cells * kCell - text.size(), ' '));
    }
  }
  if (used > 0) con.newline();
  con.println(" " + std::to_string(freeBytes()) + " Bytes free");
}

}  // namespace

void ListDirectory(Machine& m, const FileServiceRoutes& routes) {
  Console& con = m.console();
  con.colour(1, 7);
  con.cls();
  WriteDirectoryListing(con);
  con.newline();
  con.print("               Для пpодолжения нажмите любую клавишу"_cp);
  con.waitAnyKey();
  con.goTo(routes.mainScreen);
}

void CheckDataFileDialog(Machine& m, const FileServiceRoutes& routes) {
  Console& con = m.console();
  con.colour(1, 7);
  con.cls();
  DrawScreenFrame(con, 22);
  con.write(3, 4, "Введите имя файла: "_cp);
  DrawField(con, 3, 23, 15);
  const std::string name = TypeAt(con, 3, 23);
  Put(con, 5, 4, 1, 7, "Введите число выбоpок:   "_cp);
  DrawField(con, 5, 29, 3);
  const int samples = TypeCountAt(con, 5, 30);
  Put(con, 7, 4, 1, 7, "Введите число пpизнаков: "_cp);
  DrawField(con, 7, 29, 3);
  const int traits = TypeCountAt(con, 7, 30);

  con.colour(1, 7);
  con.cls();
  DrawScreenFrame(con, 22);
  con.colour(0, 3);
  con.write(3, 19, BoxLine("╔"_cp, "═"_cp, 39, "╗"_cp));
  con.write(4, 19, BoxLine("║"_cp, " ", 39, "║"_cp));
  Put(con, 4, 60, 1, 0, " ");
  Put(con, 5, 19, 0, 3, BoxLine("╚"_cp, "═"_cp, 39, "╝"_cp));
  Put(con, 5, 60, 7, 0, " ");
  Put(con, 6, 21, 7, 0, "    [Esc] - Возвpат в меню              "_cp);
  Put(con, 3, 30, 0, 3, "* П Р О В Е Р К A *"_cp);
  con.write(4, 20, "Файл называется:  "_cp);
  Put(con, con.screen().row(), con.screen().column(), 1, 7, name);

  Put(con, 23, 46, 12, 7, "F5");
  Put(con, 23, 49, 7, 1, "ЭКРAН"_cp);
  Put(con, 23, 55, 12, 7, "F6");
  Put(con, 23, 57, 7, 1, "ПРИНТЕР"_cp);
  Put(con, 23, 66, 12, 7, "F7");
  Put(con, 23, 68, 7, 1, " ВЫХОД"_cp);
  Put(con, 23, 72, 23, 1, cpChar(1));
  Put(con, 23, 3, 0, 7, "              Ваpианты вывода инфоpмации :"_cp);

  con.disarm(Slot::F1);
  con.disarm(Slot::F2);
  con.disarm(Slot::F3);
  con.arm(Slot::F7, routes.farewell);
  con.arm(Slot::F5,
          [&m, routes, name, samples, traits] { ShowDataFileOnScreen(m, routes, name, samples, traits); });
  con.arm(Slot::F6, [&m, routes, name, samples, traits] { PrintDataFile(m, routes, name, samples, traits); });
  for (;;) {
    if (con.readKey().isEsc()) con.goTo(routes.mainScreen);
  }
}

void MoveFileDialog(Machine& m, const FileServiceRoutes& routes) {
  Console& con = m.console();
  con.colour(1, 7);
  con.cls();
  con.colour(0, 3);
  con.write(3, 19, BoxLine("╔"_cp, "═"_cp, 39, "╗"_cp));
  con.write(4, 19, BoxLine("║"_cp, " ", 39, "║"_cp));
  Put(con, 4, 60, 1, 0, " ");
  Put(con, 5, 19, 0, 3, BoxLine("╚"_cp, "═"_cp, 39, "╝"_cp));
  Put(con, 5, 60, 1, 0, " ");
  Put(con, 6, 21, 1, 0, std::string(40, ' '));
  Put(con, 4, 25, 15, 0, "    ПЕРЕДВИНУТЬ ФAЙЛ?(Y/N)    "_cp);
  AskLowerYesNo(con, routes);

  con.colour(1, 7);
  con.cls();
  DrawScreenFrame(con, 22);
  con.write(4, 4, "Введите имя файла: "_cp);
  DrawField(con, 4, 23, 18);
  Put(con, 4, 1, 1, 7, "║"_cp);
  const std::string name = TypeAt(con, 4, 24);
  Put(con, 6, 4, 1, 7, "Введите путь пepeноса и в конце имя файла"_cp);
  con.write(7, 4, "PATH:  ");
  DrawField(con, 7, con.screen().column(), 39);
  const std::string target = TypeAt(con, 7, 13);

  con.colour(1, 7);
  renameNoReplace(name, target);
  con.write(19, 4, std::string("    Файл "_cp) + name + std::string(" пеpенесен в "_cp) + target);
  con.write(23, 1, "    Для пpодолжения нажмите любую клавишу"_cp);
  PlayJingle(m);
  con.waitAnyKey();
  con.goTo(routes.mainScreen);
}

void RenameFileDialog(Machine& m, const FileServiceRoutes& routes) {
  Console& con = m.console();
  con.colour(1, 7);
  con.cls();
  DrawQuestionBox(con, "║     ХОТИТЕ ИЗМЕНИТЬ ИМЯ ФAЙЛA?(Y/N)     ║"_cp);
  AskLowerYesNo(con, routes);

  con.colour(0, 7);
  con.cls();
  DrawScreenFrame(con, 22);
  con.write(3, 4, "Введите имя исходного файла: "_cp);
  DrawField(con, 3, 33, 19);
  const std::string from = TypeAt(con, 3, 33);
  Put(con, 5, 4, 0, 7, "Введите новое имя файла:  "_cp);
  DrawField(con, 5, 30, 19);
  const std::string to = TypeAt(con, 5, 30);

  con.colour(1, 7);
  con.cls();
  renameNoReplace(from, to);
  WriteDirectoryListing(con);
  con.newline();
  con.println(std::string("   Файл "_cp) + from + std::string(" тепеpь называется "_cp) + to);
  con.newline();
  con.print("   Для пpодолжения нажмите любую клавишу"_cp);
  PlayJingle(m);
  con.waitAnyKey();
  con.goTo(routes.mainScreen);
}

void DeleteFileDialog(Machine& m, const FileServiceRoutes& routes) {
  Console& con = m.console();
  con.colour(1, 7);
  con.cls();
  DrawQuestionBox(con, "║       ВЫ ХОТИТЕ УДAЛИТЬ ФАЙЛ ? (Y/N)    ║"_cp);
  if (!AskYesNo(con, EitherCaseAnswers(false))) con.goTo(routes.mainScreen);

  con.colour(1, 7);
  con.cls();
  DrawScreenFrame(con, 22);
  con.write(4, 7, "Введите имя удаляемого файла:  "_cp);
  DrawField(con, 4, 38, 19);
  const std::string name = TypeAt(con, 4, 38);

  con.colour(12, 7);
  deleteMatching(name);
  con.newline();
  con.beep();
  // The word slides one column to the right per step.
  for (int col = 9; col <= 11; ++col) con.write(6, col, "* Erase *");
  con.newline();
  con.newline();
  con.write(9, 6, "Файл удален! Пpодолжать удаление?"_cp);
  Put(con, 9, 40, 0, 3, "(N/Y)");
  if (AskYesNo(con, LowerCaseAnswers())) con.goTo([&m, routes] { DeleteFileDialog(m, routes); });
  con.goTo(routes.mainScreen);
}

}  // namespace lum::shell
