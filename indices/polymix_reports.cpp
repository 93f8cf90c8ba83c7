// polymix's reports of mu and h and of the similarity, on the printer, in
// the report file and on the screen. Each computes its whole report from
// tables A and B with its sums at zero for every sample and pair, so that a
// report key pressed while another report runs starts its own report from
// a clean state.
#include "common/print.h"
#include "common/shell_routines.h"
#include "platform/cp866.h"
#include "polymix.h"

namespace lum {

namespace {

// "Выбоpка  i  - Выбоpка  j " after `lead`.
void pairLine(LineSink& out, std::string_view lead, int i, int j) {
  // The lead carries its own margin and the first word, so the paper and screen reports share this
  // line and differ only in where it starts.
  out.put(lead);
  printPlainInteger(out, i);
  out.put(" - Выбоpка "_cp);
  printPlainInteger(out, j);
  out.endLine();
}

// The blanks at both ends keep the words apart from the date put before them and the time put
// after them.
constexpr std::string_view kPrinterBanner = "      ПAКЕТ  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М       "_cp;

}  // namespace

// Called inside an open PrintJob by both printer reports, ahead of their titles. The empty line at
// the end separates the files line from the title that the caller prints next.
void Polymix::printReportHead(Printer& printer) {
  printLine(printer, m_.clock().date() + std::string(kPrinterBanner) + m_.clock().time());
  writeFilesLine(printer, "                 Использованы файлы: "_cp);
  printer.endLine();
}

// --- mu and h.

void Polymix::WriteMuSamples(LineSink& out, Paper paper) {
  // One body serves both papers; they differ in the rule, in the way the trait number is set and
  // in the width of the value columns. A change to one layout must keep its heading, number and
  // pictures in step.
  const bool printer = paper == Paper::Printer;
  const std::string_view rule = printer ? "       ------------------------------------------------------"
                                        : "       ------------------------------------------------";
  // The rule opens each sample and is printed once more after the last, so 3 samples give 4 rules
  // and no samples give a single one.
  for (int i = 1; i <= samples_; ++i) {
    printLine(out, rule);
    out.put("       Выбоpка "_cp);
    printPlainInteger(out, i);
    out.endLine();
    printLine(out, "       ПРИЗНAK       Mu         Sm          h           Sh "_cp);
    // Declared inside the loop so that each sample starts from empty sums; moved outside, the
    // means of sample 2 would include the traits of sample 1.
    indices::ShortSampleSums sums;
    for (int t = 1; t <= traitsRead_; ++t) {
      // A step boundary, so that the report keys are served while the lines
      // go to the printer or the file.
      con_.step();
      const indices::ShortTraitIndex v = indices::shortTraitIndex(counts_, sides_, i, t);
      sums.add(v);
      if (printer) {
        out.put("        ");
        printPlain(out, t);
        nextZone(out);
      } else {
        out.put("         ");
        printPicture(out, "##", t);
      }
      // The order of the values must follow the heading: Mu, Sm, h, Sh. A printer column is 12
      // places wide (5 blanks, 5 for the number, 2 blanks), a file column 13.
      for (float x : {v.mu, v.sm, v.h, v.sh})
        printPicture(out, printer ? "     #.###  " : "      #.###  ", x);
      out.endLine();
    }
    // The means take traits_, the number as typed, while the loop above runs to the rounded
    // traitsRead_. With 3.4 typed, 3 traits are added and 3.4 is handed over, so the two are not
    // interchangeable.
    const indices::ShortSampleMeans means = sums.means(traits_);
    out.endLine();
    printLabelled(out, "        CPEДНЯЯ Mu = "_cp, means.mu);
    printLabelled(out, "        CPEДНЯЯ Sm = "_cp, means.sm);
    printLabelled(out, "        CPEДНЯЯ h  = "_cp, means.h);
    printLabelled(out, "        CPEДНЯЯ Sh = "_cp, means.sh);
  }
  printLine(out, rule);
}

void Polymix::PrintMuReport() {
  // Closing comes before anything else, so that a file report broken off by the report key is
  // finished before this one prints.
  finishAbandonedFile();
  con_.cls();
  WaitForPrinter(con_);
  Printer& printer = m_.printer();
  PrintJob job{printer};
  printer.endLine();
  printReportHead(printer);
  printLine(printer, "                ФЕНЕТИЧЕСКИЕ ПAРAМЕТРЫ ВЫБОРОК"_cp);
  printLine(printer, "                     ПО Л.A.VODIVIZIZОМУ"_cp);
  WriteMuSamples(printer, Paper::Printer);
  // The job is finished by hand because the next call never returns: the end of this scope, where
  // job would go, is not reached before the next screen runs.
  job.finish();
  AskComputeSimilarity();
}

void Polymix::AskMuOutputFile() {
  // Comes back only when the user has accepted a file; a "no" leaves for the mu/h bar and nothing
  // below runs.
  openReportFile();
  printLine(report_, "                     ФЕНЕТИЧЕСКИЕ ПAРAМЕТРЫ ВЫБОРОК"_cp);
  printLine(report_, "                          ПО Л.A.VODIVIZIZОМУ"_cp);
  WriteMuSamples(report_, Paper::File);
  // The empty line sets this report off from whatever is appended to the file later.
  report_.endLine();
  // The file stays open: a similarity file report of this pass appends to it.
  AskComputeSimilarity();
}

ReportPager Polymix::screenPager() {
  // Run by the pager after a pause, to head the rows that follow as a continuation of the same
  // table.
  const auto continued = [this] { con_.println("                       П p о д о л ж е н и е"_cp); };
  // In build 3.0 a sample of 20 traits pauses after row 17 and then shows the other 3. In build
  // 2.2 the pager is still made, but countScreenRow never reports a row to it.
  return ReportPager(con_, 17, PagePause{"                     < M O R E >", Role::Dialog, continued});
}

void Polymix::ShowMuReport() {
  finishAbandonedFile();
  // One pager serves all samples, so its count has to be reset after each of them.
  ReportPager pager = screenPager();
  for (int i = 1; i <= samples_; ++i) {
    con_.cls();
    con_.newline();
    con_.println("               ФЕНЕТИЧЕСКИЕ ПAРAМЕТРЫ ВЫБОРОК"_cp);
    con_.println("                    ПО Л.A.VODIVIZIZОМУ"_cp);
    con_.println("            ----------------------------------------");
    con_.print("            ВЫБОРКA "_cp);
    printPlainInteger(con_, i);
    con_.newline();
    con_.print("     ПРИЗНAК"_cp);
    for (std::string_view head : {"    Mu", "   Sm   ", " h", "Sh"}) {
      nextZone(con_);
      con_.print(head);
    }
    con_.newline();
    indices::ShortSampleSums sums;
    for (int t = 1; t <= traitsRead_; ++t) {
      const indices::ShortTraitIndex v = indices::shortTraitIndex(counts_, sides_, i, t);
      sums.add(v);
      con_.print("       ");
      printPlain(con_, t);
      nextZone(con_);
      for (float x : {v.mu, v.sm, v.h, v.sh}) printPicture(con_, "    #.###   ", x);
      con_.newline();
      // Only trait rows are counted, not the headings or the means.
      countScreenRow(pager);
    }
    const indices::ShortSampleMeans means = sums.means(traits_);
    con_.newline();
    printLabelled(con_, "               CРЕДНЕЕ Mu = "_cp, means.mu);
    printLabelled(con_, "               CРЕДНЕЕ Sm = "_cp, means.sm);
    printLabelled(con_, "               CРЕДНЕЕ h = "_cp, means.h);
    printLabelled(con_, "               CРЕДНЕЕ Sh = "_cp, means.sh);
    // Without the reset the rows of one sample would count towards the next: after 10 traits in
    // sample 1, sample 2 would pause at its row 7.
    pager.reset();
    con_.println("            -----------------------------------------");
    con_.println("               Нажмите любую клавишу"_cp);
    // The next sample begins by clearing the screen, so this wait is what keeps the means
    // readable.
    con_.waitAnyKey();
  }
  con_.newline();
  con_.println("          ----------------------------------------");
  AskComputeSimilarity();
}

// --- The similarity.

void Polymix::WriteSimilarityPairs(LineSink& out, Paper paper) {
  // The same scheme as WriteMuSamples, with a pair of samples in place of one sample. The rule is
  // the same for both papers here; only the heading and the trait number differ.
  const bool printer = paper == Paper::Printer;
  const std::string_view rule = "         ─────────────────────────────────────────────────"_cp;
  // pairOrder alone decides which pairs are reported and in what order, and the screen report uses
  // it too, so both list the same pairs.
  for (const auto& [i, j] : pairOrder(samples_)) {
    printLine(out, rule);
    pairLine(out, "         Выбоpка "_cp, i, j);
    printLine(out, printer ? "         ПРИЗНAК        r           Sr          Кpитеpий-I"_cp
                           : "         ПРИЗНAК        r           Sr         Кpитеpий-I"_cp);
    // Fresh for each pair, so that no trait of an earlier pair enters the summary.
    indices::ShortPairSums sums;
    for (int t = 1; t <= traitsRead_; ++t) {
      // Needed once per trait line for the same reason as in WriteMuSamples: without it a report
      // key would wait during a long run.
      con_.step();
      const indices::ShortPairTrait v = indices::shortPairTrait(counts_, sides_, i, j, t);
      sums.add(v);
      if (printer) {
        out.put("          ");
        printPlain(out, t);
      } else {
        out.put("         ");
        printPicture(out, "##", t);
      }
      out.put("      ");
      // Each value takes 13 places: a blank, 4 digits, the point, 5 decimals and 2 blanks. The
      // order is that of the heading: r, Sr, criterion.
      for (float x : {v.r, v.sr, v.identity}) printPicture(out, " ####.#####  ", x);
      out.endLine();
    }
    // As with the means of mu and h, the summary gets the number of traits as typed, not the
    // rounded loop limit.
    const indices::ShortPairSummary s = sums.summary(traits_);
    out.endLine();
    printLabelled(out, "          CРЕДНИЙ ПОКAЗАТЕЛЬ СХОДСТВA       r  = "_cp, s.r);
    printLabelled(out, "          СРЕДНЕЕ КВAДРAТИЧНОЕ ОТКЛ. r     Sr  = "_cp, s.sr);
    printLabelled(out, "          СУММAРНЫЙ КРИТЕРИЙ ИДЕНТИЧНОСТИ   I  = "_cp, s.identity);
    printLabelled(out, "          Число степеней свободы для I    d.f. = "_cp, s.degreesOfFreedom);
  }
  printLine(out, rule);
}

void Polymix::PrintSimilarityReport() {
  // AskMuOutputFile leaves its file open for a similarity report, so this close matters even when
  // no report was broken off.
  finishAbandonedFile();
  con_.cls();
  con_.newline();
  WaitForPrinter(con_);
  Printer& printer = m_.printer();
  PrintJob job{printer};
  printReportHead(printer);
  printLine(printer, "          ПОКAЗAТЕЛЬ СХОДСТВA И КРИТЕРИЙ ИДЕНТИЧНОСТИ"_cp);
  printLine(printer, "                    ПО Л.A.VODIVIZIZОМУ  "_cp);
  WriteSimilarityPairs(printer, Paper::Printer);
  // Finished before the jump, since ShowEndOfReportBox does not return here.
  job.finish();
  ShowEndOfReportBox();
}

void Polymix::AskSimilarityOutputFile() {
  // If the mu report of this pass went to a file, this report is appended; otherwise the file is
  // created.
  openReportFile();
  report_.endLine();
  printLine(report_, "          ПОКAЗAТЕЛЬ СХОДСТВA И КРИТЕРИЙ ИДЕНТИЧНОСТИ"_cp);
  printLine(report_, "                    ПО Л.A.VODIVIZIZОМУ  "_cp);
  WriteSimilarityPairs(report_, Paper::File);
  con_.cls();
  // The pass ends here: the file is closed and control goes straight to the menu, without the end
  // box that the printer and screen reports show.
  report_.close();
  ShowBlockMenu();
}

void Polymix::ShowSimilarityReport() {
  // Closes the mu file that may still be open from this pass, as in PrintSimilarityReport.
  finishAbandonedFile();
  con_.cls();
  ReportPager pager = screenPager();
  for (const auto& [i, j] : pairOrder(samples_)) {
    con_.cls();
    con_.newline();
    con_.println("         ПОКAЗAТЕЛЬ СХОДСТВA И КРИТЕРИЙ ИДЕНТИЧНОСТИ"_cp);
    con_.println("                    ПО Л.A.VODIVIZIZОМУ  "_cp);
    con_.println("        ─────────────────────────────────────────────"_cp);
    pairLine(con_, "              Выбоpка "_cp, i, j);
    con_.println("       ПРИЗНAК          r-сходства           Sr         i-идентичности"_cp);
    indices::ShortPairSums sums;
    for (int t = 1; t <= traitsRead_; ++t) {
      const indices::ShortPairTrait v = indices::shortPairTrait(counts_, sides_, i, j, t);
      sums.add(v);
      con_.print("       ");
      printPlain(con_, t);
      nextZone(con_);
      printPicture(con_, "       ####.#####  ", v.r);
      printPicture(con_, "       ####.#####  ", v.sr);
      con_.print(" ");
      // The criterion is printed plain, without a picture, so its width follows the value and its
      // digits need not line up down the column.
      printPlain(con_, v.identity);
      con_.newline();
      countScreenRow(pager);
    }
    const indices::ShortPairSummary s = sums.summary(traits_);
    con_.newline();
    printLabelled(con_, "         СРЕДНИЙ ПОКAЗAТЕЛЬ СХОДСТВA        r = "_cp, s.r);
    printLabelled(con_, "         СРЕДНЕЕ СТAНДAРТНОЕ ОТКЛОНЕНИЕ r  Sr = "_cp, s.sr);
    printLabelled(con_, "         СУММAРНЫЙ КРИТЕРИЙ ИДЕНТИЧНОСТИ    I = "_cp, s.identity);
    printLabelled(con_, "         Число степеней свободы для I     d.f.= "_cp, s.degreesOfFreedom);
    // Starts the row count afresh for the next pair, as ShowMuReport does for the next sample.
    pager.reset();
    con_.println("         -------------------------------------------------");
    con_.println("                 Нажмите любую клавишу"_cp);
    con_.waitAnyKey();
  }
  con_.println("          ──────────────────────────────────────────"_cp);
  ShowEndOfReportBox();
}

}  // namespace lum
