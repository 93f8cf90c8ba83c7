// mmdiv's computations: the transformation of the phene frequencies (after
// Sjøvold or after Hartman) and, for a pair of samples, the per-trait
// distance, its variance and chi-square, and the pair's MMD, MSD,
// chi-square total and degrees of freedom. Pure functions over tables, no
// console.
//
// Samples and traits are counted from 1, as the tables and the reports do.
//
// Arithmetic: every named quantity (P, θ, n, A, B, D², V, d, χ², MMD, MSD)
// is stored in single precision; each is evaluated in double from the stored
// values and rounded once. The pair sums are kept in double.
//
// Failures end the program (lum::fail), never a NaN or an infinity; the
// detail names the sample and the trait:
//   DivisionByZero       a zero divisor (a denominator of 0, no trait at all)
//   IllegalFunctionCall  an arcsine argument of magnitude 1 or more (a count
//                        outside what the transformation accepts), or an
//                        association coefficient that makes the sample's
//                        size A = N²/(2·n·Ф + N) + 0.5 zero or negative
//   Overflow             a value beyond single precision
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "common/checked_math.h"
#include "common/matrix.h"

namespace lum::mmd {

enum class MmdMethod {
  Sjovold,     // Anscombe's frequency with the arcsine (method flag 0)
  Hartman,     // two-term arcsine with Bartlett's correction (method flag 1)
  BerrySmith,  // the arcsine of the plain frequency (build 2.2's flag 0)
};

// The tables a report works from once the frequencies are transformed: the
// tables read, taken over without a copy, and θ.
struct TransformedData {
  MmdMethod method = MmdMethod::Sjovold;
  // K as the frequency table of the report file shows it: after Hartman a
  // count of 0 holds 0.25 and a count equal to N holds N - 0.25.
  SampleTraitMatrix counts;
  SampleTraitMatrix sides;  // N, the body sides studied
  // Sjøvold: the association table Ф, turned in place into each cell's
  // size A = N²/(2·n·Ф + N) + 0.5, which depends on the sample alone and is
  // all the pairs need of Ф. A cell whose size cannot be used holds a
  // negative code of the failure that its first pair gives. Hartman: empty.
  SampleTraitMatrix sizes;
  SampleTraitMatrix theta;  // θ, the transformed frequency in radians

  int samples() const { return theta.samples(); }
  int traits() const { return theta.traits(); }
};

// Sjøvold: P = (K + 0.375)/(N + 0.75), θ = arcsin(1 - 2P). The three tables
// must have one shape (otherwise std::invalid_argument); they become the
// result's, so a caller that keeps its own passes copies.
TransformedData transformSjovold(SampleTraitMatrix counts, SampleTraitMatrix sides,
                                 SampleTraitMatrix association);

// Hartman: K = 0 becomes 0.25 and K = N becomes N - 0.25 (exact comparison),
// then θ = 0.5·arcsin(1 - 2K/(N + 1)) + 0.5·arcsin(1 - 2(K + 1)/(N + 1)).
TransformedData transformHartman(SampleTraitMatrix counts, SampleTraitMatrix sides);

// Berry and Smith: p = K/N, with Bartlett's correction of the extremes on p
// only (p = 1/(4N) for K = 0, 1 - 1/(4N) for K = N; K and N are kept), and
// θ = arcsin(1 - 2p). The pairs' variance is then V = 1/N(i) + 1/N(j).
TransformedData transformBerrySmith(SampleTraitMatrix counts, SampleTraitMatrix sides);

// The tables a transformation keeps: K, N, θ and, after Sjøvold, the sizes.
constexpr int keptTables(MmdMethod method) { return method == MmdMethod::Sjovold ? 4 : 3; }

// The pairs of the reports (common/matrix.h).
using lum::pairOrder;

// One trait of a pair: the values of its report line.
struct TraitDistance {
  int trait = 0;                // r, the trait's number
  float squaredDifference = 0;  // D² = (θ(i,t) - θ(j,t))²
  float variance = 0;           // V, the variance of the difference
  float distance = 0;           // d = D² - V
  float chiSquare = 0;          // χ² = D²/V
};

// The per-trait step for samples `first` and `second` and trait `trait`.
// Hartman: V = 1/(N(i)+0.5) + 1/(N(j)+0.5). Sjøvold: n = N/2 rounded half
// to even, A = N²/(2·n·Ф + N) + 0.5 for sample i, B likewise for sample j,
// V = 1/A + 1/B.
// (Below, with PairStep, the same step for the traits of one pair.)
inline TraitDistance computeTraitDistance(const TransformedData& data, int first, int second, int trait);

// The pair's summary lines.
struct PairSummary {
  float mmd = 0;             // Σd / r
  float msd = 0;             // sqrt(2·Σ(V²)) / r
  float chiSquareTotal = 0;  // Σχ²
  int degreesOfFreedom = 0;  // r, the number of traits taken
};

// The sums of one pair, for a report that prints each trait line as it is
// computed. Starts at zero.
class PairSums {
 public:
  PairSums(int first, int second) : first_(first), second_(second) {}
  [[gnu::always_inline]] void add(const TraitDistance& trait) {
    sumDistance_ += trait.distance;
    sumVarianceSquared_ += static_cast<double>(trait.variance) * trait.variance;
    sumChiSquare_ += trait.chiSquare;
    ++traits_;
  }
  int traits() const { return traits_; }
  // With no trait taken this is the DivisionByZero failure.
  PairSummary summary() const;

