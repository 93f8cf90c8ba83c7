// The FILE services of the main menu but the creation of data files: the
// directory listing, the check of a data file on the screen or the printer,
// move, rename and delete.
#include "file_service.h"

#include "common/fields.h"
#include "common/key_choices.h"
#include "common/matrix.h"
#include "common/print.h"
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

// A yes/no box of the file services: "y" goes on, "n" goes to the main
// screen; every other key is ignored.
void AskLowerYesNo(Console& con, const FileServiceRoutes& routes) {
  // A "no" answer leaves through goTo, which does not come back, so a caller's next line runs only
  // after a "yes".
  if (!AskYesNo(con, LowerCaseAnswers())) con.goTo(routes.mainScreen);
}

// The rename and delete question: white on blue, its box on rows 11 to 13.
bool AskFileQuestion(Console& con, std::string_view question, const YesNoKeys& keys) {
  // Each question passed in is padded to exactly 41 characters, the inner width of the box, so
  // that it fills the whole row between the sides. Keep that length when a text changes. The key
  // set is a parameter because rename takes lower case only, while delete passes the set for
  // either case.
  return AskQuestion(con, {.colour = Role::Panel,
                           .box = QuestionBox{.top = 11, .left = 21, .inner = 41, .doubleLines = true},
                           .lines = {question},
                           .after = Role::Panel,
                           .keys = keys});
}

// Reads the values one by one as it shows them, so nothing is checked before the listing starts.
// It runs as a key target and never returns: its way out is the goTo at the end.
[[noreturn]] void ShowDataFileOnScreen(Machine& m, const FileServiceRoutes& routes, const std::string& name,
                                       int samples, int traits) {
  Console& con = m.console();
  con.cls();
  UseColour(con, Role::Window);
  con.writeLine(1, 29, std::string(" М A С С И В : "_cp) + name);
  UseColour(con, Role::Dialog);
  MatrixFileReader file(name);
  // Made after the file is opened: a missing file is reported before counts
  // no table can have.
  SampleTraitMatrix table(samples, traits);
  // Counts samples, not screen lines; a sample with many traits may take several lines of the
  // page.
  int onPage = 0;
  for (int i = 1; i <= samples; ++i) {
    con.print("   Выбоpка"_cp);
    printPlainInteger(con, i);
    con.println(":");
    for (int j = 1; j <= traits; ++j) {
      // The file is read sample by sample: with 2 samples of 3 traits, values 1 to 3 fill row 1
      // and values 4 to 6 fill row 2. Trait and sample counts entered the wrong way round would
      // therefore regroup the values.
      table(i, j) = file.next();
      con.print(" ");
      printPlain(con, table(i, j));
    }
    con.newline();
    // With 50 samples the listing stops after samples 22 and 44, and the closing box then waits
    // once more after the last 6.
    if (++onPage == kSamplesPerPage) {
      con.waitAnyKey();
      onPage = 0;
    }
  }
  // Closed before the wait for a key, so the data file is not held open while the box stands on
  // the screen.
  file.close();
  WriteContinueBox(con);
  con.waitAnyKey();
  con.goTo(routes.mainScreen);
}

// The printer counterpart of ShowDataFileOnScreen, with the same reading order but no pauses,
// since paper does not scroll away.
[[noreturn]] void PrintDataFile(Machine& m, const FileServiceRoutes& routes, const std::string& name,
                                int samples, int traits) {
  Console& con = m.console();
  con.cls();
  // The printer is waited for before the data file is opened; the second clearing removes whatever
  // that wait left on the screen.
  WaitForPrinter(con);
  con.cls();
  con.writeLine(1, 1, " Подождите немного! "_cp);
  MatrixFileReader file(name);
  SampleTraitMatrix table(samples, traits);
  // The job is made only after the file is open and the table exists, so a missing file is
  // reported before any printing begins.
  PrintJob job(m.printer());
  LineSink& p = job.printer();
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
  // The job is finished before the box is drawn, so the invitation to press a key appears only
  // when the listing has been handed over in full.
  job.finish();
  con.cls();
  WriteContinueBox(con);
  con.waitAnyKey();
  con.goTo(routes.mainScreen);
}

}  // namespace

