// The four tests: their information boxes, output bars and reports on the
// printer, the screen and in a file. Each report computes its test again
// from the data in memory, trait after trait (and pair after pair), and
// ends by starting the main menu program.
//
// The report keys F4, F5 and F6 are held from the moment one of them is
// taken until the report ends: a press in the middle of a report would
// otherwise start it over from its first trait, again and again. They act
// again in the tests menu and the information boxes; F7 ends the program
// at any step.
#include <algorithm>

#include "common/fields.h"
#include "common/numfmt.h"
#include "common/print.h"
#include "common/shell_routines.h"
#include "platform/cp866.h"
#include "test_program.h"

namespace lum {

namespace {

// "Выбоpка", i, " - Выбоpка", j: the items joined as the print list has them.
void pairLine(LineSink& out, std::string_view lead, int i, std::string_view between, int j) {
  out.put(lead);
  printPlainInteger(out, i);
  out.put(between);
  printPlainInteger(out, j);
  out.endLine();
}

// Used for the chi-square on the screen and for Fisher's t and F. Those two are printed one
// straight after the other, so the blanks inside the picture are what keeps them apart.
constexpr std::string_view kFourDecimals = " ###.####   ";

}  // namespace

// --- The start of a test and its output bar.

bool TestProgram::askToRun(std::initializer_list<std::string_view> box, Role after, bool enterIsYes) {
  UseColour(con_, Role::Panel);
  int row = 2;
  // The box grows down from row 2 and the question box starts at row 15, so a box may have at most
  // 13 lines; the longest here has 11 and ends at row 12.
  for (std::string_view text : box) con_.write(row++, 18, text);
  // The menu item that led here armed the cursor keys with its neighbours; left on, they could
  // lead from the question to another menu item.
  con_.disable(Slot::Up);
  con_.disable(Slot::Down);
  // Esc counts as a no. Enter is a yes just where the caller asks for it, which the multiple
  // G-test does and the other three do not.
  YesNoKeys keys{{CharKey('y')}, {CharKey('n'), kEscKey}, {}};
  if (enterIsYes) keys.yes.push_back(kEnterKey);
  return AskQuestion(con_, {.colour = Role::Panel,
                            .box = QuestionBox{.top = 15, .left = 33, .inner = 16, .doubleLines = true},
                            .lines = {"Пpодолжить?(Y/N)"_cp},
                            .after = after,
                            .keys = keys});
}

// Each output target calls this first, before its dialog or report begins, so that no question or
// wait in between can be left by a report key.
void TestProgram::holdReportKeys() {
  for (Slot s : {Slot::F4, Slot::F5, Slot::F6}) con_.disable(s);
}

void TestProgram::releaseReportKeys() {
  // Without an output bar since the last reset there is nothing armed to let go. The flag stays
  // set after that, so calling this repeatedly is harmless.
  if (!reportKeys_) return;
  for (Slot s : {Slot::F4, Slot::F5, Slot::F6}) con_.enable(s);
}

namespace {

// The tests and their writers: F4 the file report (after the report-file
// dialog has opened the file and written its head), F5 the screen report,
// F6 the printed report.
struct TestWriters {
  // The three pointers are one row of the table below. The methods do not return, which their
  // pointer types no longer show, so nothing placed after a call through them would run.
  TestProgram::Test test;
  void (TestProgram::*file)(ReportFile&);
  void (TestProgram::*screen)();
  void (TestProgram::*printer)();
};

// Each value of Test needs its row: chooseOutputTarget uses the result of its search without
// testing for the end of the table.
constexpr TestWriters kTestWriters[] = {
    {TestProgram::Test::MultipleG, &TestProgram::WriteMultipleGHeader, &TestProgram::SelectMultipleGScreen,
     &TestProgram::PrintMultipleGHeader},
    {TestProgram::Test::ChiSquare, &TestProgram::WriteChiSquareTrait, &TestProgram::ShowChiSquareReport,
     &TestProgram::PrintChiSquareReport},
    {TestProgram::Test::PairG, &TestProgram::WritePairGHeader, &TestProgram::ShowPairGReport,
     &TestProgram::PrintPairGHeader},
    {TestProgram::Test::Fisher, &TestProgram::WriteFisherHeader, &TestProgram::ShowFisherReport,
     &TestProgram::PrintFisherHeader},
};

}  // namespace

void TestProgram::chooseOutputTarget(Test test) {
  const TestWriters& w = *std::ranges::find(kTestWriters, test, &TestWriters::test);
  OutputTargets targets;
  // The member pointers are copied into the callbacks, so these do not depend on the local
  // reference `w`.
  targets.file = [this, write = w.file] {
    holdReportKeys();
    // The file belongs to this callback and lives while the writer works on it. As the writer does
    // not return, it has to close the file itself before it leaves for the main menu.
    ReportFile file;
    askOutputFile(file);
    (this->*write)(file);
  };
  targets.screen = [this, show = w.screen] {
    holdReportKeys();
    (this->*show)();
  };
  targets.printer = [this, print = w.printer] {
    holdReportKeys();
    (this->*print)();
  };
  targets.exit = [this] { ExitToDos(); };
  targets.escape = [this] { ShowBlockMenu(); };
  targets.beeps = {kEnterKey};
  // Set before the bar is shown, because the last call does not come back and the way to the menu
  // relies on the flag.
  reportKeys_ = true;
  OutputBarForm bar;
  bar.label = "   Ваpианты вывода инфоpмации :"_cp;
  bar.clearRow23 = false;
  bar.versionTexts = false;
  bar.clearScreen = true;
  lum::ChooseOutputTarget(m_, bar, targets);
}

// Returns just on a yes, with the file open and its head written. A no leaves through
// ShowBlockMenu, so the caller needs no result to test.
void TestProgram::askOutputFile(ReportFile& file) {
  OutputFileForm form;
  form.boxRow = 11;
  form.nameRow = 14;
  form.head = HeadForm::ZonedBanner;
  form.no = [this] { ShowBlockMenu(); };
  lum::AskOutputFile(m_, file, form);
}

// --- Screen reports: pauses and key waits.

// The pause of a screen report: after `limit` rows the pause line, a key,
// a cleared screen and the continuation line (with an empty line).
ReportPager TestProgram::pager(int limit, std::string_view pause, std::string_view continuation,
                               bool emptyLine) {
  // The texts are held as views, not copies: callers have to pass literals or other text that
  // outlives the pager. The callback also uses con_ through `this`.
  return ReportPager(con_, limit, PagePause{pause, Role::Dialog, [this, continuation, emptyLine] {
                                              con_.println(continuation);
                                              if (emptyLine) con_.newline();
                                            }});
}

// The prompt has its own colour, but Dialog is set again before the wait: the report loops clear
// the screen for their next table without choosing a colour first.
void TestProgram::waitForKey(Role role, std::string_view text) {
  UseColour(con_, role);
  con_.println(text);
  UseColour(con_, Role::Dialog);
  con_.waitAnyKey();
}

// --- The multiple G-test.

void TestProgram::RunMultipleGTest() {
  UseColour(con_, Role::Dialog);
  con_.cls();
  if (!askToRun({"╔════════════════════════════════════════════╗"_cp,
                 "║       МНОЖЕСТВЕННОЕ СРAВНЕНИЕ ВЫБОРОК      ║"_cp,
                 "║         КРИТЕРИЙ СОГЛAСИЯ - G (ДЖИ)        ║"_cp,
                 "║                                            ║"_cp,
                 "║G pаспpеделен пpиблизительно как хи-квадpат ║"_cp,
                 "║  пpогpамма позволяет pассчитать оценки :   ║"_cp,
                 "║    cогласия для каждой выбоpки (Gs);       ║"_cp,
                 "║   кpитеpий неодноpодности (Gh) выбоpок;    ║"_cp,
                 "║кpитеpий согласия объединенных выбоpок (Gp);║"_cp,
                 "║       oбщий кpитеpий согласия (Gt)         ║"_cp,
                 "╚════════════════════════════════════════════╝"_cp},
                Role::Window, true))
    ShowBlockMenu();
  con_.cls();
  // The computation writes its logarithm terms into these tables, so they need the sizes of the
  // present data before a report is chosen. Each confirmed start makes them anew.
  work_ = criteria::makeMultipleGWork(data_);
  con_.cls();
  chooseOutputTarget(Test::MultipleG);
}

void TestProgram::AskExpectedRatio(OutputTarget target) {
  UseColour(con_, Role::Dialog);
  int row = 4;
  for (std::string_view text : {"╔═══════════════════════════════════════════════════╗"_cp,
                                "║ Введите теоpетическое соотношение P и Q           ║"_cp,
                                "║ Классическое 3:1, напpимеp, вводится как 0.75,0.25║"_cp,
                                "║ Нулевая гипотеза пpедполагает ввод: 0.50,0.50 [<┘]║"_cp,
                                "║ Пpи вводе не забудьте pазделить числа запятой (,)!║"_cp,
                                "║                                                   ║"_cp,
                                "╚═══════════════════════════════════════════════════╝"_cp})
    con_.write(row++, 18, text);
  // The field is drawn over the box line just written: 13 blanks cover columns 24 to 36, and
  // typing starts at column 25.
  Put(con_, 9, 24, Role::Field, blanks(13));
  Put(con_, 9, 20, Role::Window, "P,Q :");
  UseColour(con_, Role::Field);
  con_.locate(9, 25);
  // An empty line is P = Q = 0, whose logarithm ends the program below.
  const std::vector<float> pq = inputReals(con_, 2, EmptyLine::IsZero);
  // Wipes what the entry may have left below the cursor: the next row, and the one after it if the
  // screen still has one. With the cursor on row 10 these are rows 11 and 12.
  const int next = con_.screen().row() + 1;
  con_.write(next, 1, blanks(30));
  if (next < kRows) con_.write(next + 1, 1, blanks(31));
  // Shows the two numbers as they were understood, over the typed text, so that the user sees what
  // the test will use.
  con_.write(9, 30, plainNumber(pq[0]) + "," + plainNumber(pq[1]));
  UseColour(con_, Role::Dialog);
  // The pair is not scaled to add to 1. For a ratio of 3:1 the user has to type 0.75,0.25: with
  // 3,1 the formula would take ln 3 = 1.0986 in place of ln 0.75 = -0.2877.
  ratio_ = criteria::makeExpectedRatio(pq[0], pq[1]);
  // The file report clears the screen itself straight after this call, so the notice is left out
  // there. For the printer it stays up while the report is computed.
  if (target != OutputTarget::File) {
    con_.cls();
    Put(con_, 11, 28, Role::ComputingNotice, " Подождите пожалуйста! "_cp);
    UseColour(con_, Role::Dialog);
  }
}

// Kept apart from the report's body because the file and printer versions write the title first
// and ask for the ratio after it.
void TestProgram::WriteMultipleGTitle(LineSink& out) {
  printLine(out, "                  МНОЖЕСТВЕННЫЙ (REPLICATED) G-КРИТЕРИЙ"_cp);
  printLine(out, "                       СОГЛAСИЯ ДЛЯ ВСЕХ ПРИЗНAКОВ"_cp);
  out.endLine();
}

namespace {

// A sample's row: the sample, its Gs and its degree of freedom.
void multipleGSampleRow(LineSink& out, int indent, int sample, float gs) {
  // `indent` sets the first column, 13 on paper and 7 on the screen; the console, the printer and
  // the file all take the row as a LineSink.
  printBlanks(out, indent);
  printPlainInteger(out, sample);
  nextZone(out);
  printPlain(out, gs);
  nextZone(out);
  printLine(out, "d.f. = 1");
}

// The three G lines of a trait.
void PrintMultipleGSummary(LineSink& out, int indent, const criteria::MultipleGTrait& g, int samples) {
  // The lines belong together: the pooled G is the total less the heterogeneity, and their degrees
  // of freedom add up the same way. With 4 samples they are 3 and 1, and 4 for the total.
  printBlanks(out, indent);
  out.put("G-КРИТЕРИЙ НЕОДНОРОДНОСТИ       = "_cp);
  printPlain(out, g.heterogeneity);
  out.put("  d.f. =");
  printPlainInteger(out, samples - 1);
  out.endLine();
  printBlanks(out, indent);
  out.put("G-КРИТЕРИЙ ОБЪЕДИНЕННЫХ ВЫБОРОК = "_cp);
  printPlain(out, g.pooled);
  printLine(out, "  d.f. = 1");
  printBlanks(out, indent);
  out.put("G-КРИТЕРИЙ ОБЩИЙ                = "_cp);
  printPlain(out, g.total);
  out.put("  d.f. =");
  printPlainInteger(out, samples);
  out.endLine();
}

}  // namespace

void TestProgram::WriteMultipleGReport(LineSink& out) {
  for (int t = 1; t <= data_.traits; ++t) {
    // The paper reports take one step per trait; the screen reports, which stop for a key after
    // each table, do without it.
    con_.step();
    // Worked case: two samples of 10 with k = 3 and 5, and P = Q = 0.5. The Gs are 1.646 and 0, so
    // Gt = 1.646; Gh comes to 0.840 and the pooled G to 1.646 - 0.840, about 0.805. The call also
    // replaces zero counts in data_ and overwrites column t of work_.
    const criteria::MultipleGTrait g = criteria::computeMultipleGTrait(data_, work_, ratio_, t);
    out.endLine();
    out.put("                      Пpизнак"_cp);
    printPlainInteger(out, t);
    out.endLine();
    printLine(out, "             --------------------------------------------");
    out.put("             Выбоpка"_cp);
    nextZone(out);
    printLine(out, "    Gs");
    // The Gs are counted from 1 like the samples: for 3 samples the vector has 4 elements and its
    // element 0 is not printed.
    for (int s = 1; s <= data_.samples; ++s)
      multipleGSampleRow(out, 13, s, g.gs[static_cast<std::size_t>(s)]);
    printLine(out, "             --------------------------------------------");
    PrintMultipleGSummary(out, 13, g, data_.samples);
  }
}

// The order matters: the title goes under the head the dialog wrote, the ratio must be set before
// the body computes, and the file is closed before the main menu call, which does not return.
void TestProgram::WriteMultipleGHeader(ReportFile& file) {
  WriteMultipleGTitle(file);
  AskExpectedRatio(OutputTarget::File);
  con_.cls();
  WriteMultipleGReport(file);
  file.close();
  con_.cls();
  ReturnToMainMenu();
}

void TestProgram::PrintMultipleGHeader() {
  WaitForPrinter(con_);
  PrintJob job(m_.printer());
  Printer& printer = job.printer();
  WriteMultipleGTitle(printer);
  // Asked after the title has gone to the job but before the body, whose first computation already
  // needs ratio_.
  AskExpectedRatio(OutputTarget::Printer);
  WriteMultipleGReport(printer);
  job.finish();
  ReturnToMainMenu();
}

// ShowMultipleGReport does not ask for the ratio itself; entered without this step it would use
// whatever ratio_ holds.
void TestProgram::SelectMultipleGScreen() {
  AskExpectedRatio(OutputTarget::Screen);
  ShowMultipleGReport();
}

void TestProgram::ShowMultipleGReport() {
  ReportPager page =
      pager(18, "                     < M O R E >", "                       П p о д о л ж е н и е"_cp, true);
  UseColour(con_, Role::Dialog);
  con_.cls();
  for (int t = 1; t <= data_.traits; ++t) {
    const criteria::MultipleGTrait g = criteria::computeMultipleGTrait(data_, work_, ratio_, t);
    con_.cls();
    con_.newline();
    con_.print("       МНОЖЕСТВЕННЫЙ G-КРИТЕРИЙ ДЛЯ "_cp);
    printPlainInteger(con_, t);
    con_.println(" ПРИЗНAKA"_cp);
    con_.println("       ---------------------------------------------");
    con_.print("     ВЫБОРКA"_cp);
    nextZone(con_);
    con_.println("       Gs");
    // Reset after the heading, so the 18 rows of a page are sample rows alone and each trait
    // starts a new count. With 20 samples the pause comes after the 18th, and 2 rows follow on the
    // next page.
    page.reset();
    for (int s = 1; s <= data_.samples; ++s) {
      multipleGSampleRow(con_, 7, s, g.gs[static_cast<std::size_t>(s)]);
      page.lineWritten();
    }
    con_.println("       --------------------------------------------");
    PrintMultipleGSummary(con_, 7, g, data_.samples);
    con_.newline();
    waitForKey(Role::ReportPrompt, "         Нажмите любую клавишу"_cp);
  }
  ReturnToMainMenu();
}

// --- The chi-square test.

void TestProgram::RunChiSquareTest() {
  UseColour(con_, Role::Dialog);
  con_.cls();
  if (!askToRun({"╔════════════════════════════════════════════╗"_cp,
                 "║        МНОЖЕСТВЕННОЕ СРABHEHИЕ ВЫБОРОК     ║"_cp,
                 "║              КРИТЕРИЙ ХИ-КВAДРAТ           ║"_cp,
                 "║                                            ║"_cp,
                 "╚════════════════════════════════════════════╝"_cp},
                Role::Dialog, false))
    ShowBlockMenu();
  UseColour(con_, Role::Dialog);
  con_.cls();
  // F1 gets the help page as its target but stays off.
  con_.setTarget(Slot::F1, [this] { ShowHelpText(); });
  chooseOutputTarget(Test::ChiSquare);
}

// The body for both the printer and the file. In contrast to the screen report it prints the
// values plain, and the degrees of freedom once at the end.
void TestProgram::WriteChiSquareLines(LineSink& out) {
  printLine(out, "             МНОЖЕСТВЕННЫЙ (REPLICATED) КРИТЕРИЙ ХИ-КВAДРAТ"_cp);
  printLine(out, "             ----------------------------------------------");
  out.put("                    Пpизнак"_cp);
  nextZone(out);
  printLine(out, " Хи-квадpат"_cp);
  // Has to have the present sizes before the loop, as the computation stores p = k/n of each
  // sample in column t and reads it back for the squares.
  proportions_ = SampleTraitMatrix(data_.samples, data_.traits);
  for (int t = 1; t <= data_.traits; ++t) {
    con_.step();
    // Worked case: two samples of 10 with k = 3 and 5 have p = 0.3 and 0.5, pooled 0.4. The
    // weighted squares add to 0.2, and 0.2 / (0.4 · 0.6) gives a chi-square of 0.833 with 1 degree
    // of freedom.
    const criteria::ChiSquareTrait c = criteria::computeChiSquareTrait(data_, proportions_, t);
    printBlanks(out, 19);
    printPlainInteger(out, t);
    printBlanks(out, 7);
    printPlain(out, c.chiSquare);
    out.endLine();
  }
  printLine(out, "      ----------------------------------------------");
  // NS − 1, the samples of every trait less one; also without a trait.
  out.put("            Число степеней свободы  = "_cp);
  printPlainInteger(out, data_.samples - 1);
  out.endLine();
}

void TestProgram::PrintChiSquareReport() {
  WaitForPrinter(con_);
  PrintJob job(m_.printer());
  Printer& printer = job.printer();
  WriteChiSquareLines(printer);
  job.finish();
  ReturnToMainMenu();
}

void TestProgram::WriteChiSquareTrait(ReportFile& file) {
  WriteChiSquareLines(file);
  // Closed here, so that the report is whole on disk before the main menu
  // program starts and a failed write is told.
  file.close();
  con_.cls();
  ReturnToMainMenu();
}

void TestProgram::ShowChiSquareReport() {
  ReportPager page = pager(19, "                < M O R E >", "              П p о д о л ж е н и е"_cp, true);
  UseColour(con_, Role::Dialog);
  con_.cls();
  proportions_ = SampleTraitMatrix(data_.samples, data_.traits);
  // One count runs through the whole table, since each trait takes a single row here. The heading
  // lines that follow are not reported to the pager and do not count towards its 19 rows.
  page.reset();
  con_.println("         МНОЖЕСТВЕННЫЙ (REPLICATED) КРИТЕРИЙ ХИ-КВAДРAТ"_cp);
  con_.println("         ----------------------------------------------");
  con_.print("                ПРИЗНAК"_cp);
  nextZone(con_);
  con_.println("ХИ-КВAДРAТ"_cp);
  for (int t = 1; t <= data_.traits; ++t) {
    const criteria::ChiSquareTrait c = criteria::computeChiSquareTrait(data_, proportions_, t);
    printBlanks(con_, 15);
    printPlainInteger(con_, t);
    nextZone(con_);
    printPicture(con_, kFourDecimals, c.chiSquare);
    con_.print("d.f. =");
    // The computation counted the samples it went through, so 4 samples print 3, the same figure
    // the paper report takes from data_.
    printPlainInteger(con_, c.samples - 1);
    con_.newline();
    page.lineWritten();
  }
  con_.println("         ----------------------------------------------");
  waitForKey(Role::ReportPrompt, "               Нажмите любую клавишу"_cp);
  ReturnToMainMenu();
}

// --- The pairwise G-test.

void TestProgram::RunPairGTest() {
  con_.cls();
  if (!askToRun({"╔════════════════════════════════════════════╗"_cp,
                 "║        КРИТЕРИЙ НЕЗAВИСИМОСТИ G (ДЖИ)      ║"_cp,
                 "║         (ПОПAРНОЕ CPABHEHИЕ ВЫБОРОК)       ║"_cp,
                 "║                                            ║"_cp,
                 "║ G pаспpеделен пpиблизительно как хи-квадpат║"_cp,
                 "║  Пpогpамма позволяет pассчитать кpитеpий   ║"_cp,
                 "║            независимости (Gi)              ║"_cp,
                 "╚════════════════════════════════════════════╝"_cp},
                Role::Window, false))
    ShowBlockMenu();
  con_.cls();
  chooseOutputTarget(Test::PairG);
}

// Each pair opens with a rule, and one more closes the last table. Without a pair the report is
// just the title, the rule and the closing line.
void TestProgram::WritePairGLines(LineSink& out, Paper paper) {
  const std::string_view rule = "               ----------------------------------------";
  // The file has the G values in a picture, the printer plain.
  auto value = [&out, paper](float g) {
    if (paper == Paper::File)
      printPicture(out, "####.###", g);
    else
      printPlain(out, g);
  };
  printLine(out, "                           ПAРНЫЙ G-КРИТЕРИЙ"_cp);
  for (const auto& [i, j] : pairOrder(data_.samples)) {
    printLine(out, rule);
    pairLine(out, "               Выбоpка"_cp, i, " - Выбоpка"_cp, j);
    out.put("               Пpизнак"_cp);
    nextZone(out);
    printLine(out, "G-кpитеpий"_cp);
    // Starts at 0 for each pair. The sum is kept in double and rounded to single precision once,
    // when it is printed, so the rounding does not pile up from trait to trait.
    double sum = 0;
    for (int t = 1; t <= data_.traits; ++t) {
      con_.step();
      // Worked case: samples of 10 with k = 3 and 5 give G = 0.840, shown in the file with three
      // decimals. A zero k or d is replaced in data_ itself on the way.
      const float g = criteria::pairG(data_, i, j, t);
      sum += g;
      printBlanks(out, 15);
      printPlainInteger(out, t);
      nextZone(out);
      value(g);
      out.endLine();
    }
    out.put("                Суммаpный G = "_cp);
    value(static_cast<float>(sum));
    out.endLine();
  }
  printLine(out, rule);
  // Holds for the G of a single trait: a 2 by 2 table has (2 - 1) · (2 - 1) = 1, whatever the
  // sizes of the samples.
  printLine(out, "               Число степеней свободы для всех паp = 1"_cp);
}

void TestProgram::PrintPairGHeader() {
  con_.cls();
  WaitForPrinter(con_);
  PrintJob job(m_.printer());
  Printer& printer = job.printer();
  WritePairGLines(printer, Paper::Printer);
  job.finish();
  ReturnToMainMenu();
}

void TestProgram::WritePairGHeader(ReportFile& file) {
  WritePairGLines(file, Paper::File);
  file.close();
  lum::ReturnToMainMenu(m_, 2);
}

void TestProgram::ShowPairGReport() {
  ReportPager page =
      pager(19, "                   < M O R E >", "                 П p о д о л ж е н и е"_cp, true);
  UseColour(con_, Role::Dialog);
  con_.cls();
  for (const auto& [i, j] : pairOrder(data_.samples)) {
    // Each pair gets a screen of its own; the key wait at the end of the loop is what keeps a
    // finished table in view until the user has read it.
    con_.cls();
    con_.newline();
    con_.println("                     ПОПAРНЫЙ РAСЧЕТ G-КРИТЕРИЯ"_cp);
    con_.println("             ----------------------------------------");
    pairLine(con_, "                    Выбоpка"_cp, i, " - Выбоpка"_cp, j);
    con_.print("                    ПРИЗНAК"_cp);
    nextZone(con_);
    con_.println("  G-КРИТЕРИЙ"_cp);
    // Counts trait rows alone: the heading is already out, and the rows of the pair before must
    // not shorten this pair's first page.
    page.reset();
    double sum = 0;
    for (int t = 1; t <= data_.traits; ++t) {
      const float g = criteria::pairG(data_, i, j, t);
      sum += g;
      printBlanks(con_, 23);
      printPlainInteger(con_, t);
      nextZone(con_);
      printPicture(con_, "  ###.####   ", g);
      con_.newline();
      page.lineWritten();
    }
    con_.println("              Число степеней свободы = 1"_cp);
    con_.print("              Cуммаpный G =     "_cp);
    printPlain(con_, static_cast<float>(sum));
    con_.newline();
    con_.println("            ---------------------------------------");
    waitForKey(Role::ReportPrompt, "                  Нажмите любую клавишу"_cp);
  }
  ReturnToMainMenu();
}

// --- Fisher's criterion.

void TestProgram::RunFisherTest() {
  UseColour(con_, Role::Dialog);
  con_.cls();
  if (!askToRun({"╔═════════════════════════════════════════════╗"_cp,
                 "║            ФИ-КРИТЕРИЙ ФИШЕРA ДЛЯ           ║"_cp,
                 "║          ПОПAРНОГО СРAВНЕНИЯ ВЫБОРОК        ║"_cp,
                 "║  по частотам фенов неметpических пpизнаков  ║"_cp,
                 "║(c попpавкой Йетса и угловым пpеобpазованием)║"_cp,
                 "╚═════════════════════════════════════════════╝"_cp},
                Role::Dialog, false))
    ShowBlockMenu();
  UseColour(con_, Role::Dialog);
  con_.cls();
  chooseOutputTarget(Test::Fisher);
}

namespace {

// `gap` sets K2 under its heading, 3 blanks on paper and 4 on the screen. K1 is not printed in the
// row, as it is 1 throughout and the closing line of the report says so.
void PrintFisherRow(LineSink& out, int indent, int trait, const criteria::FisherTrait& f, int gap) {
  printBlanks(out, indent);
  printPlainInteger(out, trait);
  nextZone(out);
  printPicture(out, kFourDecimals, f.criterion.t);
  printPicture(out, kFourDecimals, f.criterion.f);
  printBlanks(out, gap);
  printPlain(out, f.criterion.k2);
  out.endLine();
}

}  // namespace

// The body for both the printer and the file. Fisher's computation takes the tables as const, so a
// count of 0 stays 0 here and is not replaced as in the G-tests.
void TestProgram::WriteFisherLines(LineSink& out) {
  const std::string_view rule = "            ----------------------------------------------";
  printLine(out, "                          КРИТЕРИЙ ФИШЕРA (ФИ)"_cp);
  for (const auto& [i, j] : pairOrder(data_.samples)) {
    printLine(out, rule);
    pairLine(out, "            Выбоpка"_cp, i, " - Выбоpка "_cp, j);
    out.put("            ПРИЗНAК"_cp);
    nextZone(out);
    out.put("t-КРИТЕРИЙ"_cp);
    nextZone(out);
    out.put("F-КРИТЕРИЙ"_cp);
    nextZone(out);
    printLine(out, "K2( d.f.)");
    out.endLine();
    for (int t = 1; t <= data_.traits; ++t) {
      con_.step();
      // Worked case: two samples of 10 with k = 3 and 5 are 30 % and 50 %. The correction of 1/(2
      // · 10) = 0.05 draws them together to 30.05 and 49.95 before the angles are taken, and K2 is
      // 10 + 10 - 2 = 18.
      PrintFisherRow(out, 12, t, criteria::computeFisherTrait(data_, i, j, t), 3);
    }
  }
  printLine(out, rule);
  printLine(out, "   Число степ. свободы для t-кpит. K2, а для F-кpит. K1 = 1 и К2."_cp);
}

void TestProgram::PrintFisherHeader() {
  WaitForPrinter(con_);
  PrintJob job(m_.printer());
  Printer& printer = job.printer();
  WriteFisherLines(printer);
  // Finished before the main menu call, which does not return and so would leave the job open
  // behind it.
  job.finish();
  ReturnToMainMenu();
}

void TestProgram::WriteFisherHeader(ReportFile& file) {
  WriteFisherLines(file);
  file.close();
  con_.cls();
  ReturnToMainMenu();
}

void TestProgram::ShowFisherReport() {
  // A page may have 20 rows because no empty line follows the continuation line: 1 + 20 makes 21
  // screen rows, as many as the 2 + 19 of the pairwise G report.
  ReportPager page =
      pager(20, "                   < M O R E >", "              П p о д о л ж е н и е"_cp, false);
  const std::string_view rule = "      --------------------------------------------------------------";
  UseColour(con_, Role::Dialog);
  con_.cls();
  for (const auto& [i, j] : pairOrder(data_.samples)) {
    con_.cls();
    con_.newline();
    con_.println("                      КРИТЕРИЙ ФИШЕРA (ФИ)"_cp);
    con_.println(rule);
    pairLine(con_, "                ВЫБОРКA"_cp, i, " - ВЫБОРКA "_cp, j);
    con_.print("         ПРИЗНAK"_cp);
    nextZone(con_);
    con_.print("t-КРИТЕРИЙ"_cp);
    nextZone(con_);
    con_.print("F-КРИТЕРИЙ"_cp);
    nextZone(con_);
    con_.println("K2(d.f.)");
    con_.newline();
    // Placed after the empty line under the heading, so that the 20 rows are trait rows alone and
    // begin anew with each pair.
    page.reset();
    for (int t = 1; t <= data_.traits; ++t) {
      PrintFisherRow(con_, 11, t, criteria::computeFisherTrait(data_, i, j, t), 4);
      page.lineWritten();
    }
    con_.println("      Число степ. свободы для t-кpит. K2, а для F-кpит. K1 = 1 и К2."_cp);
    con_.println(rule);
    waitForKey(Role::Dialog, "                    Нажмите любую клавишу"_cp);
  }
  ReturnToMainMenu();
}

}  // namespace lum
