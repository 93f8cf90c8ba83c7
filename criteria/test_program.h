// test, build 2.2: the statistical tests between samples from the numerator
// and denominator files. After the title screen and the data entry the
// tests menu offers the multiple G-test of goodness of fit, the chi-square
// test of homogeneity, the pairwise G-test of independence and Fisher's φ
// criterion, each reported on the screen, on the printer or in a file; a
// temporary command shell; and the exit. Every finished report starts the
// main menu program.
//
// The methods are the program's screens. A screen continues at the next one
// by a call or a jump and never returns. The data read at the entry stay in
// memory until the program ends: every way back to the tests menu (a test
// declined, Esc on an output bar, the file question answered no, the shell)
// keeps them.
#pragma once

#include <optional>
#include <string>

#include "common/data_dialogs.h"
#include "common/program_screens.h"
#include "platform/machine.h"
#include "test_compute.h"

namespace lum {

class TestProgram {
 public:
  explicit TestProgram(Machine& m);

  // The program's entry: runs it from its title screen until it ends or
  // starts another program.
  void StartProgram();

  // --- The flow.
  [[noreturn]] void DrawProgramTitle();
  [[noreturn]] void ShowHelpText();
  [[noreturn]] void AskSampleAndTraitCounts();
  [[noreturn]] void PrintFrequencyTable();
  [[noreturn]] void ReadFrequencyFiles();
  [[noreturn]] void ShowBlockMenu();
  [[noreturn]] void FocusMultipleGItem();
  [[noreturn]] void FocusChiSquareItem();
  [[noreturn]] void FocusPairGItem();
  [[noreturn]] void FocusFisherItem();
  [[noreturn]] void FocusShellItem();
  [[noreturn]] void FocusQuitItem();
  [[noreturn]] void ShellToDos();
  [[noreturn]] void ReturnToMainMenu();
  [[noreturn]] void ExitToDos();

  // The tests of the menu; each has its writers for the three targets (a
  // table in test_reports.cpp).
  enum class Test { MultipleG, ChiSquare, PairG, Fisher };

  // --- The multiple G-test.
  [[noreturn]] void RunMultipleGTest();
  [[noreturn]] void SelectMultipleGScreen();
  [[noreturn]] void PrintMultipleGHeader();
  [[noreturn]] void WriteMultipleGHeader(ReportFile& file);
  [[noreturn]] void ShowMultipleGReport();

  // --- The chi-square test.
  [[noreturn]] void RunChiSquareTest();
  [[noreturn]] void PrintChiSquareReport();
  [[noreturn]] void ShowChiSquareReport();
  [[noreturn]] void WriteChiSquareTrait(ReportFile& file);

  // --- The pairwise G-test.
  [[noreturn]] void RunPairGTest();
  [[noreturn]] void PrintPairGHeader();
  [[noreturn]] void ShowPairGReport();
  [[noreturn]] void WritePairGHeader(ReportFile& file);

  // --- Fisher's criterion.
  [[noreturn]] void RunFisherTest();
  [[noreturn]] void PrintFisherHeader();
  [[noreturn]] void ShowFisherReport();
  [[noreturn]] void WriteFisherHeader(ReportFile& file);

 private:
  // The paper reports' bodies: the printer and the file take the same
  // lines, but for the pictures of the pair G in the file.
  enum class Paper { Printer, File };
  void WriteMultipleGTitle(LineSink& out);
  void WriteMultipleGReport(LineSink& out);
  void WriteChiSquareLines(LineSink& out);
  void WritePairGLines(LineSink& out, Paper paper);
  void WriteFisherLines(LineSink& out);

  void resetData();
  void readData();
  // The items of the tests menu.
  void drawItem(int index, bool lit, bool fullDrawing);
  [[noreturn]] void focus(int index);
  // The start of a test: the information box, the question; true on yes.
  bool askToRun(std::initializer_list<std::string_view> box, Role after, bool enterIsYes);
  // The output bar of a test with its report keys.
  [[noreturn]] void chooseOutputTarget(Test test);
  // A report key was taken: the report keys hold until the report ends or
  // leads back to the tests menu.
  void holdReportKeys();
  void releaseReportKeys();
  // The report-file dialog: on a yes the file is open with its head; a no
  // continues at the tests menu.
  void askOutputFile(ReportFile& file);
  // The expected ratio P,Q for the report that follows.
  void AskExpectedRatio(OutputTarget target);

  // The screen reports' pause after a full page.
  ReportPager pager(int limit, std::string_view pause, std::string_view continuation, bool emptyLine);
  void waitForKey(Role role, std::string_view text);

  Machine& m_;
  Console& con_;
  FrequencyFiles files_;
  criteria::TestData data_;
  criteria::MultipleGWork work_;
  SampleTraitMatrix proportions_;
  criteria::ExpectedRatio ratio_;
  bool menuShown_ = false;   // the tests menu was drawn once
  bool reportKeys_ = false;  // an output bar has armed F4, F5 and F6
};

// The program's entry.
void RunTest(Machine& m);

}  // namespace lum
