// polyst2, the full calculation of the indices for traits of 2 to 20
// phenes from counts typed for every trait and population: part 1 gives
// the mean number of phenes and the share of rare phenes of each
// population, part 2 the similarity index and the identity criterion of
// each pair, each on the screen, the printer or in a file, in full or
// brief. Installed as polyst2.ovx and polyst2b.ovx; every way out starts
// polymix again.
#pragma once

#include "common/program_screens.h"
#include "common/report_file.h"
#include "index_compute.h"
#include "platform/machine.h"

namespace lum {

class Polyst2 {
 public:
  explicit Polyst2(Machine& m);

  void StartProgram();

  [[noreturn]] void ShowStartScreen();
  [[noreturn]] void ShowHelpText();
  [[noreturn]] void AskCounts();
  [[noreturn]] void ConvertToFrequencies();

  // Part 1: the questions, the bar and the reports.
  [[noreturn]] void AskPartOneQuestions();
  [[noreturn]] void ChoosePartOneOutput();
  [[noreturn]] void ShowPartOneReport();
  [[noreturn]] void PrintPartOneReport();
  [[noreturn]] void AskPartOneOutputFile();
  // Part 2.
  [[noreturn]] void AskPartTwoQuestions();
  [[noreturn]] void ChoosePartTwoOutput();
  [[noreturn]] void ShowPartTwoReport();
  [[noreturn]] void PrintPartTwoReport();
  [[noreturn]] void AskPartTwoOutputFile();

  // Every way out: polymix again (after a cleared screen where `clear`).
  [[noreturn]] void StartPolymix(bool clear = true);

  // The paper report bodies (public for the tests).
  enum class Paper { Printer, File };
  void WritePopulations(LineSink& out, Paper paper);
  void WritePairs(LineSink& out, Paper paper);

  const indices::PheneCounts& data() const { return data_; }

 private:
  void drawEntryFrame();
  // The counts of the phenes of trait t, population after population.
  void askPheneCounts(int trait);
  // The report-file dialog; a "no" goes back to the part-1 questions.
  void openReportFile(bool partTwo);

  Machine& m_;
  Console& con_;
  indices::PheneCounts data_;
  int totalPhenes_ = 0;  // KT
  bool brief1_ = false, brief2_ = false;
  ReportFile report_;
};

void RunPolyst2(Machine& m);

}  // namespace lum
