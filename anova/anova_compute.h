// The computations of the analysis of variance program, without a screen:
// the one-way analysis of variance of phene frequencies (one trait at a
// time, observations scored 1 where the phene is present and 0 where it is
// absent), the one-way analysis of variance from typed means, deviations
// and sizes, and Tukey's and Scheffé's comparisons of the samples pair by
// pair.
//
// Every named quantity is stored in single precision, each formula
// evaluated in double from the stored values; running sums are kept in
// double. A step without a value ends the program with its failure.
#pragma once

#include <optional>
#include <vector>

#include "common/matrix.h"

namespace lum::anova {

// The analysis of one trait over the samples.
struct QualitativeTrait {
  int trait = 0;
  float sumK = 0, sumN = 0, sumK2N = 0;  // ΣK, ΣN, ΣK²/N
  float correction = 0;                  // C = ΣK·ΣK/ΣN
  float ssBetween = 0, ssWithin = 0, ssTotal = 0;
  float dfBetween = 0, dfWithin = 0, dfTotal = 0;
  float msBetween = 0;
  // The within mean square and F have no value when the within sum of
  // squares is 0 (the phene absent from every sample, or present in every
  // individual examined).
  std::optional<float> msWithin, f;
  float msTotal = 0;  // SST/dfT
};

// Trait `trait` of the counts K and the numbers examined N, over samples
// 1..S. A zero N(s,t) is DivisionByZero naming the cell; one sample (dfB =
// 0), ΣN = S with a within sum of squares, or ΣN = 1 are DivisionByZero
// naming the trait.
QualitativeTrait analyzeTrait(const SampleTraitMatrix& counts, const SampleTraitMatrix& examined, int trait);

// One sample of a quantitative trait as typed: its mean, its standard
// deviation (with n - 1 in the denominator) and its size.
struct SampleSummary {
  float mean = 0, deviation = 0, size = 0;
};

struct QuantitativeAnova {
  int samples = 0;      // k
  float grandMean = 0;  // G = ΣMn/Σn
  float ssBetween = 0, ssWithin = 0, ssTotal = 0;
  float dfBetween = 0, dfWithin = 0, dfTotal = 0;
  float msBetween = 0, msWithin = 0, f = 0;
};

// The table from the samples (sample i is samples[i - 1]). Σn = 0, k = 1,
// Σn = k and a within sum of squares of 0 are DivisionByZero.
QuantitativeAnova analyzeSamples(const std::vector<SampleSummary>& samples);

// Whether the size of any sample after the first differs from the first.
bool sizesDiffer(const std::vector<SampleSummary>& samples);

// One compared pair i < j: the difference of the means D = M(i) - M(j),
// its standard error and their ratio.
struct PairComparison {
  int first = 0, second = 0;
  float difference = 0, error = 0, ratio = 0;
};

// The degrees of freedom shown with a comparison.
struct ComparisonDegrees {
  float k1 = 0, k2 = 0;
};

// Tukey's standard error √(MSW/n(1)); n(1) = 0 is DivisionByZero.
float tukeyError(const QuantitativeAnova& table, const std::vector<SampleSummary>& samples);
// The pairs in their order (i = 1..k-1, j = i+1..k), each ratio D/SE.
std::vector<PairComparison> tukeyRatios(const std::vector<SampleSummary>& samples, float error);
// k1 = k, k2 = k·(n(1) - 1).
ComparisonDegrees tukeyDegrees(const std::vector<SampleSummary>& samples);

// Scheffé's contrasts: SEij = √((1/n(i) + 1/n(j))·MSW), Sij = D/SEij; a size
// of 0 is DivisionByZero naming the pair.
std::vector<PairComparison> scheffeContrasts(const QuantitativeAnova& table,
                                             const std::vector<SampleSummary>& samples);
// k1 = dfB, k2 = dfW.
ComparisonDegrees scheffeDegrees(const QuantitativeAnova& table);
// The critical value √(dfB·Ft) of a tabled F; a negative Ft is
// IllegalFunctionCall (the dialogs ask again before it comes to that).
float scheffeCritical(const QuantitativeAnova& table, float tabledF);

}  // namespace lum::anova
