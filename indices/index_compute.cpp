#include "index_compute.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "common/checked_math.h"
#include "platform/cp866.h"
#include "platform/failure.h"

namespace lum::indices {

namespace {

std::string populationTraitName(int population, int trait) {
  return std::string("популяция "_cp) + std::to_string(population) + std::string(", признак "_cp) +
         std::to_string(trait);
}

// Rounding of single-precision frequencies moves a value by a few units of
// the 7th digit; data outside what a bound holds for (a negative count)
// move it much further and keep their failure.
constexpr double kRounding = 1e-5;

// A value that exact arithmetic keeps at most `bound`.
double atMost(double value, double bound) {
  return value > bound && value <= bound + kRounding * std::max(1.0, std::fabs(bound)) ? bound : value;
}

// The numerator of a radicand that exact arithmetic keeps at 0 or above.
double atLeastZero(double value) { return value < 0 && value >= -kRounding ? 0.0 : value; }

std::int16_t sixteenBit(double value, const std::string& where) {
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
    fail(ErrorKind::Overflow, where);
  return static_cast<std::int16_t>(value);
}

// The errors of a trait's mu of `phenes` phenes in a sample of n, and the
// share of rare phenes h with its error: Sm, h, Sh.
std::tuple<float, float, float> muErrors(float mu, int phenes, double n, const std::string& where) {
  const float sm =
      stored(squareRoot(divide((phenes - static_cast<double>(mu)) * mu, n, where), where), where);
  const float h = stored(1.0 - divide(mu, phenes, where), where);
  const float sh = stored(squareRoot(divide((1.0 - h) * h, n, where), where), where);
  return {sm, h, sh};
}

// The error of a pair's r, from samples of n1 and n2 with S1 and S2 the
// frequencies of the phenes found in one of them only.
float similarityError(float r, float s1, float s2, double n1, double n2, const std::string& where) {
  const double r2 = static_cast<double>(r) * r;
  const double inside =
      divide(atLeastZero(1.0 - s2 - r2), n1, where) + divide(atLeastZero(1.0 - s1 - r2), n2, where);
  return stored(0.5 * squareRoot(inside, where), where);
}

}  // namespace

int roundedTraitCount(float typedTraits) {
  return sixteenBit(roundHalfEven(typedTraits), std::string("число признаков"_cp));
}

// --- Short calculation.

ShortTraitIndex shortTraitIndex(const SampleTraitMatrix& counts, const SampleTraitMatrix& sides, int sample,
                                int trait) {
  const std::string where = cellName(sample, trait);
  const double n = sides(sample, trait);
  ShortTraitIndex v;
  v.p = stored(divide(counts(sample, trait), n, where), where);
  v.q = stored(1.0 - v.p, where);
  const double root = squareRoot(v.p, where) + squareRoot(v.q, where);
  v.phenes = (v.p == 0 || v.q == 0) ? 1 : 2;
  // (√p + √q)² with p + q = 1: divided by the stored p + q, so that the
  // rounding of q does not move it off its bound (p = 0.5 gives 2).
  v.mu = stored(atMost(divide(root * root, static_cast<double>(v.p) + v.q, where), v.phenes), where);
  std::tie(v.sm, v.h, v.sh) = muErrors(v.mu, v.phenes, n, where);
  return v;
}

void ShortSampleSums::add(const ShortTraitIndex& trait) {
  sumMu_ += trait.mu;
  sumSm2_ += static_cast<double>(trait.sm) * trait.sm;
  if (trait.phenes == 1) ++monomorphic_;
}

ShortSampleMeans ShortSampleSums::means(float typedTraits) const {
  const std::string where = std::string("средние выборки"_cp);
  const double m = typedTraits;
  ShortSampleMeans v;
  v.phenes = stored(divide(2 * m - monomorphic_, m, where), where);
  v.mu = stored(divide(sumMu_, m, where), where);
  const double rootSs = std::sqrt(sumSm2_);
  v.sm = stored(divide(rootSs, m, where), where);
  double h = 1.0 - divide(sumMu_, m * v.phenes, where);
  // The sum of mu is at most 2M - K; only rounding of m̄ can take h below 0.
  if (h < 0 && sumMu_ <= 2 * m - monomorphic_) h = 0;
  v.h = stored(h, where);
  v.sh = stored(divide(divide(rootSs, m, where), v.phenes, where), where);
  return v;
}

ShortPairTrait shortPairTrait(const SampleTraitMatrix& counts, const SampleTraitMatrix& sides, int first,
                              int second, int trait) {
  const std::string where = pairTraitName(first, second, trait);
  const float n1 = sides(first, trait), n2 = sides(second, trait);
  const float p1 = stored(divide(counts(first, trait), n1, where), where);
  const float p2 = stored(divide(counts(second, trait), n2, where), where);
  const float q1 = stored(1.0 - p1, where), q2 = stored(1.0 - p2, where);
  ShortPairTrait v;
  const double r =
      squareRoot(static_cast<double>(p1) * p2, where) + squareRoot(static_cast<double>(q1) * q2, where);
  // With p + q = 1 in each sample: divided by the stored sums, so that equal
  // frequencies give r = 1 whatever their rounding.
  const double norm = squareRoot((static_cast<double>(p1) + q1) * (static_cast<double>(p2) + q2), where);
  v.r = stored(atMost(divide(r, norm, where), 1), where);
  // The zero corrections: the first test that holds decides.
  float a = 0, b = 0, c = 0, d = 0;
  v.zeroCorrected = true;
  if (p1 == 0)
    a = p2;
  else if (p2 == 0)
    b = p1;
  else if (q1 == 0)
    c = q2;
  else if (q2 == 0)
    d = q1;
  else
    v.zeroCorrected = false;
  const float s1 = stored(static_cast<double>(b) + d, where);
  const float s2 = stored(static_cast<double>(a) + c, where);
  v.identity = stored(divide((1.0 - v.r - (static_cast<double>(s1) + s2) / 4) * 8 * n1 * n2,
                             static_cast<double>(n1) + n2, where),
                      where);
  v.sr = similarityError(v.r, s1, s2, n1, n2, where);
  return v;
}

void ShortPairSums::add(const ShortPairTrait& trait) {
  ++rows_;
  sumR_ += trait.r;
  sumSr2_ += static_cast<double>(trait.sr) * trait.sr;
  sumI_ += trait.identity;
  if (trait.zeroCorrected) ++zeros_;
}

ShortPairSummary ShortPairSums::summary(float typedTraits) const {
  const std::string where = std::string("средние пары"_cp);
  ShortPairSummary v;
  v.r = stored(divide(sumR_, rows_, where), where);
  v.sr = stored(divide(std::sqrt(sumSr2_), rows_, where), where);
  v.identity = stored(sumI_, where);
  v.degreesOfFreedom = stored(2.0 * typedTraits - zeros_ - typedTraits, where);
  return v;
}

// --- Full calculation.

PheneCounts::PheneCounts(int populations, int traits)
    : populations_(populations),
      traits_(traits),
      x_((populations + 1) * (kMostPhenes + 1) - 1, traits),
      sizes_(populations, traits) {
  phenes_.assign(static_cast<std::size_t>(traits) + 1, 0);
}

std::int16_t& PheneCounts::phenes(int trait) {
  if (trait < 0 || trait > traits_) fail(ErrorKind::SubscriptOutOfRange, std::to_string(trait));
  return phenes_[static_cast<std::size_t>(trait)];
}

std::int16_t PheneCounts::phenes(int trait) const { return const_cast<PheneCounts*>(this)->phenes(trait); }

float& PheneCounts::x(int phene, int population, int trait) {
  if (phene < 0 || phene > kMostPhenes) fail(ErrorKind::SubscriptOutOfRange, std::to_string(phene));
  return x_(population * (kMostPhenes + 1) + phene, trait);
}

float PheneCounts::x(int phene, int population, int trait) const {
  return const_cast<PheneCounts*>(this)->x(phene, population, trait);
}

int PheneCounts::totalPhenes() const {
  long total = 0;
  for (int t = 1; t <= traits_; ++t) total += phenes_[static_cast<std::size_t>(t)];
  return sixteenBit(static_cast<double>(total), std::string("число фенов"_cp));
}

void convertToFrequencies(PheneCounts& data) {
  for (int p = 1; p <= data.populations(); ++p)
    for (int t = 1; t <= data.traits(); ++t) {
      const std::string where = populationTraitName(p, t);
      for (int k = 1; k <= data.phenes(t); ++k)
        data.x(k, p, t) = stored(divide(data.x(k, p, t), data.size(t, p), where), where);
    }
}

FullTraitIndex fullTraitIndex(const PheneCounts& data, int population, int trait) {
  const std::string where = populationTraitName(population, trait);
  const int phenes = data.phenes(trait);
  const double n = data.size(trait, population);
  double root = 0, sum = 0;
  for (int k = 1; k <= phenes; ++k) {
    root += squareRoot(data.x(k, population, trait), where);
    sum += data.x(k, population, trait);
  }
  // (Σ√x)² with Σx = 1, divided by the stored sum so that the rounding of
  // the frequencies does not move it off its bound K (equal counts give K).
  double mu = phenes > 0 ? atMost(divide(root * root, sum, where), phenes) : 0.0;
  FullTraitIndex v;
  v.mu = stored(mu, where);
  std::tie(v.smu, v.h, v.sh) = muErrors(v.mu, phenes, n, where);
  return v;
}

void FullPopulationSums::add(const FullTraitIndex& trait) {
  sumMu_ += trait.mu;
  sumSmu2_ += static_cast<double>(trait.smu) * trait.smu;
}

FullPopulationMeans FullPopulationSums::means(int traits, int totalPhenes) const {
  const std::string where = std::string("средние популяции"_cp);
  FullPopulationMeans v;
  v.mu = stored(divide(sumMu_, traits, where), where);
  v.smu = stored(divide(std::sqrt(sumSmu2_), traits, where), where);
  v.meanPhenes = sixteenBit(roundHalfEven(divide(totalPhenes, traits, where)), where);
  v.h = stored(1.0 - divide(v.mu, v.meanPhenes, where), where);
  v.sh = stored(divide(v.smu, v.meanPhenes, where), where);
  return v;
}

FullPairTrait fullPairTrait(const PheneCounts& data, int first, int second, int trait) {
  const std::string where = pairTraitName(first, second, trait);
  const float n1 = data.size(trait, first), n2 = data.size(trait, second);
  const int phenes = data.phenes(trait);
  FullPairTrait v;
  double s1 = 0, s2 = 0, r = 0, sum1 = 0, sum2 = 0;
  for (int k = 1; k <= phenes; ++k) {
    const float x1 = data.x(k, first, trait), x2 = data.x(k, second, trait);
    if (x1 == 0) s2 += x2;
    if (x2 == 0) s1 += x1;
    sum1 += x1;
    sum2 += x2;
  }
  for (int k = 1; k <= phenes; ++k)
    r += squareRoot(static_cast<double>(data.x(k, first, trait)) * data.x(k, second, trait), where);
  // Σ√(x1·x2) with each population's frequencies summing to 1: divided by
  // the stored sums, so that identical counts give r = 1.
  const double norm = phenes > 0 ? squareRoot(sum1 * sum2, where) : 1.0;
  v.r = stored(atMost(divide(r, norm, where), 1), where);
  v.onlyFirst = stored(s1, where);
  v.onlySecond = stored(s2, where);
  v.identity =
      stored(divide(8.0 * n1 * n2 * (1.0 - v.r - (static_cast<double>(v.onlyFirst) + v.onlySecond) / 4),
                    static_cast<double>(n1) + n2, where),
             where);
  v.sr = similarityError(v.r, v.onlyFirst, v.onlySecond, n1, n2, where);
  v.degreesOfFreedom = phenes - 1;
  return v;
}

void FullPairSums::add(const FullPairTrait& trait, int traits) {
  meanR_ += static_cast<double>(trait.r) / traits;
  sumI_ += trait.identity;
}

FullPairSummary FullPairSums::summary(int totalDegrees) const {
  const std::string where = std::string("средние пары"_cp);
  return FullPairSummary{stored(meanR_, where), stored(sumI_, where), totalDegrees};
}

}  // namespace lum::indices
