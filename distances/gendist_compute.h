// gendist's computations: Nei's standard genetic identity and distance and
// Rogers' distance between every pair of populations, from allele
// frequencies typed locus by locus. Pure functions over tables, no console.
//
// Populations and loci are counted from 1 in the interface (as the reports
// print them); the vectors are indexed from 0.
#pragma once

#include <vector>

namespace lum::gendist {

// The sizes of the program's tables. The entry keeps the data inside them;
// going past one is the "Subscript out of range" failure.
inline constexpr int kMaxPopulations = 30;
inline constexpr int kMaxAlleleRows = 150;  // monomorphic loci's rows included
inline constexpr int kMaxLoci = 150;

// One allele row: its frequency in population 1, 2, ..., as typed (not
// rescaled; nothing requires a locus to sum to 1, negatives are kept).
using AlleleRow = std::vector<float>;

// One data set as the entry builds it.
struct GeneticData {
  int populations = 0;      // NP
  int loci = 0;             // L, as typed
  int monomorphicLoci = 0;  // M, as typed

  // AlleleCountPerLocus: allelesPerLocus[k] rows belong to locus k + 1.
  // The entry fills the polymorphic loci (a typed count of 0 or less takes
  // no rows and is stored as 0); addMonomorphicRows appends 1 per
  // monomorphic locus.
  std::vector<int> allelesPerLocus;

  // AlleleFrequencyTable: the rows numbered consecutively over the loci,
  // locus 1's alleles first; each row holds `populations` frequencies.
  std::vector<AlleleRow> rows;

  // Set by addMonomorphicRows, so that the rows are added once per data set.
  bool monomorphicRowsAdded = false;

  // LP = L - M, the loci whose alleles are typed; 0 or less when every locus
  // is monomorphic (or M was typed larger than L).
  int polymorphicLoci() const { return loci - monomorphicLoci; }
  // T, the allele rows filled: the typed ones, plus the monomorphic loci's
  // rows once they are added.
  int alleleRowCount() const { return static_cast<int>(rows.size()); }
};

// Gives each monomorphic locus (LP+1..L, or 1..L when LP <= 0) one allele
// row of frequency 1 in every population and an allele count of 1. Does
// nothing when the rows were already added, so every report of the same data
// set sees the same table. A row or locus past the tables' sizes fails with
// SubscriptOutOfRange.
void addMonomorphicRows(GeneticData& data);

// The diagonal of Nei's matrix: each population's mean homozygosity,
// sum over all rows of p*p/L. Overflow fails. Same requirements as
// computeAllPairs.
std::vector<float> computeHomozygosity(const GeneticData& data);

// The values the reports print for one pair of populations.
struct PairDistances {
  int first = 0;               // population i
  int second = 0;              // population j, i < j
  float identity = 0;          // Nei's identity (below the diagonal, (j, i))
  float neiDistance = 0;       // Nei's distance -ln(identity) (above, (i, j))
  float rogers = 0;            // Rogers' distance (above, (i, j))
  float rogersSimilarity = 0;  // 1 - Rogers' distance (below, (j, i))
};

// Every pair (1,2), (1,3), ..., (1,NP), (2,3), ..., (NP-1,NP), in this order.
// Every pair is computed before anything is returned: where one is undefined
// the call fails, with the first such pair named in the detail, so a caller
// that writes only after this returns never leaves a partial report.
//   DivisionByZero       L = 0, or a population whose homozygosity is 0
//                        (all its frequencies 0)
//   IllegalFunctionCall  identity 0 or less (no allele in common, or
//                        negative frequencies): its logarithm is undefined
//   Overflow             a value beyond single precision
// Requires addMonomorphicRows to have run; a table whose shape does not match
// its counts (rows of another length, allele counts that do not add up to the
// rows) is a caller's error: std::invalid_argument.
std::vector<PairDistances> computeAllPairs(const GeneticData& data);

// The cell (i, j), i != j, of the matrices as the reports lay them out.
// Nei: the distance above the diagonal (i < j), the identity below it.
// Rogers: the distance above, 1 - the distance below.
// A pair the list does not hold is std::out_of_range.
float neiMatrixCell(const std::vector<PairDistances>& pairs, int i, int j);
float rogersMatrixCell(const std::vector<PairDistances>& pairs, int i, int j);

}  // namespace lum::gendist
