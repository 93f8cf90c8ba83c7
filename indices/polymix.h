// polymix, build 3.0 of the index program: for traits of two phenes, from
// the numerator and denominator files, the mean number of phenes and the
// share of rare phenes of each sample and the similarity index with the
// identity criterion of each pair, reported on the screen, on the printer or
// in a file; and the start of polyst2, the full calculation from typed
// counts.
//
// The methods are the program's screens. A screen continues at the next
// one by a call or a jump and never returns; every way back to the program
// menu resets all the data and closes the report file.
#pragma once

#include "common/data_dialogs.h"
#include "common/program_screens.h"
#include "common/report_file.h"
#include "index_compute.h"
#include "platform/machine.h"
#include "polymix_builds.h"

namespace lum {

class Polymix {
 public:
  explicit Polymix(Machine& m, const PolymixBuild& build = kPolymixBuild30);

  void StartProgram();

  // The program menu, its help page and the title of the short calculation.
  [[noreturn]] void ShowBlockMenu();
  [[noreturn]] void ShowHelpText(bool returnToTitle);
  [[noreturn]] void ShowShortTitle();

  // Data entry and reading.
  [[noreturn]] void AskSampleAndTraitCounts();
  [[noreturn]] void SkipFrequencyTable();
  [[noreturn]] void PrintFrequencyTable();

  // The questions and the two output bars.
  [[noreturn]] void AskComputeMuAndH();
  [[noreturn]] void ChooseMuOutput();
  [[noreturn]] void AskComputeSimilarity();
  [[noreturn]] void ChooseSimilarityOutput();

  // The reports of mu and h (Paper for the printer and the file).
  [[noreturn]] void PrintMuReport();
  [[noreturn]] void ShowMuReport();
  [[noreturn]] void AskMuOutputFile();
  // The reports of the similarity.
  [[noreturn]] void PrintSimilarityReport();
  [[noreturn]] void ShowSimilarityReport();
  [[noreturn]] void AskSimilarityOutputFile();
  [[noreturn]] void ShowEndOfReportBox();

  [[noreturn]] void ExitToDos();

  // The paper report bodies (public for the tests).
  enum class Paper { Printer, File };
  void WriteMuSamples(LineSink& out, Paper paper);
  void WriteSimilarityPairs(LineSink& out, Paper paper);

 private:
  BlockMenuForm menuForm();
  void resetData();
  void readData();
  // The report-file dialog: the first file of a pass is created, a later one
  // appended to; then the head. "No" goes back to the mu/h bar.
  void openReportFile();
  void writeFilesLine(LineSink& out, std::string_view lead);
  // The head of the printer reports: the dated banner, the files and an
  // empty line.
  void printReportHead(Printer& printer);
  // The screen reports' rows: a pause after 17 in build 3.0; build 2.2
  // scrolls on.
  ReportPager screenPager();
  void countScreenRow(ReportPager& pager) {
    if (build_.pagedScreenReports) pager.lineWritten();
  }
  // A report started by a report key while a file report ran: the file
  // keeps what it holds, flushed and closed (a later file report of the
  // pass appends to it).
  void finishAbandonedFile() { report_.close(); }

  Machine& m_;
  Console& con_;
  PolymixBuild build_;
  std::int16_t samples_ = 0;
  float traits_ = 0;    // M as typed
  int traitsRead_ = 0;  // M rounded
  std::string numerator_, denominator_;
  SampleTraitMatrix counts_, sides_;  // A and B
  ReportFile report_;
  bool reportCreated_ = false;
};

// The program's entry: runs polymix until it ends or starts another program.
void RunPolymix(Machine& m);
// An earlier build of it (polymix22).
void RunPolymixBuild(Machine& m, const PolymixBuild& build);

}  // namespace lum
