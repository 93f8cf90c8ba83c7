// calkit's one-variable result screen and its three reports, with the
// printer and report-file steps the regression's reports share.
#include "calc_reports.h"
#include "calkit.h"
#include "calkit_pieces.h"
#include "common/colours.h"
#include "common/data_dialogs.h"
#include "common/fields.h"
#include "common/key_choices.h"
#include "common/print.h"
#include "common/report_file.h"
#include "common/screen_pieces.h"
#include "common/shell_routines.h"

namespace lum::calkit {

// --- The one-variable result screen.

void Calkit::ShowOneVariableScreen() {
  ClearLegendArea();
  constexpr Role H = Role::CalcHeading, L = Role::KeyLabel;
  // H marks the letter to press and L the rest of a label: in VAR the R is in H, and 'r' is the
  // key DispatchOneVariableKey takes for the variance. A letter changed here needs its key changed
  // there.
  WriteHelpLines(con_, {
                           {10, 10, {{H, " M "}, {L, kPlusMinus}, {L, " m "}}},
                           {10, 20, {{H, "  L"}, {L, "im "}}},
                           {10, 29, {{L, " ST"}, {H, "D "}}},
                           {12, 10, {{L, "  VA"}, {H, "R  "}}},
                           {12, 20, {{L, " C"}, {H, "v"}, {L, "%  "}}},
                           {12, 29, {{H, " E"}, {L, "rr "}}},
                           {14, 10, {{L, " S"}, {H, "u"}, {L, "m X"}, {L, kSquared}}},
                           {14, 20, {{H, "  A"}, {L, "s  "}}},
                           {14, 29, {{L, "  E"}, {H, "x "}}},
                           {19, 10, {{Role::CalcGo, "  G"}, {L, "O  "}}},
                           {21, 10, {{H, " N"}, {L, "EW  "}}},
                           {21, 29, {{Role::Highlight, "C"}, {L, "lear "}}},
                       });
  DrawOneVariableHelp();
  DispatchOneVariableKey();
}

void Calkit::DrawOneVariableHelp() {
  // In the calculator's colour: the legend above leaves its blue current.
  UseColour(con_, Role::CalcDisplay);
  BlankRows(con_, 4, 10, 49, 21);
  WriteHelpLines(con_, {
                           {4, 49, {{Role::CalcMenu, "Полный вывод инфоpм.[g]"_cp}}},
                           {5, 49, {{Role::CalcMenu, "Пpовеpить/испpавить [?]"_cp}}},
                           {6, 49, {{Role::CalcMenu, "Пеpеименовать файл  [!]"_cp}}},
                           {7, 49, {{Role::CalcNote, "Нажмите нужную букву  "_cp}}},
                           {9, 49, {{Role::CalcDisplay, blanks(22)}}},
                           {10, 49, {{Role::CalcDisplay, blanks(23)}}},
                           {6, 10, {{Role::CalcDisplay, blanks(23)}}},
                       });
}

// Empties both display rows and leaves CalcDisplay as the current colour. ShowMeanWithError and
// ShowLimits rely on that: they print straight after it without choosing a colour.
void Calkit::ClearDisplay() {
  UseColour(con_, Role::CalcDisplay);
  con_.write(6, 10, blanks(22));
  con_.write(7, 10, blanks(22));
}

void Calkit::ShowSelectedValue(float value) {
  Put(con_, 7, 49, Role::CalcHint, " Нажмите дpугую букву "_cp);
  UseColour(con_, Role::CalcDisplay);
  con_.write(6, 10, blanks(24));
  con_.locate(6, 10);
  printPicture(con_, "#######.#####", value);
  con_.write(7, 10, blanks(24));
}

void Calkit::ShowMeanWithError() {
  ClearDisplay();
  con_.locate(6, 10);
  printPicture(con_, "######.###", results_.mean);
  con_.print("  " + kPlusMinus);
  printPicture(con_, "######.###", results_.meanError);
  Put(con_, 7, 49, Role::CalcHint, " Нажмите дpугую букву "_cp);
}

void Calkit::ShowLimits() {
  ClearDisplay();
  // Two pictures of 10 characters and a separator of 4 take 24 columns, two more than ClearDisplay
  // blanks.
  con_.write(6, 10, blanks(24));
  con_.write(7, 10, blanks(24));
  con_.locate(6, 10);
  printPicture(con_, "######.###", results_.minimum);
  con_.print("  - ");
  printPicture(con_, "######.###", results_.maximum);
  Put(con_, 7, 49, Role::CalcHint, " Нажмите дpугую букву "_cp);
}

// Waits for a letter of the legend and runs its target. The letters that show a value come back
// here after the display, so the screen stays up until a key leads elsewhere: to the output menu,
// the data check, the rename, the start screen or the calculator.
void Calkit::DispatchOneVariableKey() {
  // A shown value keeps the keys read for the next letter.
  const auto show = [this](std::function<void()> display) -> Target {
    return [this, display] {
      display();
      DispatchOneVariableKey();
    };
  };
  // The number is copied into the target while the key table is built. Mean with error and limits
  // show two numbers each, so they have methods of their own, which read results_ when they run.
  const auto value = [this, &show](float v) {
    return show([this, v] {
      ClearDisplay();
      ShowSelectedValue(v);
    });
  };
  const OneVariableResults& r = results_;
  // '?' and '!' do not come back to this screen. Both end on the start screen, so results_ is not
  // shown again beside slots that a correction has changed.
  ReadKeyChoices(con_, {
                           {{CharKey('m')}, show([this] { ShowMeanWithError(); })},
                           {{CharKey('l')}, show([this] { ShowLimits(); })},
                           {{CharKey('r')}, value(r.variance)},
                           {{CharKey('d')}, value(r.standardDeviation)},
                           {{CharKey('v')}, value(r.variationPercent)},
                           {{CharKey('e')}, value(r.meanError)},
                           {{CharKey('x')}, value(r.excess)},
                           {{CharKey('a')}, value(r.asymmetry)},
                           {{CharKey('u')}, value(r.sumOfSquaredValues)},
                           {{CharKey('g')}, [this] { OutputOneVariableResults(); }},
                           {{CharKey('?')}, [this] { ListDataForCorrection(1); }},
                           {{CharKey('!')}, [this] { RenameDataFile(); }},
                           {{CharKey('n'), kEscKey}, [this] { ShowStatisticsStart(); }},
                           {{CharKey('c')}, [this] { RedrawCalculator(); }},
                       });
}

// Puts the output menu over the help lines and the G of GO back into the ordinary letter colour.
// Refusing with 'c' or Esc leaves data_ and results_ as they are, but goes to the start screen and
// not back to the results.
void Calkit::OutputOneVariableResults() {
  ClearDisplay();
  WriteHelpLines(con_, {
                           {4, 49, {{Role::CalcMenu, "Полный вывод данных :  "_cp}}},
                           {5, 49, {{Role::CalcMenu, "  на экpaн      <1>    "_cp}}},
                           {6, 49, {{Role::CalcMenu, "  на пpинтеp    <2>    "_cp}}},
                           {7, 49, {{Role::CalcMenu, "  в файл        <3>    "_cp}}},
                           {8, 49, {{Role::CalcMenu, " Oтказ от вывода <c>   "_cp}}},
                           {9, 49, {{Role::CalcMenu, blanks(23)}}},
                           {6, 10, {{Role::CalcMenu, blanks(24)}}},
                           {19, 10, {{Role::CalcHeading, "  G"}, {Role::KeyLabel, "O  "}}},
                       });
  UseColour(con_, Role::CalcDisplay);
  ReadKeyChoices(con_, {
                           {{CharKey('1')}, [this] { ShowOneVariableReport(); }},
                           {{CharKey('2')}, [this] { PrintOneVariableReport(); }},
                           {{CharKey('3')}, [this] { WriteOneVariableFile(); }},
                           {{CharKey('c'), kEscKey}, [this] { ShowStatisticsStart(); }},
                       });
}

void Calkit::ShowOneVariableReport() {
  UseColour(con_, Role::CalcFrame);
  con_.cls();
  con_.write(2, 20, numerikaDateLine(m_.clock().date(), m_.clock().time()));
  const auto lines = oneVariableLines(results_, Wording::Screen);
  for (std::size_t i = 0; i < lines.size(); ++i) con_.write(4 + 2 * static_cast<int>(i), 10, lines[i]);
  con_.write(20, 10, normalityLine(results_, Wording::Screen));
  const std::string anomaly = anomalyLine(results_, Wording::Screen);
  if (!anomaly.empty()) con_.write(findAnomaly(results_) == Anomaly::Minimum ? 22 : 23, 10, anomaly);
  // Chosen already here because ShowClassDistribution clears the screen in the colour it finds.
  UseColour(con_, Role::CalcDisplay);
  con_.waitAnyKey();
  ShowClassDistribution();
  ShowStatisticsStart();
}

// Second page of the screen report. The table is computed first, from data_ and the limits, since
// the end of this method resets them; a second call for the same entry would find no values.
void Calkit::ShowClassDistribution() {
  const ClassTable table = computeClassTable(data_, results_.minimum, results_.maximum);
  con_.cls();
  UseColour(con_, Role::CalcFrame);
  WriteClassTable(con_, table, Wording::Screen);
  con_.waitAnyKey();
  // The results are spent: a new entry is needed for another report.
  data_.count = 0;
  results_.minimum = results_.maximum = 0;
  UseColour(con_, Role::CalcDisplay);
}

// Asks whether the printout gets a title and reads it into title_. True means the answer was yes,
// even if the title typed is empty, and afterRole is then current; on false the caller must choose
// the colour itself.
bool Calkit::AskPrinterTitle(Role fieldRole, Role afterRole) {
  Put(con_, 7, 49, Role::CalcNote, " Озаглавить печатаемый "_cp);
  con_.write(8, 49, " матеpиал ? (Y/N)      "_cp);
  if (!AskYesNo(con_, ReportFileAnswers())) {
    // title_ outlives a report, so a refusal has to empty it, or the title of an earlier printout
    // would appear again.
    title_.clear();
    return false;
  }
  Put(con_, 7, 49, Role::CalcNote, "Введите заголовок для"_cp);
  con_.write(8, 49, "печатаемого матеpиала"_cp);
  Put(con_, 14, 38, fieldRole, blanks(42));
  con_.locate(14, 38);
  title_ = inputText(con_);
  UseColour(con_, afterRole);
  return true;
}

void Calkit::PrintOneVariableReport() {
  // The lambda reads title_ and the clock when RunPrinterReport calls it, after the title
  // question. A copy of title_ taken here would still be the old one.
  RunPrinterReport({Role::CalcPrinterNotice, "Пpинтеp готов? <Enter>"_cp, false, Role::CalcFrame,
                    Role::CalcPrintWait, " Подождите немного !   "_cp, [this](Printer& p) {
                      WriteOneVariablePrinterReport(p, results_, m_.clock().date(), m_.clock().time(),
                                                    title_);
                    }});
}

// Runs the steps common to the one-variable and the regression printout. Data and results are not
// reset here, unlike after the one-variable screen and file reports.
void Calkit::RunPrinterReport(const PrinterSteps& steps) {
  Put(con_, 7, 49, steps.readyRole, steps.ready);
  if (steps.blankRow8) con_.write(8, 49, blanks(23));
  con_.waitAnyKey();
  const bool titled = AskPrinterTitle(steps.titleField, steps.afterTitle);
  if (!titled) UseColour(con_, Role::CalcNote);
  con_.write(7, 49, steps.wait);
  con_.write(8, 49, blanks(23));
  PrintJob job(m_.printer());
  steps.write(job.printer());
  // Finished here and not left to the end of the scope, because the key wait and the start screen
  // below still run inside it.
  job.finish();
  Put(con_, 7, 49, Role::CalcNote, " Нажмите любую клавишу "_cp);
  con_.waitAnyKey();
  UseColour(con_, Role::CalcDisplay);
  ShowStatisticsStart();
}

void Calkit::AskCalcReportFile(ReportFile& file) {
  UseColour(con_, Role::CalcNameScreen);
  con_.cls();
  AskReportFileName(con_, file,
                    {.nameRow = 11, .nameCol = 26, .nameWidth = 27, .prompt = " Введите имя файла:  "_cp});
  con_.cls();
}

void Calkit::WriteOneVariableFile() {
  ReportFile file;
  AskCalcReportFile(file);
  WriteOneVariableFileReport(file, data_, results_, m_.clock().date(), m_.clock().time());
  file.close();
  // Reset only after the report is written, as it reads both data_ and results_.
  data_.count = 0;
  results_.minimum = results_.maximum = 0;
  UseColour(con_, Role::CalcDisplay);
  ShowStatisticsStart();
}

}  // namespace lum::calkit