void ListDirectory(Machine& m, const FileServiceRoutes& routes) {
  Console& con = m.console();
  UseColour(con, Role::Window);
  con.cls();
  WriteDirectoryListing(con);
  con.newline();
  con.print("               Для пpодолжения нажмите любую клавишу"_cp);
  con.waitAnyKey();
  con.goTo(routes.mainScreen);
}

// Works in two stages: three prompts collect the name and the counts, then a second screen offers
// F5 for the screen, F6 for the printer, F7 for the farewell and Esc for the main screen. The file
// is not opened here; a wrong name shows up only after F5 or F6.
void CheckDataFileDialog(Machine& m, const FileServiceRoutes& routes) {
  Console& con = m.console();
  UseColour(con, Role::Window);
  con.cls();
  DrawScreenFrame(con);
  const std::string name = AskText(con, {.row = 3,
                                         .prompt = "Введите имя файла: "_cp,
                                         .promptRole = Role::Window,
                                         .fieldCol = 23,
                                         .width = 15});
  const int samples = AskCount(con, {.row = 5,
                                     .prompt = "Введите число выбоpок:   "_cp,
                                     .promptRole = Role::Window,
                                     .fieldCol = 29,
                                     .width = 3,
                                     .typeCol = 30,
                                     .check = NotNegative()});
  const int traits = AskCount(con, {.row = 7,
                                    .prompt = "Введите число пpизнаков: "_cp,
                                    .promptRole = Role::Window,
                                    .fieldCol = 29,
                                    .width = 3,
                                    .typeCol = 30,
                                    .check = NotNegative()});

  UseColour(con, Role::Window);
  con.cls();
  DrawScreenFrame(con);
  // The box's shadow under it is the Esc line.
  DrawShadowBox(con, {.top = 3, .left = 19, .inner = 39, .height = 1, .box = Role::TextBox});
  Put(con, 5, 60, Role::Dos, " ");
  Put(con, 6, 21, Role::Dos, "    [Esc] - Возвpат в меню              "_cp);
  Put(con, 3, 30, Role::TextBox, "* П Р О В Е Р К A *"_cp);
  con.write(4, 20, "Файл называется:  "_cp);
  // The name follows the label at the place where the write left the cursor. The label has 18
  // characters from column 20, so the name starts at column 38; a changed label moves it along.
  Put(con, con.screen().row(), con.screen().column(), Role::Window, name);

  DrawKeyBar(con, {.items = ScreenPrinterExitKeyItems(), .markCol = kExitMarkCol});
  Put(con, 23, 3, Role::Dialog, "              Ваpианты вывода инфоpмации :"_cp);

  // The main screen armed these keys for its help and menus. They are not choices of this dialog,
  // so they must not jump away from it.
  con.disable(Slot::F1);
  con.disable(Slot::F2);
  con.disable(Slot::F3);
  con.arm(Slot::F7, routes.farewell);
  con.arm(Slot::F5,
          [&m, routes, name, samples, traits] { ShowDataFileOnScreen(m, routes, name, samples, traits); });
  // The name, the counts and the routes are captured by value, because the target runs after this
  // function's local variables may be gone. Only the machine is held by reference, and it has to
  // outlive the armed keys.
  con.arm(Slot::F6, [&m, routes, name, samples, traits] { PrintDataFile(m, routes, name, samples, traits); });
  // Only Esc is listed as a choice; F5, F6 and F7 act through the slots armed above while this
  // call waits.
  ReadKeyChoices(con, {{{kEscKey}, routes.mainScreen}});
}

