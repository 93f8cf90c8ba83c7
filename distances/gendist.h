// gendist: Nei's standard genetic identity and distance and Rogers'
// distance between every pair of populations, from allele frequencies typed
// locus by locus. mmdiv starts it; the screen and file reports start mmdiv
// again, the printer report starts the data entry afresh.
#pragma once

#include <vector>

#include "common/report_file.h"
#include "gendist_compute.h"
#include "platform/line_sink.h"
#include "platform/machine.h"

namespace lum::gendist {

// The Nei block: title, column numbers, one row per population (distance
// above the diagonal, identity below it), each value rounded to three
// decimals. `pairs` from computeAllPairs. The screen and the printer share
// their texts; the file has its own titles.
void WriteNeiBlock(LineSink& out, int populations, const std::vector<PairDistances>& pairs,
                   OutputTarget target);
// The Rogers block: titles, column numbers, one row per population
// (distance above, similarity below), then the count of allele rows, loci
// and monomorphic loci.
void WriteRogersBlock(LineSink& out, const GeneticData& data, const std::vector<PairDistances>& pairs,
                      OutputTarget target);

// The program. Its methods are its screens; each continues at the next
// through the machine's run loop.
class GeneticDistanceProgram {
 public:
  explicit GeneticDistanceProgram(Machine& m) : m_(m), con_(m.console()) {}

  // The start: all data reset, every key off, then the counts screen.
  void RunGeneticDistanceProgram();
  // The same after a printer report.
  void RestartGeneticDistanceInput();

 private:
  void resetData();
  // The tall frame and the numbers of populations, loci and monomorphic loci.
  void AskPopulationAndLocusCounts();
  // The allele counts and frequencies of every polymorphic locus.
  void EnterLocusFrequencies();
  // One allele's frequencies in every population, with the check that asks
  // them again; `row` receives them.
  void EnterAlleleFrequencies(int allele, int locus, AlleleRow& row);
  [[noreturn]] void ShowInputDoneAndWaitOutputKey(bool clearFirst);
  void ArmOutputKeys();
  // The monomorphic rows (once per data set) and every pair; a pair that is
  // undefined fails here, before any report line is written.
  void ComputePairs();
  [[noreturn]] void ComputeStandardDistances(OutputTarget output);
  [[noreturn]] void ShowScreenReport();
  [[noreturn]] void PrintReport();
  [[noreturn]] void AskReportFile();
  [[noreturn]] void WriteFileReport();

  Machine& m_;
  Console& con_;
  GeneticData data_;
  std::vector<PairDistances> pairs_;
};

// The program's entry for main() and for tests.
void RunGendist(Machine& m);

}  // namespace lum::gendist
