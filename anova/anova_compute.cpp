/*
 * Computes one-way analyses of variance and the pairwise comparisons that follow from them. The
 * table from analyzeSamples supplies the within mean square and the degrees of freedom for the
 * comparisons, which run through one pair loop and differ in the standard error they give it. Sums
 * run in double, but later formulas read values already narrowed by stored, so the order of steps
 * affects the last digits.
 */
#include "anova_compute.h"

#include <string>

#include "common/checked_math.h"
#include "platform/cp866.h"
#include "platform/failure.h"

namespace lum::anova {

namespace {

std::string traitName(int trait) { return std::string("признак "_cp) + std::to_string(trait); }

}  // namespace

// Observations are 0 or 1, so their squares sum to sumK and the total sum of squares is sumK - C.
// With 2 of 10 and 6 of 10: sumK = 8, sumK2N = 0.4 + 3.6 = 4, C = 64 / 20 = 3.2, between 0.8,
// within 4, F = 0.8 / (4 / 18) = 3.6.
QualitativeTrait analyzeTrait(const SampleTraitMatrix& counts, const SampleTraitMatrix& examined, int trait) {
  QualitativeTrait r;
  r.trait = trait;
  double sumK = 0, sumN = 0, sumK2N = 0;
  for (int s = 1; s <= counts.samples(); ++s) {
    const double k = counts(s, trait);
    const double n = examined(s, trait);
    sumK += k;
    sumN += n;
    sumK2N += divide(k * k, n, cellName(s, trait));
  }
  const std::string where = traitName(trait);
  r.sumK = stored(sumK, where);
  r.sumN = stored(sumN, where);
  r.sumK2N = stored(sumK2N, where);
  r.correction = stored(divide(double(r.sumK) * r.sumK, r.sumN, where), where);
  r.ssTotal = stored(double(r.sumK) - r.correction, where);
  r.ssBetween = stored(double(r.sumK2N) - r.correction, where);
  r.ssWithin = stored(double(r.sumK) - r.sumK2N, where);
  const int samples = counts.samples();
  r.dfBetween = stored(samples - 1.0, where);
  r.dfWithin = stored(double(r.sumN) - samples, where);
  r.dfTotal = stored(double(r.sumN) - 1, where);
  r.msBetween = stored(divide(r.ssBetween, r.dfBetween, where), where);
  // Skipping this step leaves both values empty, which the reports show as blanks, and avoids
  // dividing by a zero mean square.
  if (r.ssWithin != 0) {
    r.msWithin = stored(divide(r.ssWithin, r.dfWithin, where), where);
    r.f = stored(divide(r.msBetween, *r.msWithin, where), where);
  }
  r.msTotal = stored(divide(r.ssTotal, r.dfTotal, where), where);
  return r;
}

// Two passes are needed, since the between sum uses the grand mean. Means 10 and 12, deviations 1
// and sizes 5 give grand mean 11, between 10, within 8 and F = 10 / (8 / 8) = 10.
QuantitativeAnova analyzeSamples(const std::vector<SampleSummary>& samples) {
  QuantitativeAnova r;
  r.samples = static_cast<int>(samples.size());
  double sumMn = 0, sumN = 0, ssWithin = 0;
  for (const SampleSummary& x : samples) {
    sumMn += double(x.mean) * x.size;
    sumN += x.size;
    ssWithin += double(x.deviation) * x.deviation * (double(x.size) - 1);
  }
  r.grandMean = stored(divide(sumMn, sumN));
  double ssBetween = 0;
  for (const SampleSummary& x : samples) {
    const double d = double(r.grandMean) - x.mean;
    ssBetween += x.size * d * d;
  }
  r.ssBetween = stored(ssBetween);
  r.ssWithin = stored(ssWithin);
  r.dfBetween = stored(r.samples - 1.0);
  r.dfWithin = stored(sumN - r.samples);
  r.dfTotal = stored(sumN - 1);
  r.msBetween = stored(divide(r.ssBetween, r.dfBetween));
  r.msWithin = stored(divide(r.ssWithin, r.dfWithin));
  r.ssTotal = stored(double(r.ssBetween) + r.ssWithin);
  r.f = stored(divide(r.msBetween, r.msWithin));
  return r;
}

// An empty list gives false: the loop body, where front is read, never runs.
bool sizesDiffer(const std::vector<SampleSummary>& samples) {
  for (const SampleSummary& x : samples)
    if (x.size != samples.front().size) return true;
  return false;
}

namespace {

// The callable error supplies the standard error of pair i, j, both counted from 1. The sign is
// kept: means 10 and 12 with error 0.5 give difference -2 and ratio -4.
template <typename Error>
std::vector<PairComparison> comparePairs(const std::vector<SampleSummary>& samples, Error error) {
  std::vector<PairComparison> pairs;
  for (const auto& [i, j] : pairOrder(static_cast<int>(samples.size()))) {
    PairComparison p;
    p.first = i;
    p.second = j;
    const std::string where = pairName(i, j);
    p.difference = stored(double(samples[i - 1].mean) - samples[j - 1].mean, where);
    p.error = error(i, j, where);
    p.ratio = stored(divide(p.difference, p.error, where), where);
    pairs.push_back(p);
  }
  return pairs;
}

}  // namespace

// Takes the first size for all samples, so equal sizes and a non-empty list are preconditions.
float tukeyError(const QuantitativeAnova& table, const std::vector<SampleSummary>& samples) {
  return stored(squareRoot(divide(table.msWithin, samples.front().size)));
}

std::vector<PairComparison> tukeyRatios(const std::vector<SampleSummary>& samples, float error) {
  return comparePairs(samples, [error](int, int, const std::string&) { return error; });
}

ComparisonDegrees tukeyDegrees(const std::vector<SampleSummary>& samples) {
  const double k = static_cast<double>(samples.size());
  return {stored(k), stored(k * (double(samples.front().size) - 1))};
}

// Sizes 4 and 4 with a within mean square of 2 give an error of √(0.5 · 2) = 1.
std::vector<PairComparison> scheffeContrasts(const QuantitativeAnova& table,
                                             const std::vector<SampleSummary>& samples) {
  return comparePairs(samples, [&](int i, int j, const std::string& where) {
    const double weights = divide(1, samples[i - 1].size, where) + divide(1, samples[j - 1].size, where);
    return stored(squareRoot(weights * table.msWithin, where), where);
  });
}

ComparisonDegrees scheffeDegrees(const QuantitativeAnova& table) { return {table.dfBetween, table.dfWithin}; }

float scheffeCritical(const QuantitativeAnova& table, float tabledF) {
  return stored(squareRoot(double(table.dfBetween) * tabledF));
}

}  // namespace lum::anova
