// polyst2's reports: part 1 (mu and h per population) and part 2 (r, Sr
// and I per pair), each on the screen, the printer or in the report file,
// in full or brief. Every population and pair starts its sums at zero, so a
// report key pressed while another report runs starts its own report from a
// clean state.
#include "common/data_dialogs.h"
#include "common/print.h"
#include "common/shell_routines.h"
#include "platform/cp866.h"
#include "polyst2.h"

namespace lum {

namespace {

// The values a plus-minus sign stands between: "a±b" or "a ± b".
void plusMinus(LineSink& out, std::string_view picture1, double a, std::string_view picture2, double b,
               bool spaced) {
  // Each value has its own picture, since the error can do with fewer places than the value: the
  // file report uses "##.####" for mu and "#.####" for its error.
  printPicture(out, picture1, a);
  out.put(spaced ? " ± "_cp : "±"_cp);
  printPicture(out, picture2, b);
}

void populationMeans(LineSink& out, const indices::FullPopulationMeans& means) {
  // The console, the printer and the report file are all passed as a LineSink, so the four means
  // read the same in each of them.
  printLabelled(out, "                 Сpеднее Mu      = "_cp, means.mu);
  printLabelled(out, "                 Cpедн.ошибка Mu = "_cp, means.smu);
  printLabelled(out, "                 Сpeднее h       = "_cp, means.h);
  printLabelled(out, "                 Сpедн.ошибка h  = "_cp, means.sh);
}

// "СPAВНИВAЕМЫЕ ПОПУЛЯЦИИ  P1  -  P2 " after `lead` blanks.
void pairCaption(LineSink& out, int lead, int first, int second) {
  // Leaves the line open: the callers end it and decide on the blank lines that follow.
  printBlanks(out, lead);
  out.put("СPAВНИВAЕМЫЕ ПОПУЛЯЦИИ  "_cp);
  printPlainInteger(out, first);
  out.put(" - ");
  printPlainInteger(out, second);
}

void pairSummary(LineSink& out, int lead, const indices::FullPairSummary& s) {
  const std::pair<std::string_view, double> lines[] = {
      {"Сpедний показатель сходства  r = "_cp, s.r},
      {"Кpитеpий идентичности        I = "_cp, s.identity},
      {"Число степеней свободы    d.f. = "_cp, s.degreesOfFreedom}};
  for (const auto& [label, value] : lines) {
    printBlanks(out, lead);
    printLabelled(out, label, value);
  }
}

// The screen reports' pause inside a population or a pair: "M O R E" at
// (23,38), a key, a cleared screen and the heading again.
PagePause morePause(std::function<void()> heading) {
  // `heading` is stored and called later, after the pause has cleared the screen, so whatever it
  // captures has to live as long as the pager.
  return {.text = "M O R E",
          .colour = Role::Caption,
          .heading = std::move(heading),
          .row = 23,
          .col = 38,
          .after = Role::Window};
}

// For the printer and the screen; the file writes a heading of its own to match its wider columns.
constexpr std::string_view kPartOneHead = "   Пpизнак       Mu ± Smu          h ± Sh"_cp;
constexpr std::string_view kPartTwoHead = "        Пpизнак         r  ±  Sr       кpитеpий I       d.f"_cp;

}  // namespace

// --- Part 1.

void Polyst2::WritePopulations(LineSink& out, Paper paper) {
  // `paper` picks the layout alone; the figures come from the same calls for both. The caller
  // opens `out` before and finishes or closes it after.
  const bool printer = paper == Paper::Printer;
  for (int p = 1; p <= data_.populations(); ++p) {
    if (printer) {
      out.put("                                    Популяция:"_cp);
      printPlainInteger(out, p);
      out.endLine();
      out.endLine();
      printLine(out, kPartOneHead);
    } else {
      printLine(out, "                                                   ┌──────────────┐"_cp);
      out.put("                                                   │Популяция: "_cp);
      printPicture(out, "##", p);
      printLine(out, " │"_cp);
      printLine(out, "                                                   └──────────────┘"_cp);
      if (!brief1_) printLine(out, "   Пpизнак         Mu ± Smu             h ± Sh"_cp);
    }
    indices::FullPopulationSums sums;
    for (int t = 1; t <= data_.traits(); ++t) {
      // A step boundary, so that the report keys are served while the lines
      // go to the printer or the file.
      con_.step();
      const indices::FullTraitIndex v = indices::fullTraitIndex(data_, p, t);
      // Added before the test for brief, so that a brief report, which skips the trait's line,
      // still gives means over all traits.
      sums.add(v);
      if (brief1_) continue;
      if (printer) {
        out.put("     ");
        printPlainInteger(out, t);
        out.put("       ");
        plusMinus(out, "##.###", v.mu, "##.###", v.smu, false);
        out.put("      ");
        plusMinus(out, "#.####", v.h, "#.####", v.sh, false);
      } else {
        out.put("    ");
        printPicture(out, "##", t);
        out.put("        ");
        plusMinus(out, "##.####", v.mu, "#.####", v.smu, true);
        out.put("      ");
        plusMinus(out, "#.####", v.h, "#.####", v.sh, true);
      }
      out.endLine();
    }
    out.endLine();
    // Asked only after the loop, when every trait is in `sums`; the trait count and totalPhenes_
    // are given here and not with each add().
    populationMeans(out, sums.means(data_.traits(), totalPhenes_));
    out.endLine();
  }
}

void Polyst2::ShowPartOneReport() {
  // The key that started this report may have broken off a file report; closing it first writes
  // out what that file holds.
  report_.close();
  con_.cls();
  UseColour(con_, Role::Window);
  for (int p = 1; p <= data_.populations(); ++p) {
    // Captures `p` by value and writes at fixed places, so the pager can call it again for any
    // further page. It ends in Window because the rows that follow are written in that colour.
    const auto heading = [this, p] {
      con_.write(2, 3, kPartOneHead);
      con_.write(1, 54, "┌──────────────┐"_cp);
      con_.write(2, 54, "│"_cp);
      con_.write(2, 69, "│"_cp);
      con_.write(3, 54, "└──────────────┘"_cp);
      Put(con_, 2, 55, Role::Caption, "Популяция:"_cp);
      printPlainInteger(con_, p);
      UseColour(con_, Role::Window);
    };
    con_.cls();
    heading();
    // 15 rows a page, from row 3.
    ReportPager page(con_, 15, morePause(heading));
    indices::FullPopulationSums sums;
    for (int t = 1; t <= data_.traits(); ++t) {
      const indices::FullTraitIndex v = indices::fullTraitIndex(data_, p, t);
      sums.add(v);
      if (brief1_) continue;
      // count() is the number of rows on the present page: 0 puts a trait in row 3, 14 in row 17.
      // The fifteenth lineWritten() pauses and count() starts from 0 again, so trait 16 is back in
      // row 3.
      const int row = page.count() + 3;
      con_.locate(row, 4);
      printPlainInteger(con_, t);
      con_.locate(row, 17);
      plusMinus(con_, "##.###", v.mu, "##.###", v.smu, false);
      con_.locate(row, 34);
      plusMinus(con_, "#.####", v.h, "#.####", v.sh, false);
      con_.newline();
      page.lineWritten();
    }
    // In brief the column heading, already written by heading(), is wiped: 43 blanks from column 3
    // end at column 45, left of the population's box at 54. After a page that has just been filled
    // only the heading is on the screen, so the cursor is set below it for the means.
    if (brief1_)
      con_.writeLine(2, 3, blanks(43));
    else if (page.count() == 0)  // the last row filled a page
      con_.locate(3, 1);
    con_.newline();
    populationMeans(con_, sums.means(data_.traits(), totalPhenes_));
    // Waits after each population, the last one included, before the next clears the screen or
    // part 2 begins.
    con_.write(23, 2, "             Для пpодолжения нажмите любую клавишу"_cp);
    con_.waitAnyKey();
  }
  AskPartTwoQuestions();
}

void Polyst2::PrintPartOneReport() {
  report_.close();
  Printer& printer = m_.printer();
  PrintJob job{printer};
  con_.cls();
  // The notice stands while the banner goes to the printer; the screen is cleared again before the
  // populations are written.
  Put(con_, 12, 23, Role::ComputingNotice, " Подождите пожалуйста! "_cp);
  UseColour(con_, Role::Window);
  printer.endLine();
  printLine(printer, "                  ПAKET  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М "_cp);
  printLine(printer, m_.clock().date() + std::string(52, '-') + m_.clock().time());
  con_.cls();
  UseColour(con_, Role::Window);
  WritePopulations(printer, Paper::Printer);
  // Finished before AskPartTwoQuestions(), which does not return: `job` would otherwise stay in
  // scope with the report unfinished.
  job.finish();
  AskPartTwoQuestions();
}

// openReportFile() comes back only with a file chosen, so after a no nothing is written here.
void Polyst2::AskPartOneOutputFile() {
  openReportFile(false);
  WritePopulations(report_, Paper::File);
  // The file stays open through part 2; a part-2 file report closes it.
  con_.disable(Slot::F4);
  AskPartTwoQuestions();
}

// --- Part 2.

void Polyst2::WritePairs(LineSink& out, Paper paper) {
  const bool printer = paper == Paper::Printer;
  // The degrees of freedom of a whole pair, the same for all pairs: a total of 9 phenes over 3
  // traits gives 6.
  const int degrees = totalPhenes_ - data_.traits();
  for (const auto& [p1, p2] : pairOrder(data_.populations())) {
    con_.cls();
    if (printer) {
      out.endLine();
      pairCaption(out, 19, p1, p2);
      out.endLine();
      out.endLine();
      printLine(out, kPartTwoHead);
    } else {
      pairCaption(out, 20, p1, p2);
      out.endLine();
      out.endLine();
      if (!brief2_) printLine(out, "Пpизнак         r   ±  Sr           кpитеpий I    d.f"_cp);
    }
    indices::FullPairSums sums;
    for (int t = 1; t <= data_.traits(); ++t) {
      // As in WritePopulations(), this lets the report keys be served between two lines; it comes
      // before the brief test, so a brief report has it too.
      con_.step();
      const indices::FullPairTrait v = indices::fullPairTrait(data_, p1, p2, t);
      // Unlike part 1, the trait count goes in with each term, and summary() gets only the degrees
      // of freedom. Here too the sum comes before the test for brief.
      sums.add(v, data_.traits());
      if (brief2_) continue;
      if (printer) {
        out.put("          ");
        printPlainInteger(out, t);
        out.put("       ");
        plusMinus(out, "#.####", v.r, "#.####", v.sr, true);
        out.put("   ");
        printPicture(out, "#####.###", v.identity);
        out.put("         ");
      } else {
        out.put("    ");
        printPicture(out, "##", t);
        out.put("         ");
        plusMinus(out, "#.####", v.r, "#.####", v.sr, true);
        out.put("       ");
        printPicture(out, "####.###", v.identity);
        out.put("      ");
      }
      // Both layouts end in the blanks before this column, so the trait's own degrees of freedom
      // are printed in one place for both.
      printPlainInteger(out, v.degreesOfFreedom);
      out.endLine();
      if (!printer) con_.cls();
    }
    const indices::FullPairSummary s = sums.summary(degrees);
    out.endLine();
    if (printer) out.endLine();
    pairSummary(out, printer ? 19 : 17, s);
    out.endLine();
  }
}

// Calculates the pairs as WritePairs() does, but places the rows with the cursor, pauses within
// long pairs and waits for a key after each pair.
void Polyst2::ShowPartTwoReport() {
  report_.close();
  con_.cls();
  UseColour(con_, Role::Window);
  const int degrees = totalPhenes_ - data_.traits();
  for (const auto& [p1, p2] : pairOrder(data_.populations())) {
    const int first = p1, second = p2;
    // Writes from the cursor on, so it needs a freshly cleared screen: the caption comes in row 1
    // and the column heading in row 3. The pause holds this lambda by reference, so it has to be
    // declared before `page` and outlive it.
    const auto heading = [this, first, second](int lead) {
      UseColour(con_, Role::Caption);
      pairCaption(con_, lead, first, second);
      UseColour(con_, Role::Window);
      con_.newline();
      con_.newline();
      con_.println(kPartTwoHead);
    };
    con_.cls();
    heading(24);
    // 14 rows a page, from row 4; the heading of a further page stands two
    // columns to the right.
    ReportPager page(con_, 14, morePause([&heading] { heading(26); }));
    indices::FullPairSums sums;
    for (int t = 1; t <= data_.traits(); ++t) {
      const indices::FullPairTrait v = indices::fullPairTrait(data_, p1, p2, t);
      sums.add(v, data_.traits());
      if (brief2_) continue;
      // Rows 1 to 3 belong to the heading: a count() of 0 gives row 4 and 13 gives row 17, the
      // last one before the pause.
      const int row = page.count() + 4;
      con_.locate(row, 9);
      printPlainInteger(con_, t);
      con_.locate(row, 22);
      plusMinus(con_, "#.####", v.r, "#.####", v.sr, false);
      con_.locate(row, 39);
      printPicture(con_, "#####.###", v.identity);
      con_.print("         ");
      printPlainInteger(con_, v.degreesOfFreedom);
      con_.newline();
      page.lineWritten();
    }
    // In brief the column heading in row 3 is wiped: its text ends at column 59, and 62 blanks
    // from column 3 reach column 64.
    if (brief2_) con_.writeLine(3, 3, blanks(62));
    con_.newline();
    pairSummary(con_, 19, sums.summary(degrees));
    con_.newline();
    con_.write(23, 2, "                   Для пpодолжения нажмите любую клавишу"_cp);
    con_.waitAnyKey();
  }
  StartPolymix();
}

// Does not wait for the printer itself: ChoosePartTwoOutput() has done so before the call.
void Polyst2::PrintPartTwoReport() {
  report_.close();
  Printer& printer = m_.printer();
  PrintJob job{printer};
  WritePairs(printer, Paper::Printer);
  job.finish();
  StartPolymix();
}

void Polyst2::AskPartTwoOutputFile() {
  openReportFile(true);
  WritePairs(report_, Paper::File);
  // The report is complete and its file is closed at once; StartPolymix() closes it again, so
  // close() has to accept a file that is already closed.
  report_.close();
  StartPolymix();
}

}  // namespace lum
