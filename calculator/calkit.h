// calkit: the package's calculator with a memory, functions and an error
// display, and its statistics mode: one variable (typed or read from
// file.dat) with its verdicts and class table, pairs of values (regression,
// correlation, allometry), indices x/y and Student's t of two means; the
// data set can be checked, corrected and its file renamed.
//
// F1 and F2 store and recall the memory on every screen once the first
// number is typed; they let the interrupted step go on (a press during a
// typed line is served when the line is entered).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "calc_compute.h"
#include "common/colours.h"
#include "common/report_file.h"
#include "platform/machine.h"

namespace lum::calkit {

class Calkit {
 public:
  explicit Calkit(Machine& m) : m_(m), con_(m.console()) {}

  // The program's start: colour 3,0 and the face.
  [[noreturn]] void StartCalculator();

 private:
  // --- The calculator face and its key loop (calkit.cpp).
  [[noreturn]] void RedrawCalculator();
  void DrawCalculatorFace();
  void DrawDateAndTime();
  void DrawCalculatorFrame();
  void DrawHelpBox();
  [[noreturn]] void DrawCalculatorKeys();
  void BindMemoryKeys();
  [[noreturn]] void DispatchCalculatorKey();
  [[noreturn]] void DispatchInverseKey();
  [[noreturn]] void ShowCalcResult(float result);
  [[noreturn]] void ShowCalcError();
  // The blinking error and the melody at (8,49), then a key.
  void SoundErrorDisplay();
  void StoreMemory();
  void RecallMemory();
  [[noreturn]] void RunUnary(UnaryOp op);
  void ShowOperandHint();
  [[noreturn]] void EnterSecondOperand(BinaryOp op);
  [[noreturn]] void RaiseToPower();
  [[noreturn]] void LeaveCalculator();

  // --- The statistics start screen and one-variable entry
  // (calkit_statistics.cpp).
  [[noreturn]] void ShowStatisticsStart();
  void DrawStatisticsChoice();
  [[noreturn]] void ChooseTwoVariableMode();
  [[noreturn]] void RunOneVariableEntry();
  void EnterOneVariableData();
  void ReadOneVariableFile();
  void TypeOneVariableData();
  void ShowEntryProgress();
  void RepaintEntryLeft(int lastRow);
  void ClearLegendArea();
  [[noreturn]] void ComputeOneVariableStatistics();

  // --- The one-variable result screen and its reports, with the printer
  // and report-file steps both result screens share
  // (calkit_one_variable.cpp).
  [[noreturn]] void ShowOneVariableScreen();
  void DrawOneVariableHelp();
  [[noreturn]] void DispatchOneVariableKey();
  void ClearDisplay();
  void ShowMeanWithError();
  void ShowLimits();
  void ShowSelectedValue(float value);
  [[noreturn]] void OutputOneVariableResults();
  [[noreturn]] void ShowOneVariableReport();
  [[noreturn]] void PrintOneVariableReport();
  [[noreturn]] void WriteOneVariableFile();
  void ShowClassDistribution();
  // The printer reports' steps: the ready prompt, the title, the wait
  // line, the printing, the closing key.
  struct PrinterSteps {
    Role readyRole;
    std::string_view ready;
    bool blankRow8;  // the line under the prompt blanked first
    Role titleField, afterTitle;
    std::string_view wait;
    std::function<void(Printer&)> write;
  };
  [[noreturn]] void RunPrinterReport(const PrinterSteps& steps);
  // The title question and entry of a printed report; true with a title.
  bool AskPrinterTitle(Role fieldRole, Role afterRole);
  // The report-file name screen; the file is opened.
  void AskCalcReportFile(ReportFile& file);

  // --- Two variables, indices and the t-test (calkit_two_variables.cpp).
  [[noreturn]] void RunRegression();
  void EnterDataPairs();
  [[noreturn]] void ComputeRegression();
  [[noreturn]] void OutputRegressionResults();
  [[noreturn]] void ShowRegressionReport();
  [[noreturn]] void PrintRegressionReport();
  [[noreturn]] void WriteRegressionFile();
  [[noreturn]] void RunIndexStatistics();
  void EnterIndexPairs();
  void ShowIndexError();
  [[noreturn]] void RunStudentTest();
  [[noreturn]] void AskStudentMeans();

  // --- Data check, correction and rename (calkit_data_check.cpp).
  [[noreturn]] void ListDataForCorrection(int page);
  [[noreturn]] void CorrectDataValue();
  [[noreturn]] void ConfirmDataEdited(bool tooLarge);
  [[noreturn]] void RenameDataFile();

  Machine& m_;
  Console& con_;
  CalculatorState calc_;
  OneVariableData data_;
  OneVariableResults results_;
  PairData pairs_;
  RegressionResults regression_;
  std::string title_;  // the printer title, kept for the run
};

// The program's entry for main() and for tests.
void RunCalkit(Machine& m);

}  // namespace lum::calkit
