// ANOVA(II): the entry of means, deviations and sizes, the table, the
// comparison question; Tukey's and Scheffé's comparisons with their method
// box, output bars and reports.
#include <string>

#include "anova.h"
#include "anova_reports.h"
#include "common/fields.h"
#include "common/print.h"
#include "common/program_screens.h"
#include "common/shell_routines.h"
#include "platform/cp866.h"

namespace lum {

namespace {

// The entry screen has a row for each of at most 18 samples (rows 8 to 25).
constexpr int kMaxSamples = 18;

}  // namespace

void Anova::AskQuantitativeData() {
  con_.cls();
  UseColour(con_, Role::Dialog);
  // The frame stays open below: suns at the ends of row 23.
  DrawScreenFrame(con_, 23, false);
  con_.write(23, 1, cpChar(15));
  con_.write(23, 80, cpChar(15));
  const int k = AskCount(
      con_, {.row = 3,
             .prompt = "Введите число сpавниваемых выбоpок:"_cp,
             .fieldCol = 39,
             .width = 7,
             .typeCol = 40,
             .check = [](float n) {
               return n < 2 || n > kMaxSamples ? std::string("Число выбоpок - от 2 до 18"_cp) : std::string();
             }});
  UseColour(con_, Role::Dialog);
  con_.write(5, 4, "Введите (чеpез запятую!) значения сpедней аpифметической,"_cp);
  con_.write(6, 4, "сpеднеквадpатического отклонения (сигмы),числа наблюдений"_cp);
  con_.write(7, 4, "постpочно по выбоpкам (М,S,n).Напpимеp:12.3,1.23,34 [Enter]"_cp);
  samples_.clear();
  // Each line at its own row, so that the 18th stands on the last row of
  // the screen without scrolling the lines above it.
  int row = 8;
  for (int i = 1; i <= k; ++i, ++row) {
    con_.write(row, 1, "║           "_cp);
    // The size is a count, and a sample has at least one: a size below 1
    // would end the program at the table or take a variance away from it.
    const std::vector<float> v = inputRealsWhere(
        con_, 3, {}, LineValues::LastIsCount,
        {.message =
             [](const std::vector<float>& msn) {
               return msn[2] < 1 ? std::string("Объем выбоpки - не меньше 1"_cp) : std::string();
             },
         .col = 45});
    // A line longer than the row went on over the next one (and scrolled
    // the screen at the bottom): all of it goes, and the numbers stand on
    // the row where it began.
    row = con_.eraseLastEdit().first;
    con_.write(row, 2, blanks(42));
    con_.locate(row, 12);
    printPlain(con_, v[0]);
    con_.print(",");
    con_.locate(row, 22);
    printPlain(con_, v[1]);
    con_.print(",");
    con_.locate(row, 32);
    printPlain(con_, v[2]);
    samples_.push_back({v[0], v[1], v[2]});
  }
  table_ = anova::analyzeSamples(samples_);
  ShowAnovaTwoTable();
}

// Shows the stored table_ without computing anything, then asks whether to compare the samples. Y
// leads to the method box, N to the block menu and Esc to the wait for a function key.
void Anova::ShowAnovaTwoTable() {
  UseColour(con_, Role::TablePage);
  con_.cls();
  con_.newline();
  con_.println("             Однофактоpный диспеpсионный анализ (количественные пpизнаки)"_cp);
  con_.newline();
  for (std::string_view t :
       {"    ╔═════════════╦════════════════════════════════════════════════════════╗"_cp,
        "    ║   Источник  ║    Cумма        Число степе-    Сpедний    F-отношение ║"_cp,
        "    ║ изменчивости║  квадpатов      ней свободы     квадpат                ║"_cp,
        "    ╠═════════════╬════════════════════════════════════════════════════════╣"_cp})
    con_.println(t);
  constexpr std::string_view empty =
      "    ║             ║                                                        ║"_cp;
  // The degrees of freedom at column 41, the mean square at 52, F at 63.
  const TableColumns cols{41, 52, 63, 76};
  // The last two values are optional because the rows differ: the row between samples has both a
  // mean square and F, the row within samples only a mean square, and the total row neither.
  auto row = [&](int at, std::string_view label, float ss, float df, std::optional<float> ms,
                 std::optional<float> f) { showTableRow(at, label, cols, ss, df, ms, f); };
  const anova::QuantitativeAnova& r = table_;
  // The heading above fills the screen down to row 7, so the figures stand at the fixed rows 8, 10
  // and 12 with empty frame rows between them. A line added to the heading means moving these
  // numbers too.
  row(8, "    ║ Межгpупповая║  "_cp, r.ssBetween, r.dfBetween, r.msBetween, r.f);
  con_.write(9, 1, empty);
  row(10, "    ║ Внутpигpупп.║  "_cp, r.ssWithin, r.dfWithin, r.msWithin, std::nullopt);
  con_.write(11, 1, empty);
  row(12, "    ║ О б щ а я   ║  "_cp, r.ssTotal, r.dfTotal, std::nullopt, std::nullopt);
  con_.writeLine(13, 1, "    ╚═════════════╩════════════════════════════════════════════════════════╝"_cp);
  con_.println("                                Нажмите любую клавишу"_cp);
  con_.waitAnyKey();
  Put(con_, 17, 4, Role::TablePage, "            Пpоводить множественное сpавнение выбоpок?"_cp);
  Put(con_, 17, 59, Role::Dialog, " Y/N ");
  UseColour(con_, Role::TablePage);
  ReadKeyChoices(con_,
                 {{{CharKey('y'), CharKey('Y')}, [this] { ChooseComparisonMethod(); }},
                  {{CharKey('n'), CharKey('N')}, [this] { ShowBlockMenu(); }},
                  {{kEscKey}, [this] { WaitForFunctionKey(); }}},
                 {kSpaceKey, kEnterKey});
}

// --- The method box.

void Anova::ChooseComparisonMethod() {
  tukeyError_ = anova::tukeyError(table_, samples_);
  if (anova::sizesDiffer(samples_)) {
    UseColour(con_, Role::MenuBox);
    con_.write(19, 15, "┌──────────────────────────────────────────────────────┐"_cp);
    con_.write(20, 15, "│Метод Тьюки не подходит, т.к. объемы выбоpок не pавны!│"_cp);
    con_.write(21, 15, "│              Пpимените S-метод Zizod.                │"_cp);
    con_.write(22, 15, "└──────────────────────────────────────────────────────┘"_cp);
    UseColour(con_, Role::TablePage);
    con_.waitAnyKey();
  }
  UseColour(con_, Role::MethodScreen);
  con_.cls();
  // Rows 7 and 8 are the items.
  DrawShadowBox(con_, {.top = 4,
                       .left = 25,
                       .inner = 33,
                       .height = 5,
                       .box = Role::TextBox,
                       .bottomShadowFrom = 1,
                       .doubleLines = false});
  Put(con_, 5, 26, Role::TextBox, "  Выбеpите метод множественного  "_cp);
  con_.write(6, 26, "          сpавнения :            "_cp);
  con_.write(9, 26, "     Нажмите нужную цифpу        "_cp);
  HighlightMethodOne();
}

// Draws both items on each call, so that the one lit before goes dark. The strings carry the side
// bars of the box and start on its left edge, column 25: 33 inner columns and two bars, so the
// light covers the full width of 35.
void Anova::drawMethodItems(int lit) {
  Put(con_, 7, 25, lit == 1 ? Role::LitItem : Role::TextBox, "│     1  -  T-метод (Тьюки)       │"_cp);
  Put(con_, 8, 25, lit == 2 ? Role::LitItem : Role::TextBox, "│     2  -  S-метод (Zizod)       │"_cp);
}

// Item 1 is the top of the list, so only Down moves. Up has to be disabled explicitly, since
// HighlightMethodTwo may have armed it before control came back here.
void Anova::HighlightMethodOne() {
  drawMethodItems(1);
  UseColour(con_, Role::Dialog);
  con_.arm(Slot::Down, [this] { HighlightMethodTwo(); });
  con_.disable(Slot::Up);
  readItemKeys([this] { ChooseTukeyOutput(); }, [this] { ChooseScheffeOutput(); },
               [this] { ShowBlockMenu(); }, true);
}

// Both arrows lead back to item 1. Down therefore goes round between the two items, while Up does
// nothing once item 1 is lit.
void Anova::HighlightMethodTwo() {
  drawMethodItems(2);
  UseColour(con_, Role::TextBox);
  con_.arm(Slot::Up, [this] { HighlightMethodOne(); });
  con_.arm(Slot::Down, [this] { HighlightMethodOne(); });
  readItemKeys([this] { ChooseTukeyOutput(); }, [this] { ChooseScheffeOutput(); },
               [this] { ShowBlockMenu(); }, false);
}

// --- The output bars.

void Anova::chooseComparisonOutput(Method method, Target screen, Target printer) {
  drawOutputBar();
  con_.arm(Slot::F1, [this] { ShowQuantitativeHelpText(); });
  con_.arm(Slot::F7, [this] { ExitToDos(); });
  con_.arm(Slot::F5, std::move(screen));
  con_.arm(Slot::F6, std::move(printer));
  // AskOutputFile takes no argument and tells the methods apart by comparisonMethod_, so the
  // method must be stored before the call. The screen and printer targets don't need it, as they
  // are already bound to one method.
  con_.arm(Slot::F4, [this, method] {
    comparisonMethod_ = method;
    AskOutputFile();
  });
  readOutputKeys([this] { StartQuantitativeAnova(); });
}

// In the colours the method box left (a cyan screen after "1" with item 2
// lit).
void Anova::ChooseTukeyOutput() {
  chooseComparisonOutput(
      Method::Tukey, [this] { ShowTukeyRatios(); }, [this] { PrintTukeyRatios(); });
}

void Anova::ChooseScheffeOutput() {
  UseColour(con_, Role::Dialog);
  chooseComparisonOutput(
      Method::Scheffe, [this] { ShowScheffeContrasts(); }, [this] { PrintScheffeReport(); });
}

// --- The screen reports.

void Anova::ShowTukeyRatios() {
  // The pairs come in the order 1-2, 1-3, ..., 2-3, and k samples give k(k - 1)/2 of them: 3 for
  // three samples, 153 for the full 18, which takes nine pages.
  const auto pairs = anova::tukeyRatios(samples_, tukeyError_);
  const auto heading = [this] {
    con_.println("             МНОЖЕСТВЕННОЕ СРAВНЕНИЕ Т-МЕТОДОМ ТЬЮКИ"_cp);
    con_.println("         --------------------------------------------");
    con_.println("             Выбоpки          Т-отношения     "_cp);
  };
  UseColour(con_, Role::Dialog);
  con_.cls();
  con_.newline();
  heading();
  int c = 0;
  for (const anova::PairComparison& p : pairs) {
    ++c;
    // The heading ends on row 4, so c = 1 stands on row 5 and c = 18 on row 22.
    const int r = 4 + c;
    con_.write(r, 11, " ");
    printPlainInteger(con_, p.first);
    con_.print(" - ");
    printPlainInteger(con_, p.second);
    con_.locate(r, 29);
    printPlain(con_, p.ratio);
    // 18 pairs a page, on rows 5 to 22; the pause on row 23.
    if (c > 17) {
      con_.locate(r + 1, 1);
      PageMore(con_, {.text = "                         < M O R E >", .heading = heading});
      // Starts the next page at row 5 again, and also tells the code after the loop that a pause
      // came last. Nine samples show this: their 36 pairs fill exactly two pages, so c is 0 at the
      // end.
      c = 0;
    }
  }
  // On the row after the last pair; after a pause, right under the heading.
  if (c > 0) con_.locate(5 + c, 1);
  con_.println("         --------------------------------------------");
  // Taken from the number of samples and the size of the first: three samples with a first size of
  // 30 give k1 = 3 and k2 = 3·(30 - 1) = 87.
  anova::WriteTukeyDegrees(con_, "            ", anova::tukeyDegrees(samples_));
  UseColour(con_, Role::ReportPrompt);
  con_.println("                       Нажмите любую клавишу"_cp);
  UseColour(con_, Role::Dialog);
  con_.waitAnyKey();
  con_.newline();
  UseColour(con_, Role::Window);
  anova::WriteTukeyAdvice(con_);
  UseColour(con_, Role::Dialog);
  con_.waitAnyKey();
  ShowBlockMenu();
}

// Reads the tabled F at the cursor, so the caller must have written the prompt, or placed the
// cursor, just before. An empty line counts as 0, which the callers take as "no value". Negative
// values are refused because scheffeCritical fails on them with an illegal function call.
float Anova::askTabledF(Role colour) {
  // Typed where the prompt leaves the cursor; a refusal stands on that row
  // after a field of eight columns.
  const Screen& s = con_.screen();
  return TypeReal(
      con_, {.row = s.row(),
             .promptRole = colour,
             .fieldCol = s.column(),
             .width = 8,
             .fieldRole = colour,
             .check = [](float f) { return f < 0 ? std::string("F не может быть < 0"_cp) : std::string(); },
             .empty = EmptyLine::IsZero});
}

// Shared by the screen report and the printer report, which shows the same close on the screen.
// Leaves the Dialog colour set for whatever follows.
void Anova::writeScheffeScreenClose(float critical) {
  con_.print("     Cтандаpтная оценка контpаста = "_cp);
  UseColour(con_, Role::Result);
  printPlain(con_, critical);
  con_.newline();
  UseColour(con_, Role::Verdict);
  con_.println("     Различия достовеpны, если S-отношение данного контpаста"_cp);
  con_.println("     больше вычисленного значения."_cp);
  UseColour(con_, Role::Dialog);
}

void Anova::ShowScheffeContrasts() {
  const auto pairs = anova::scheffeContrasts(table_, samples_);
  UseColour(con_, Role::Dialog);
  con_.cls();
  anova::WriteScheffeNarrowHeading(con_);
  int c = 0;
  for (const anova::PairComparison& p : pairs) {
    ++c;
    // The narrow heading ends on row 6, so 16 pairs take rows 7 to 22. The columns of the fields
    // match that heading and have to move together with it.
    const int r = 6 + c;
    con_.locate(r, 9);
    printPlainInteger(con_, p.first);
    con_.locate(r, 13);
    con_.print(" -  ");
    printPlainInteger(con_, p.second);
    con_.locate(r, 26);
    printPlain(con_, p.difference);
    con_.locate(r, 35);
    printPlain(con_, p.error);
    con_.locate(r, 50);
    printPlain(con_, p.ratio);
    // 16 pairs a page, on rows 7 to 22; the pause on row 23.
    if (c > 15) {
      con_.locate(r + 1, 1);
      PageMore(con_, {.text = "              <  M O R E  >",
                      .heading = [this] { anova::WriteScheffeNarrowHeading(con_); }});
      c = 0;
    }
  }
  // Needs no test for c = 0, unlike the Tukey report: after a pause this is row 7, right under the
  // heading. With three pairs the last is on row 9, the cursor goes to row 10, and the newline
  // leaves that row empty.
  con_.locate(7 + c, 1);
  con_.newline();
  anova::WriteScheffeDegrees(con_, anova::scheffeDegrees(table_));
  anova::WriteScheffeSignificance(con_);
  con_.newline();
  anova::WriteTabledFPrompt(con_);
  const float ft = askTabledF(Role::Dialog);
  // Without a tabled F there is nothing to compare with. The code relies on ShowBlockMenu not
  // coming back here, or a critical value of 0 would be shown.
  if (ft == 0) ShowBlockMenu();
  con_.newline();
  // The critical value is √(k1 · F). With k1 = 2 and F = 3.09 it is √6.18 = 2.485961, so a ratio
  // of 2.562127 is above it.
  writeScheffeScreenClose(anova::scheffeCritical(table_, ft));
  con_.waitAnyKey();
  ShowBlockMenu();
}

// --- The printer reports.

namespace {

// The head of both printer reports: the BannerOverRule report head, an empty
// line and the ANOVA(II) table.
void printComparisonHead(Machine& m, const anova::QuantitativeAnova& table) {
  WriteReportHead(m.printer(), HeadForm::BannerOverRule, m.clock());
  m.printer().endLine();
  anova::PrintAnovaTwoTable(m.printer(), table);
}

}  // namespace

void Anova::PrintTukeyRatios() {
  con_.cls();
  WaitForPrinter(con_);
  Printer& printer = m_.printer();
  PrintJob job(printer);
  printComparisonHead(m_, table_);
  // The namespace must be spelled out: inside the class the plain name finds this member function,
  // not the report layout.
  anova::PrintTukeyRatios(printer, anova::tukeyRatios(samples_, tukeyError_), anova::tukeyDegrees(samples_));
  // Finished by hand before the next screen is called, because the job object lives until this
  // function is left.
  job.finish();
  UseColour(con_, Role::Dialog);
  StartQuantitativeAnova();
}

// Prints the table and the contrasts first, then asks for F on the screen while the print job is
// still open, since the critical value belongs at the end of the same report. The degrees of
// freedom are repeated on the screen because the user needs them to look F up.
void Anova::PrintScheffeReport() {
  con_.cls();
  WaitForPrinter(con_);
  Printer& printer = m_.printer();
  PrintJob job(printer);
  printComparisonHead(m_, table_);
  const anova::ComparisonDegrees degrees = anova::scheffeDegrees(table_);
  anova::PrintScheffeContrasts(printer, anova::scheffeContrasts(table_, samples_), degrees);
  con_.cls();
  anova::WriteScheffeDegrees(con_, degrees);
  anova::WriteScheffeSignificance(con_);
  UseColour(con_, Role::Window);
  anova::WriteTabledFPrompt(con_);
  const float ft = askTabledF(Role::Window);
  if (ft == 0) {
    // The report then ends after the significance line, without a critical value. The job still
    // has to be finished before the menu takes over.
    job.finish();
    ShowBlockMenu();
  }
  const float critical = anova::scheffeCritical(table_, ft);
  con_.newline();
  writeScheffeScreenClose(critical);
  anova::PrintScheffeCritical(printer, critical);
  job.finish();
  con_.waitAnyKey();
  ShowBlockMenu();
}

// --- The report file.

void Anova::AskOutputFile() {
  ReportFile file;
  OutputFileForm form;
  form.head = HeadForm::DatedBanner;
  form.no = [this] { ChooseComparisonMethod(); };
  lum::AskOutputFile(m_, file, form);
  anova::WriteAnovaTwoFileTable(file, table_);
  if (comparisonMethod_ == Method::Tukey) {
    anova::WriteTukeyFileReport(file, anova::tukeyRatios(samples_, tukeyError_),
                                anova::tukeyDegrees(samples_));
    // The Tukey report needs no further input, so the file is closed before the menu is called.
    // The branch has no return and relies on ShowBlockMenu not coming back; otherwise the Scheffé
    // part would run on the closed file.
    file.close();
    UseColour(con_, Role::Dialog);
    ShowBlockMenu();
  }
  const anova::ComparisonDegrees degrees = anova::scheffeDegrees(table_);
  anova::WriteScheffeFileReport(file, anova::scheffeContrasts(table_, samples_), degrees);
  UseColour(con_, Role::Window);
  con_.cls();
  // From column 2 of row 10; the tabled F is typed at (16,51).
  con_.locate(10, 1);
  anova::WriteScheffeDegrees(con_, degrees, " ");
  anova::WriteScheffeSignificance(con_, " ");
  anova::WriteScheffeReference(con_, " ");
  con_.newline();
  anova::WriteTabledFPrompt(con_, " ");
  // askTabledF takes its field from the cursor, so this line decides where F is typed. The
  // position is fixed and must follow any change in the number or length of the lines above.
  con_.locate(16, 51);
  const float ft = askTabledF(Role::Window);
  // An F of 0 leaves out only the closing lines; the table and the contrasts are already written.
  // The file is closed in both cases.
  if (ft != 0) anova::WriteScheffeFileCritical(file, anova::scheffeCritical(table_, ft));
  file.close();
  UseColour(con_, Role::Dialog);
  ShowBlockMenu();
}

}  // namespace lum