void MoveFileDialog(Machine& m, const FileServiceRoutes& routes) {
  Console& con = m.console();
  UseColour(con, Role::Window);
  con.cls();
  DrawShadowBox(con, {.top = 3, .left = 19, .inner = 39, .height = 1, .box = Role::TextBox});
  Put(con, 4, 25, Role::Question, "    ПЕРЕДВИНУТЬ ФAЙЛ?(Y/N)    "_cp);
  // Comes before any file name is asked for, so a "no" costs the user nothing.
  AskLowerYesNo(con, routes);

  UseColour(con, Role::Window);
  con.cls();
  DrawScreenFrame(con);
  const PromptField nameField{.row = 4,
                              .prompt = "Введите имя файла: "_cp,
                              .promptRole = Role::Window,
                              .fieldCol = 23,
                              .width = 18,
                              .typeCol = 24};
  // Drawing the field and typing into it are separate calls here, so that the left side of the
  // frame on row 4 can be drawn again between them, before the user starts to type.
  DrawPromptField(con, nameField);
  Put(con, 4, 1, Role::Window, "║"_cp);
  const std::string name = TypeText(con, nameField);
  Put(con, 6, 4, Role::Window, "Введите путь пepeноса и в конце имя файла"_cp);
  // The target must end in the file name, as the prompt above says: the text goes to the rename as
  // it is, and no name is added to a bare directory.
  const std::string target = AskText(con, {.row = 7,
                                           .prompt = "PATH:  ",
                                           .promptRole = Role::Window,
                                           .fieldCol = 11,
                                           .width = 39,
                                           .typeCol = 13});

  UseColour(con, Role::Window);
  // The move is a rename from one path to the other. No result is tested, so the message below
  // appears whenever the call returns.
  renameNoReplace(name, target);
  con.write(19, 4, std::string("    Файл "_cp) + name + std::string(" пеpенесен в "_cp) + target);
  con.write(23, 1, "    Для пpодолжения нажмите любую клавишу"_cp);
  PlayJingle(m);
  con.waitAnyKey();
  con.goTo(routes.mainScreen);
}

void RenameFileDialog(Machine& m, const FileServiceRoutes& routes) {
  Console& con = m.console();
  UseColour(con, Role::Window);
  con.cls();
  if (!AskFileQuestion(con, "     ХОТИТЕ ИЗМЕНИТЬ ИМЯ ФAЙЛA?(Y/N)     "_cp, LowerCaseAnswers()))
    con.goTo(routes.mainScreen);

  UseColour(con, Role::Dialog);
  con.cls();
  DrawScreenFrame(con);
  const std::string from =
      AskText(con, {.row = 3, .prompt = "Введите имя исходного файла: "_cp, .fieldCol = 33, .width = 19});
  const std::string to =
      AskText(con, {.row = 5, .prompt = "Введите новое имя файла:  "_cp, .fieldCol = 30, .width = 19});

  // Takes the old name first and the new one second, and draws the listing too, which is why this
  // dialog writes no message of its own.
  RenameAndShowListing(con, from, to, {.fileLead = "   ", .keyLead = "   "});
  PlayJingle(m);
  con.waitAnyKey();
  con.goTo(routes.mainScreen);
}

void DeleteFileDialog(Machine& m, const FileServiceRoutes& routes) {
  Console& con = m.console();
  UseColour(con, Role::Window);
  con.cls();
  if (!AskFileQuestion(con, "       ВЫ ХОТИТЕ УДAЛИТЬ ФАЙЛ ? (Y/N)    "_cp, EitherCaseAnswers(false)))
    con.goTo(routes.mainScreen);

  UseColour(con, Role::Window);
  con.cls();
  DrawScreenFrame(con);
  const std::string name = AskText(con, {.row = 4,
                                         .promptCol = 7,
                                         .prompt = "Введите имя удаляемого файла:  "_cp,
                                         .promptRole = Role::Window,
                                         .fieldCol = 38,
                                         .width = 19});

  UseColour(con, Role::Warning);
  // The text goes on exactly as typed. The only question comes before the name is entered; there
  // is none between the name and the deletion.
  deleteMatching(name);
  con.newline();
  con.beep();
  // The word slides one column to the right per step.
  for (int col = 9; col <= 11; ++col) con.write(6, col, "* Erase *");
  con.newline();
  con.newline();
  // The question takes columns 6 to 38 of row 9, and its answer stands at column 40 of the same
  // row. A "yes" starts the whole dialog again, first question included; a "no" falls to the main
  // screen below.
  if (AskQuestion(con, {.colour = Role::Warning,
                        .row = 9,
                        .col = 6,
                        .lines = {"Файл удален! Пpодолжать удаление?"_cp},
                        .answerRow = 9,
                        .answerCol = 40,
                        .answer = "(N/Y)",
                        .after = Role::Field,
                        .keys = LowerCaseAnswers()}))
    con.goTo([&m, routes] { DeleteFileDialog(m, routes); });
  con.goTo(routes.mainScreen);
}

}  // namespace lum::shell