 private:
  int first_;
  int second_;
  double sumDistance_ = 0;
  double sumVarianceSquared_ = 0;
  double sumChiSquare_ = 0;
  int traits_ = 0;
};

// One pair whole: its trait lines (traits 1..T in order) and its summary.
struct PairResult {
  int first = 0;
  int second = 0;
  std::vector<TraitDistance> traits;
  PairSummary summary;
};

PairResult computePair(const TransformedData& data, int first, int second);

// One line of the report file's frequency table, from K after the
// transformation: P = K/N·100 and Anscombe's A = (K + 0.375)/(N + 0.75)·100.
struct FrequencyLine {
  float percent = 0;          // P(%)
  float anscombePercent = 0;  // Anscombe(%)
  float count = 0;            // K
  float sides = 0;            // N
};

FrequencyLine frequencyLine(const TransformedData& data, int sample, int trait);

// --- The pair step, inline.

namespace detail {
// A cell whose size the pair step cannot use ends the program, naming it.
[[noreturn]] void failSize(float code, int sample, int trait);

}  // namespace detail

// The per-trait step of one pair, with the pair's rows taken (and checked)
// once: the reports take it for every trait of the pair.
class PairStep {
 public:
  PairStep(const TransformedData& data, int first, int second)
      : method_(data.method), first_(first), second_(second), traits_(data.traits()) {
    thetaFirst_ = data.theta.row(first);
    thetaSecond_ = data.theta.row(second);
    const SampleTraitMatrix& sizes = method_ == MmdMethod::Sjovold ? data.sizes : data.sides;
    sizeFirst_ = sizes.row(first);
    sizeSecond_ = sizes.row(second);
  }

  [[gnu::always_inline]] TraitDistance operator()(int trait) const {
    const int first = first_, second = second_;
    const auto where = [=] { return pairTraitName(first, second, trait); };
    if (trait < 0 || trait > traits_) [[unlikely]]
      SampleTraitMatrix::failIndex(first, trait);
    TraitDistance out;
    out.trait = trait;
    const double difference = static_cast<double>(thetaFirst_[trait]) - thetaSecond_[trait];
    out.squaredDifference = stored(difference * difference, where);
    if (method_ == MmdMethod::Sjovold) {
      const float a = sizeFirst_[trait];
      const float b = sizeSecond_[trait];
      if (!(a > 0)) [[unlikely]]
        detail::failSize(a, first, trait);
      if (!(b > 0)) [[unlikely]]
        detail::failSize(b, second, trait);
      out.variance = stored(1.0 / a + 1.0 / b, where);
    } else {
      // Hartman's sizes are N + 0.5, Berry and Smith's N itself.
      const double shift = method_ == MmdMethod::Hartman ? 0.5 : 0;
      const double ni = sizeFirst_[trait], nj = sizeSecond_[trait];
      out.variance = stored(divide(1, ni + shift, where) + divide(1, nj + shift, where), where);
    }
    out.distance = stored(static_cast<double>(out.squaredDifference) - out.variance, where);
    out.chiSquare = stored(divide(out.squaredDifference, out.variance, where), where);
    return out;
  }

 private:
  MmdMethod method_;
  int first_, second_, traits_;
  const float* thetaFirst_;
  const float* thetaSecond_;
  // Sjøvold: the sizes A of the two samples; otherwise their sides N.
  const float* sizeFirst_;
  const float* sizeSecond_;
};

inline TraitDistance computeTraitDistance(const TransformedData& data, int first, int second, int trait) {
  return PairStep(data, first, second)(trait);
}

}  // namespace lum::mmd
