// ANOVA(I): the data dialog, the printed table of phene frequencies, the
// analysis question, the output bar and the three reports of the analysis
// of every trait.
#include "anova.h"
#include "anova_reports.h"
#include "common/print.h"
#include "common/program_screens.h"
#include "common/shell_routines.h"
#include "platform/cp866.h"

namespace lum {

// The dialog fills files_ with the names and counts on which all later steps rest: readData opens
// the files by it and the reports loop up to its number of traits.
void Anova::AskSampleAndTraitCounts() {
  CountsDialogForm form = TwoFileCountsDialog();
  form.names[1].width = 26;
  // The help key keeps the title's qualitative page, the arrows the menu's
  // states.
  form.disableCursorKeys = false;
  form.disableHelpKey = false;
  // A negative count would end the program at the reading, fewer than two
  // samples (no degree of freedom between them) at the analysis.
  form.sampleCheck = AtLeast(2, std::string("Число выбоpок - не меньше 2"_cp));
  lum::AskSampleAndTraitCounts(con_, files_, form);
  if (AskPrintTable(con_, 11, "Печатать таблицу встpeчаемости фенов по выбоpкам ?(   )"_cp))
    PrintFrequencyTable();
  // Reached only when the table is declined, since PrintFrequencyTable does not return.
  SkipFrequencyTable();
}

// Needs files_ filled by the dialog. Both ways out of the dialog call it before the output bar, so
// the reports find tables_ loaded.
void Anova::readData() { tables_ = ReadFrequencyFiles(files_); }

void Anova::SkipFrequencyTable() {
  // The qualifier picks the common routine; without it the name would mean this member.
  lum::SkipFrequencyTable(con_, files_);
  readData();
  ChooseAnovaOneOutput();
}

void Anova::PrintFrequencyTable() {
  WaitForPrinter(con_);
  con_.newline();
  UseColour(con_, Role::Dos);
  // The files are read before the print job is opened, so a failure in reading them comes before
  // anything of the table is printed.
  readData();
  Printer& printer = m_.printer();
  PrintJob job(printer);
  anova::PrintFrequencyTableHead(printer, m_.clock().date(), m_.clock().time(), files_);
  PrintFrequencyTableBody(printer, anova::AnovaFrequencyTable(), tables_.counts, tables_.sides);
  // The job is finished here, before the question, because each answer leads to a screen that does
  // not return to this method.
  job.finish();
  con_.newline();
  // The analysis question.
  UseColour(con_, Role::Window);
  con_.cls();
  DrawScreenFrame(con_);
  con_.write(8, 14, "      ┌─────────────────────────────────────┐ "_cp);
  con_.write(9, 14, "      │ Пpоводить диспеpсионный анализ?(   )│ "_cp);
  con_.write(10, 14, "      └─────────────────────────────────────┘"_cp);
  // Column 54 is the first of the three blanks between the brackets: the text starts at column 14
  // and its opening bracket falls on column 53.
  Put(con_, 9, 54, Role::Field, "Y/N");
  UseColour(con_, Role::Dialog);
  // A yes does not come back from ResetOutputChoice, so the menu, which clears the data just read,
  // is reached only on a no.
  if (AskYesNo(con_, LowerCaseAnswers())) ResetOutputChoice();
  ShowBlockMenu();
}

// The colour is set before going on because drawOutputBar clears the screen in whatever colour is
// current.
void Anova::ResetOutputChoice() {
  UseColour(con_, Role::Dialog);
  con_.cls();
  ChooseAnovaOneOutput();
}

void Anova::drawOutputBar() {
  con_.cls();
  OutputBarForm bar;
  bar.label = "   Ваpианты вывода инфоpмации :"_cp;
  bar.clearRow23 = false;
  DrawOutputChoiceBar(con_, bar);
}

// Esc is the only key with a target here. The function keys act through the slots armed
// beforehand, and Enter is in the list of keys that merely beep.
void Anova::readOutputKeys(Target escape) {
  ReadKeyChoices(con_, {{{kEscKey}, std::move(escape)}}, {kEnterKey});
}

void Anova::ChooseAnovaOneOutput() {
  drawOutputBar();
  con_.arm(Slot::F7, [this] { ExitToDos(); });
  con_.arm(Slot::F5, [this] { ShowQualitativeScreenReport(); });
  con_.arm(Slot::F6, [this] { PrintQualitativeReport(); });
  con_.arm(Slot::F4, [this] { WriteQualitativeFileReport(); });
  // The qualitative help was kept through the dialog and ends here.
  con_.disable(Slot::F1);
  WaitForFunctionKey();
}

void Anova::WaitForFunctionKey() {
  readOutputKeys([this] { ShowBlockMenu(); });
}

// --- The reports.

void Anova::showTableRow(int row, std::string_view label, const TableColumns& cols, float ss, float df,
                         std::optional<float> ms, std::optional<float> f) {
  // The sum of squares has no column of its own: it follows the label, whose length therefore
  // fixes where it starts.
  con_.write(row, 1, label);
  printPlain(con_, ss);
  con_.locate(row, cols.df);
  printPlain(con_, df);
  if (ms) {
    con_.locate(row, cols.ms);
    printPlain(con_, *ms);
  }
  if (f) {
    con_.locate(row, cols.f);
    printPlain(con_, *f);
  }
  // The border is placed by column and last, so it stays in line however many digits the plainly
  // printed values take.
  con_.write(row, cols.border, "║"_cp);
}

// Each trait is analysed just before its page is shown. A trait whose analysis fails therefore
// ends the program after the earlier pages have been seen, and with no traits the menu returns at
// once.
void Anova::ShowQualitativeScreenReport() {
  for (int t = 1; t <= files_.traits; ++t) {
    const anova::QualitativeTrait r = anova::analyzeTrait(tables_.counts, tables_.sides, t);
    UseColour(con_, Role::TablePage);
    con_.cls();
    con_.newline();
    con_.println("        Однофактоpный диспеpсионный анализ (качественные пpизнаки)"_cp);
    con_.newline();
    con_.println("  ╔═══════════════╗"_cp);
    con_.print("  ║ Пpизнак "_cp);
    UseColour(con_, Role::Warning);
    printPlainInteger(con_, t);
    // The plain prints and the fixed positions have to agree on rows: the lines so far bring the
    // trait to row 5, the column heads to row 7 and the first values to row 10. A line added or
    // removed above means moving all the fixed rows below.
    Put(con_, 5, 16, Role::TablePage, "   ║"_cp);
    con_.newline();
    con_.println("  ╠═══════════════╬══════════════════════════════════════════════════════════╗"_cp);
    con_.print("  ║  Источник     ║ Cумма квадp.      d.f.       Cpедний        F-кpитеpий"_cp);
    con_.write(7, 78, "║"_cp);
    con_.newline();
    con_.println("  ║  изменчивости ║                              квадpат                     ║"_cp);
    con_.println("  ╠═══════════════╬══════════════════════════════════════════════════════════╣"_cp);
    // The degrees of freedom at column 38, the mean square at 48, F at 64.
    const TableColumns cols{38, 48, 64, 78};
    auto row = [&](int at, std::string_view label, float ss, float df, std::optional<float> ms,
                   std::optional<float> f) { showTableRow(at, label, cols, ss, df, ms, f); };
    constexpr std::string_view empty =
        "  ║               ║                                                          ║"_cp;
    // Only this row has an F. The within mean square and F may both be empty, when the within sum
    // of squares is 0, and their places then stay blank.
    row(10, "  ║  Межгpупповая ║  "_cp, r.ssBetween, r.dfBetween, r.msBetween, r.f);
    con_.write(11, 1, empty);
    row(12, "  ║Внутpигpупповая║  "_cp, r.ssWithin, r.dfWithin, r.msWithin, std::nullopt);
    con_.write(13, 1, empty);
    row(14, "  ║   Общая       ║  "_cp, r.ssTotal, r.dfTotal, r.msTotal, std::nullopt);
    con_.writeLine(15, 1,
                   "  ╚═══════════════╩══════════════════════════════════════════════════════════╝"_cp);
    con_.println("                             Нажмите любую клавишу"_cp);
    con_.waitAnyKey();
  }
  ShowBlockMenu();
}

void Anova::WriteQualitativeFileReport() {
  ReportFile file;
  OutputFileForm form;
  form.head = HeadForm::ZonedBanner;
  // A refusal goes back to the output bar, not to the menu, so the data read stay loaded.
  form.no = [this] { ResetOutputChoice(); };
  lum::AskOutputFile(m_, file, form);
  anova::WriteQualitativeFileTitle(file);
  for (int t = 1; t <= files_.traits; ++t) {
    const anova::QualitativeTrait r = anova::analyzeTrait(tables_.counts, tables_.sides, t);
    UseColour(con_, Role::TablePage);
    con_.cls();
    anova::WriteQualitativeFileBlock(file, r);
  }
  // Closed explicitly, since the menu does not return to this method.
  file.close();
  ShowBlockMenu();
}

void Anova::PrintQualitativeReport() {
  con_.cls();
  // The wait comes before the notice and the job, so nothing is sent until the printer has been
  // waited for.
  WaitForPrinter(con_);
  con_.cls();
  Put(con_, 1, 1, Role::PrintNotice, " Подождите пожалуйста!"_cp);
  Printer& printer = m_.printer();
  PrintJob job(printer);
  anova::PrintQualitativeHead(printer, m_.clock().date(), m_.clock().time(), files_);
  for (int t = 1; t <= files_.traits; ++t) {
    // A step boundary, so that the report keys are served while it prints.
    con_.step();
    anova::PrintQualitativeBlock(printer, anova::analyzeTrait(tables_.counts, tables_.sides, t));
  }
  job.finish();
  con_.cls();
  ShowBlockMenu();
}

}  // namespace lum
