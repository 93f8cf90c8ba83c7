// mmdiv, build 3.0 of the distance program: the mean measure of divergence
// (MMD) and its standard deviation (MSD) between every pair of samples from
// the numerator, denominator and association files, after Sjøvold or after
// Hartman, reported on the screen, on the printer or in a file; and the box
// that starts the genetic distances program (gendist).
//
// The methods are the program's screens. A screen continues at the next
// one by a call or a jump and never returns; every way back to the
// program menu resets all the data.
#pragma once

#include "common/data_dialogs.h"
#include "common/program_screens.h"
#include "mmd_compute.h"
#include "platform/machine.h"

namespace lum {

class Mmdiv {
 public:
  explicit Mmdiv(Machine& m);

  // The program menu and its help page.
  [[noreturn]] void ShowBlockMenu();
  [[noreturn]] void ResetBlockMenu();
  [[noreturn]] void ShowHelpText();

  // The MMD block: title, help, data dialog, printed table, method menu.
  [[noreturn]] void ShowMmdTitle();
  [[noreturn]] void ShowMmdHelpText();
  [[noreturn]] void AskSampleAndTraitCounts();
  [[noreturn]] void PrintFrequencyTable();
  [[noreturn]] void SkipFrequencyTable();
  [[noreturn]] void AskComputeDistances();
  [[noreturn]] void ChooseMmdMethod();
  [[noreturn]] void TransformSjovold();
  [[noreturn]] void TransformHartman();
  [[noreturn]] void ChooseOutputTarget();

  // The three reports.
  [[noreturn]] void LoopPrinterSamples();
  [[noreturn]] void ShowScreenReport();
  [[noreturn]] void AskOutputFile();

  // The genetic block.
  [[noreturn]] void ShowGeneticTitle();
  [[noreturn]] void OpenGeneticHelp();
  [[noreturn]] void ShowGeneticHelpText();
  [[noreturn]] void ChooseGeneticVariant();

  [[noreturn]] void ExitToDos();

  // The report bodies, one per kind of sink (public for the tests).
  void WritePairBlocks(LineSink& out, OutputTarget paper);
  void WriteFrequencyTable(LineSink& out);

  const mmd::TransformedData& data() const { return data_; }

 private:
  BlockMenuForm menuForm();
  void resetData();
  // The three data files into the tables.
  void readData();
  void waitLine();
  std::string_view methodLine() const;

  // The paper reports' pieces.
  void PrintPairHeader(LineSink& out, OutputTarget paper, int first, int second);
  void PrintTraitDistance(LineSink& out, const mmd::TraitDistance& trait);
  void PrintPairSummary(LineSink& out, OutputTarget paper, const mmd::PairSummary& summary);
  // The screen report's pieces.
  void ShowReportHead();
  void ShowPairHeader(int first, int second);
  void ShowTraitDistance(int row, const mmd::TraitDistance& trait);
  void ShowPairSummary(const mmd::PairSummary& summary);

  Machine& m_;
  Console& con_;
  FrequencyFiles files_;
  FrequencyTables tables_;
  SampleTraitMatrix association_;
  mmd::TransformedData data_;
};

// The program's entry: runs it from its menu until it ends or starts
// another program.
void RunMmdiv(Machine& m);

}  // namespace lum
