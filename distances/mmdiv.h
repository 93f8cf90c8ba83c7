// mmdiv, build 3.0 of the distance program: the mean measure of divergence
// (MMD) and its standard deviation (MSD) between every pair of samples from
// the numerator, denominator and association files, after Sjøvold or after
// Hartman, reported on the screen, on the printer or in a file; and the box
// that starts the genetic distances program (gendist).
//
// The same program runs the earlier builds 2.2 and 2.1 (mmdiv_builds.h):
// two data files, Berry and Smith's transformation, shorter reports, and a
// genetic block with a short Nei and Rogers calculation of its own.
//
// The methods are the program's screens. A screen continues at the next
// one by a call or a jump and never returns; every way back to the
// program menu resets all the data.
#pragma once

#include "common/data_dialogs.h"
#include "common/program_screens.h"
#include "mmd_compute.h"
#include "mmdiv_builds.h"
#include "platform/machine.h"

namespace lum {

class Mmdiv {
 public:
  explicit Mmdiv(Machine& m, const MmdivBuild& build = Build30());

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
  [[noreturn]] void TransformBerrySmith();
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

  // The short Nei and Rogers block of the earlier builds.
  [[noreturn]] void AskShortGeneticData();
  [[noreturn]] void PrintNeiFrequencyTable();
  [[noreturn]] void ReadNeiFrequencyFiles();
  [[noreturn]] void ComputeNeiFrequencies();
  [[noreturn]] void ChooseNeiOutputTarget();
  [[noreturn]] void PrintNeiReport();
  [[noreturn]] void ShowNeiScreenReport();
  [[noreturn]] void WriteNeiReport(ReportFile& file);

  [[noreturn]] void ExitToDos();

  // The report bodies, one per kind of sink (public for the tests).
  void WritePairBlocks(LineSink& out, OutputTarget paper);
  void WriteFrequencyTable(LineSink& out);
  // The short block's pairs to the printer or a file.
  void WriteNeiPairs(LineSink& out, OutputTarget paper);

  const mmd::TransformedData& data() const { return data_; }

 private:
  BlockMenuForm menuForm();
  void resetData();
  // Colour 7,0 where build 3.0 sets it before the main menu starts.
  void dosColour();
  // Every pair of the short block computed once before a printer or file
  // report starts: an undefined pair ends the program before a line is
  // written or a file replaced.
  void checkNeiPairs();
  // The earlier builds' end of the MMD data dialog: the memory check, the
  // table question on `row`, and the reading.
  [[noreturn]] void askTwoFileTable(int row);
  // The short block's end of its data dialog: the memory check, the table
  // question on `row`, and the reading.
  [[noreturn]] void askNeiTable(int row);
  // Build 2.1's counts, "S,T" on one line at (3,54), and the two file
  // names on rows 5 and 7.
  void AskCountsOnOneLine(FrequencyFiles& files, std::string_view prompt);
  // The output bar with F4; F4 leads to the report-file dialog for the
  // short block's report (`neiReport`) or the MMD one, Enter prints.
  [[noreturn]] void ChooseOutputWithFiles(bool neiReport, Target screen, Target printer, Target escape);
  // Build 2.1's output bars: F5, F6 and F7, with F1 for the menu's help.
  [[noreturn]] void ChooseOutputWithoutFiles(int labelCol, std::string_view label, Target screen,
                                             Target printer);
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
  // The rule across the screen and "Выбоpка i - Выбоpка j".
  void ShowPairLine(int first, int second);
  void ShowPairHeader(int first, int second);
  void ShowTraitDistance(int row, const mmd::TraitDistance& trait);
  void ShowPairSummary(const mmd::PairSummary& summary);

  Machine& m_;
  Console& con_;
  const MmdivBuild& build_;
  FrequencyFiles files_;
  FrequencyTables tables_;
  SampleTraitMatrix association_;
  mmd::TransformedData data_;
  // The short block: its own file names (its counts are S and T), P = K/N,
  // and whether F4 was pressed on its output bar (the report-file dialog
  // then writes its report, not the MMD one).
  FrequencyFiles neiFiles_;
  SampleTraitMatrix neiP_;
  bool neiFileReport_ = false;
};

// The printer head of the earlier builds: "  Дата: ", the date, "   Файлы: ",
// the numerator name, "  ", the denominator name, "    Вpемя: ", the time.
void PrintEarlierPrinterHead(LineSink& out, const Clock& clock, const FrequencyFiles& files);

// A pair's line after `indent`: "Выбоpка" i "- Выбоpка" j on the printer,
// "Сpавниваемые выбоpки: " i " - " j in a file.
void PrintPairLine(LineSink& out, OutputTarget paper, std::string_view indent, int first, int second);

// The program's entry: runs it from its menu until it ends or starts
// another program.
void RunMmdiv(Machine& m);
// The same for an earlier build.
void RunMmdivBuild(Machine& m, const MmdivBuild& build);

}  // namespace lum
