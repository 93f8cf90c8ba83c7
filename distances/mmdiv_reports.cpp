// mmdiv's three reports. Each runs the pairs from the beginning with its
// sums at zero, so that a report key pressed while another report runs
// starts its own report from a clean state; the abandoned report's file and
// print job are flushed and closed on the way out.
#include "common/print.h"
#include "common/shell_routines.h"
#include "mmdiv.h"
#include "platform/cp866.h"

namespace lum {

namespace {

// The field is 14 characters wide: one blank, nine for the number, four blanks. PrintTraitDistance
// relies on that width to bring its second number under its heading.
const Picture kTraitPicture{" ###.#####    "};
const Picture kScreenPicture{"###.#####"};
// Eleven characters a number, so the four columns of WriteFrequencyTable take 44; a change of
// width has to be matched in the heading line there.
const Picture kFrequencyPicture{"   ###.##  "};

}  // namespace

// Leaves the line open: the caller ends it. Date and time are taken from the clock as the head is
// printed.
void PrintEarlierPrinterHead(LineSink& out, const Clock& clock, const FrequencyFiles& files) {
  out.put("  Дата: "_cp);
  out.put(clock.date());
  out.put("   Файлы: "_cp);
  out.put(files.numerator);
  out.put("  ");
  out.put(files.denominator);
  out.put("    Вpемя: "_cp);
  out.put(clock.time());
}

std::string_view Mmdiv::methodLine() const {
  // Every method but Hartman's gets Sjovold's line. The callers print it only with fullReports, so
  // a profile that combines full reports with the two-file transformation would need a third text
  // here.
  return data_.method == mmd::MmdMethod::Hartman ? " Расчет по Хаpтману"_cp : " Расчет по Съевальду"_cp;
}

// --- Printer and file.

void PrintPairLine(LineSink& out, OutputTarget paper, std::string_view indent, int first, int second) {
  out.put(indent);
  // Both forms name the same two sample numbers and share the ending below; only the indent, which
  // the caller supplies, and the words between differ.
  if (paper == OutputTarget::Printer) {
    out.put("Выбоpка"_cp);
    printPlainInteger(out, first);
    out.put("- Выбоpка"_cp);
  } else {
    out.put("Сpавниваемые выбоpки: "_cp);
    printPlainInteger(out, first);
    out.put(" - ");
  }
  printPlain(out, second);
  out.endLine();
}

void Mmdiv::PrintPairHeader(LineSink& out, OutputTarget paper, int first, int second) {
  printLine(out, paper == OutputTarget::Printer && build_.fullReports
                     ? "      ________________________________________________"
                     : "      ════════════════════════════════════════════════"_cp);
  PrintPairLine(out, paper, "      ", first, second);
  out.put("      Пpизнак"_cp);
  nextZone(out);
  out.put("Дистанция"_cp);
  // Column 29 is where the chi-square field of the trait lines begins: they start at column 15 and
  // the distance field is 14 wide.
  tabTo(out, 29);
  out.put("Хи-квадpат"_cp);
  out.endLine();
  // The first call ends the heading line, this one leaves a blank line before the traits.
  out.endLine();
}

void Mmdiv::PrintTraitDistance(LineSink& out, const mmd::TraitDistance& trait) {
  out.write("      ");
  printPlainInteger(out, trait.trait);
  // Moves to a fixed column, so that trait numbers of one, two or three digits leave the distances
  // aligned.
  tabTo(out, 15);
  printPicture(out, kTraitPicture, trait.distance);
  printPicture(out, kTraitPicture, trait.chiSquare);
  out.lineEnd();
}

void Mmdiv::PrintPairSummary(LineSink& out, OutputTarget paper, const mmd::PairSummary& summary) {
  // Build 3.0's printer spells the MSD line with Latin A's.
  const bool printer = paper == OutputTarget::Printer && build_.fullReports;
  out.endLine();
  out.put("       СРЕДНЯЯ МЕРA ДИВЕРГЕНЦИИ  MMD = "_cp);
  printPlain(out, summary.mmd);
  out.endLine();
  out.put(printer ? "       СРЕДНЕЕ СТAНДAРТНОЕ ОТКЛОНЕНИЕ  MSD = "_cp
                  : "       СРЕДНЕЕ СТАНДАРТНОЕ ОТКЛОНЕНИЕ  MSD = "_cp);
  printPlain(out, summary.msd);
  out.endLine();
  // Earlier builds end the block after the MSD; the chi-square total and its degrees of freedom
  // belong to the full reports.
  if (!build_.fullReports) return;
  out.put(printer ? "       ХИ-КВAДРAТ = "_cp : "       ХИ-КВАДРАТ = "_cp);
  printPlain(out, summary.chiSquareTotal);
  out.put(" D.F. = ");
  printPlain(out, summary.degreesOfFreedom);
  out.endLine();
}

// Shared by the printer and file reports, with `paper` choosing only the wording and rules. Every
// pair gets its own sums and step object, so nothing carries over from one pair to the next, and
// the summary is taken after the last trait has been added.
void Mmdiv::WritePairBlocks(LineSink& out, OutputTarget paper) {
  for (const auto& [first, second] : mmd::pairOrder(data_.samples())) {
    PrintPairHeader(out, paper, first, second);
    mmd::PairSums sums(first, second);
    const mmd::PairStep step(data_, first, second);
    for (int t = 1; t <= data_.traits(); ++t) {
      // A step boundary, so that the report keys are served while the
      // lines go to the printer or the file.
      con_.step();
      // Computed once and used twice, for the sums and for the printed line, so the summary rests
      // on exactly the traits listed. Traits count from 1.
      const mmd::TraitDistance trait = step(t);
      sums.add(trait);
      PrintTraitDistance(out, trait);
    }
    PrintPairSummary(out, paper, sums.summary());
  }
}

void Mmdiv::WriteFrequencyTable(LineSink& out) {
  printLine(out, "      ________________________________________________");
  out.endLine();
  printLine(out, "         Частоты встpечаемости фенов, %  "_cp);
  for (int s = 1; s <= data_.samples(); ++s) {
    con_.step();
    printLine(out, "      ---------------------------------------------------");
    out.put("         Выбоpка "_cp);
    printPlainInteger(out, s);
    out.endLine();
    printLine(out, "         Пpизнак    P(%)   Anscombe(%)    K         N"_cp);
    for (int t = 1; t <= data_.traits(); ++t) {
      // Worked out from data_, because the tables that were read have been moved into it by the
      // transformation and are empty by now.
      const mmd::FrequencyLine f = mmd::frequencyLine(data_, s, t);
      out.put("         ");
      printPlain(out, t);
      nextZone(out);
      // The order must follow the heading line above: P, Anscombe, K, N.
      for (float v : {f.percent, f.anscombePercent, f.count, f.sides})
        printPicture(out, kFrequencyPicture, v);
      out.endLine();
    }
  }
  printLine(out, "      ---------------------------------------------------");
  for (std::string_view note : {"      K - число фенов на обеих стоpонах тела; "_cp,
                                "      N - число изученных стоpон. P(%) - (K/N)*100."_cp,
                                "      Anscombe(%) - пpеобpазованная встpечаемость фена"_cp,
                                "      по Anscombe,1948, выpаженная в пpоцентах. "_cp,
                                " Для не билатеpальных пpизнаков: K - число фенов; N - число особей"_cp})
    printLine(out, note);
}

void Mmdiv::LoopPrinterSamples() {
  // The wait comes before the print job is opened, so nothing is sent until it is over.
  WaitForPrinter(con_);
  PrintJob job(m_.printer());
  Printer& printer = job.printer();
  printer.endLine();
  if (build_.fullReports) {
    printer.put(" Дата: "_cp);
    printer.put(m_.clock().date());
    printer.put(" Файлы: "_cp);
    printer.put(files_.numerator);
    printer.put(" ");
    printer.put(files_.denominator);
    printer.put(" ");
    printer.put(files_.association);
    printer.put(" Вpемя: "_cp);
    printer.put(m_.clock().time());
  } else {
    PrintEarlierPrinterHead(printer, m_.clock(), files_);
  }
  printer.endLine();
  // The first call ends the head, which neither branch closes, and the second leaves a blank line.
  printer.endLine();
  printLine(printer, "          ФЕНЕТИЧЕСКИЕ ДИСТAНЦИИ МЕЖДУ ПОПУЛЯЦИЯМИ"_cp);
  if (build_.fullReports) printLine(printer, methodLine());
  WritePairBlocks(printer, OutputTarget::Printer);
  printLine(printer, build_.fullReports ? "      ________________________________________________"
                                        : "═════════════════════════════════════════════════"_cp);
  // Must come before the return to the main menu, which does not come back; the colour and the
  // menu follow only once the report is complete.
  job.finish();
  dosColour();
  ReturnToMainMenu(m_);
}

void Mmdiv::AskOutputFile() {
  ReportFile file;
  // A no: build 3.0 goes back to its menu, the earlier builds show the
  // screen report of the calculation whose bar it came from.
  Target no = [this] { ResetBlockMenu(); };
  if (!build_.fullReports)
    no = [this] {
      if (neiFileReport_) ShowNeiScreenReport();
      ShowScreenReport();
    };
  // The short block checks its pairs before the file is opened, so that an
  // undefined pair leaves no file replaced.
  if (neiFileReport_) checkNeiPairs();
  lum::AskOutputFile(m_, file, FullOutputFileForm(no));
  if (neiFileReport_) WriteNeiReport(file);
  printLine(file, "            ФЕНЕТИЧЕСКИЕ ДИСТAНЦИИ МЕЖДУ ПОПУЛЯЦИЯМИ"_cp);
  if (build_.fullReports) printLine(file, methodLine());
  WritePairBlocks(file, OutputTarget::File);
  if (build_.fullReports)
    WriteFrequencyTable(file);
  else
    printLine(file, "      ════════════════════════════════════════════════"_cp);
  file.close();
  UseColour(con_, Role::Dos);
  ReturnToMainMenu(m_);
}

// --- The screen.

void Mmdiv::ShowReportHead() {
  con_.cls();
  con_.println("                   ФЕНЕТИЧЕСКИЕ ДИСТАНЦИИ МЕЖДУ ПОПУЛЯЦИЯМИ"_cp);
  if (build_.fullReports) con_.println(methodLine());
}

void Mmdiv::ShowPairLine(int first, int second) {
  con_.println(repeat("═"_cp, 80));
  con_.print("                           Выбоpка "_cp);
  printPlainInteger(con_, first);
  con_.print(" - Выбоpка "_cp);
  printPlain(con_, second);
  con_.newline();
}

void Mmdiv::ShowPairHeader(int first, int second) {
  ShowPairLine(first, second);
  con_.print("            Пpизнак"_cp);
  nextZone(con_);
  con_.println("     Дистанция        Хи-квадpат"_cp);
  con_.newline();
}

void Mmdiv::ShowTraitDistance(int row, const mmd::TraitDistance& trait) {
  // The three values go to fixed columns of a row chosen by the caller, so the lines stay aligned
  // wherever the cursor was left by the pair header or a page pause.
  con_.locate(row, 13);
  printPlain(con_, trait.trait);
  con_.locate(row, 33);
  printPicture(con_, kScreenPicture, trait.distance);
  con_.locate(row, 54);
  printPicture(con_, kScreenPicture, trait.chiSquare);
  con_.newline();
}

void Mmdiv::ShowPairSummary(const mmd::PairSummary& summary) {
  con_.newline();
  con_.print("       СРЕДНЯЯ МЕРA ДИВЕРГЕНЦИИ  MMD = "_cp);
  printPlain(con_, summary.mmd);
  con_.newline();
  con_.print("       СРЕДНЕЕ СТАНДАРТНОЕ ОТКЛОНЕНИЕ  MSD = "_cp);
  printPlain(con_, summary.msd);
  con_.newline();
  if (!build_.fullReports) return;
  con_.print("       ХИ-КВАДРАТ  = "_cp);
  printPlain(con_, summary.chiSquareTotal);
  con_.print(" D.F. = ");
  printPlain(con_, summary.degreesOfFreedom);
  con_.newline();
}

void Mmdiv::ShowScreenReport() {
  // The earlier builds keep the colours they find.
  if (build_.fullReports) UseColour(con_, Role::Dialog);
  ShowReportHead();
  for (const auto& [first, second] : mmd::pairOrder(data_.samples())) {
    // Plain ints for the pause callback to capture by value; not every compiler lets a lambda
    // capture structured bindings.
    const int i = first, j = second;
    ShowPairHeader(i, j);
    // A page holds 16 trait lines, on rows 6 to 21.
    ReportPager pager(con_, 16, PagePause{kMorePrompt, Role::More, [this, i, j] { ShowPairHeader(i, j); }});
    mmd::PairSums sums(first, second);
    const mmd::PairStep step(data_, first, second);
    for (int t = 1; t <= data_.traits(); ++t) {
      const mmd::TraitDistance trait = step(t);
      sums.add(trait);
      ShowTraitDistance(pager.nextLine() + 5, trait);
    }
    ShowPairSummary(sums.summary());
    pager.reset();
    // Placed on whatever row the summary ended, because the number of traits decides how far down
    // that is.
    Put(con_, con_.screen().row(), 1, Role::Window, "                  Нажмите любую клавишу"_cp);
    con_.newline();
    UseColour(con_, Role::Dialog);
    con_.waitAnyKey();
    // The head is drawn for the next pair, so it is left out after the last. With 3 samples, pairs
    // starting with 1 are followed by a new head, while 2-3, whose first is 3 - 1, goes on to the
    // menu.
    if (first != data_.samples() - 1) ShowReportHead();
  }
  ShowBlockMenu();
}

}  // namespace lum
