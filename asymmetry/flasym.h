// flasym, the fluctuating asymmetry program: qualitative traits from
// four-field tables or from left and right codes per individual,
// quantitative traits from left and right measurements, and the
// point-biserial relation of a measurement to a phene; every report to the
// screen, the printer or a report file.
//
// The methods are the program's screens. A screen continues at the next one
// by a call or a jump and never returns. The restart clears every value;
// the menu reached from a declined entry keeps them.
#pragma once

#include <string_view>
#include <vector>

#include "asym_compute.h"
#include "common/program_screens.h"
#include "common/report_file.h"
#include "platform/machine.h"

namespace lum {

class Flasym {
 public:
  explicit Flasym(Machine& m);

  enum class Section { Qualitative, Quantitative, Biserial };
  enum class InputWay { None, FourFieldTables, QualitativePairs, QuantitativePairs, BiserialPairs };
  enum class Paper { Printer, File };

  // The program start and the restart: every value cleared, then the menu.
  [[noreturn]] void StartAsymmetryModule();
  [[noreturn]] void RestartAsymmetryModule();

  // The menu with its three lit-item states, the titles and the help pages.
  [[noreturn]] void ShowBlockMenu();
  [[noreturn]] void HighlightMenuItemOne();
  [[noreturn]] void HighlightMenuItemTwo();
  [[noreturn]] void HighlightMenuItemThree();
  [[noreturn]] void DrawProgramTitle(Section section);
  [[noreturn]] void ShowHelpText();
  [[noreturn]] void ShowQualitativeHelp();
  [[noreturn]] void ShowQuantitativeHelp();
  [[noreturn]] void ShowBiserialHelp();
  [[noreturn]] void ExitToDos();

  // Data entry.
  [[noreturn]] void AskQualitativeInputMode();
  [[noreturn]] void InputFourFieldTables();
  [[noreturn]] void EnterQualitativeSample();
  [[noreturn]] void StartQuantitativeEntry();
  [[noreturn]] void StartBiserialEntry();
  [[noreturn]] void EnterSampleSize();
  [[noreturn]] void ReviewDataArray();

  // The output bars.
  [[noreturn]] void ChooseFourFieldOutput();
  [[noreturn]] void ChooseQualitativePairsOutput();
  [[noreturn]] void ChooseQuantitativeOutput();
  [[noreturn]] void ComputePointBiserial();

  // The reports.
  [[noreturn]] void SelectFourFieldScreenOutput();
  [[noreturn]] void SelectQualitativeScreenOutput();
  [[noreturn]] void PrintQualitativeHeader();
  [[noreturn]] void AskOutputFile();
  [[noreturn]] void ComputeQuantitativeAsymmetry(OutputTarget target);
  [[noreturn]] void StartQuantitativePrinterReport();
  [[noreturn]] void ShowBiserialReport();
  [[noreturn]] void PrintBiserialReport();

  // The report lines of the printer and the file (public for the tests).
  static void WriteQualitativeHead(LineSink& out);
  static void PrintQualitativeRow(LineSink& out, const asym::QualitativeStats& s, int trait);
  static void PrintFisherComparison(LineSink& out, const asym::QualitativeStats& s, Paper paper);
  static void WriteQuantitativeLines(LineSink& out, const asym::QuantitativeStats& s, Paper paper);
  static void WriteBiserialLines(LineSink& out, const asym::BiserialStats& s, Paper paper);

 private:
  void resetData();
  [[noreturn]] void ReadMenuKeys(int lit);
  // The tables of a qualitative report: K four-field tables, or the one
  // counted from the pairs.
  std::vector<asym::FourField> qualitativeTables() const;
  // Each trait's part of the report on its target, then the end of the
  // report (lummenu after four-field tables, else the restart).
  [[noreturn]] void RunTraitLoop(OutputTarget target, ReportFile* file);
  [[noreturn]] void FinishQualitativeReport();
  void ShowQualitativePages(const asym::QualitativeStats& s, int trait);
  void ShowQuantitativeReport(const asym::QuantitativeStats& s);
  void WriteQuantitativeReport(ReportFile& file);
  void WriteBiserialReport(ReportFile& file);
  [[noreturn]] void DeclineOutputFile();
  void DrawAsymmetryBar();
  void ArmBarKeys(Target file, Target screen, Target printer);
  void WaitForPrinterAndClear();
  void WritePrinterHead(LineSink& out, bool emptyFirst);

  Machine& m_;
  Console& con_;
  Section section_ = Section::Qualitative;
  InputWay way_ = InputWay::None;
  bool fileCreated_ = false;  // the pass's first file report has created its file
  // Four-field tables, index 0 unused as typed.
  std::vector<asym::FourField> tables_;
  // The pairs of the individuals 1..n (kept from index 0): left value or
  // phene code, right value or measurement.
  std::vector<float> x_, y_;
  asym::FourField pairTable_;
  asym::BiserialStats biserial_;
};

// The program's entry: runs it from its menu until it ends or starts
// another program.
void RunFlasym(Machine& m);

}  // namespace lum
