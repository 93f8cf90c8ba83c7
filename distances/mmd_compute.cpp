#include "mmd_compute.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "common/checked_math.h"
#include "platform/cp866.h"
#include "platform/failure.h"

namespace lum::mmd {

namespace {

constexpr std::string_view kNoSize = ": объем выборки A не положителен"_cp;

void requireShape(const SampleTraitMatrix& table, const SampleTraitMatrix& like) {
  if (table.samples() != like.samples() || table.traits() != like.traits())
    throw std::invalid_argument("mmd: tables of different shapes");
}

// A size cell that cannot be used holds the code of its failure.
constexpr float kSizeDividesByZero = -1;
constexpr float kSizeNotPositive = -2;
constexpr float kSizeOverflows = -3;

// A = N²/(2·n·Ф + N) + 0.5, the size of a sample whose sides are associated
// (the number of sides when Ф = 0), or the code of its failure: a zero
// divisor is a division by zero; a size of zero or less (Ф near -1 with N
// odd and n rounded up: N = 3, n = 2, Ф = -1 gives A = -8.5) would make the
// variance negative and the chi-square meaningless, and the program stops on
// it as on an illegal argument.
float effectiveSize(float sides, float association) {
  const float individuals = static_cast<float>(roundHalfEven(static_cast<double>(sides) / 2));
  const double divisor = 2.0 * individuals * association + sides;
  if (divisor == 0) return kSizeDividesByZero;
  const double size = static_cast<double>(sides) * sides / divisor + 0.5;
  // Compared as it is stored: a size that rounds to zero is no size either.
  const float f = static_cast<float>(size);
  if (!(f > 0)) return kSizeNotPositive;
  if (!std::isfinite(f)) return kSizeOverflows;
  return f;
}

}  // namespace

TransformedData transformSjovold(SampleTraitMatrix counts, SampleTraitMatrix sides,
                                 SampleTraitMatrix association) {
  requireShape(counts, sides);
  requireShape(association, sides);
  const int samples = sides.samples();
  const int traits = sides.traits();
  TransformedData data{MmdMethod::Sjovold, std::move(counts), std::move(sides), std::move(association),
                       SampleTraitMatrix(samples, traits)};
  for (int s = 1; s <= samples; ++s) {
    // The tables have one shape: each sample's rows are taken once.
    const float* countRow = data.counts.row(s);
    const float* sideRow = data.sides.row(s);
    float* thetaRow = data.theta.row(s);
    float* sizeRow = data.sizes.row(s);
    for (int t = 1; t <= traits; ++t) {
      const auto where = [=] { return cellName(s, t); };
      const double k = countRow[t];
      const float n = sideRow[t];
      // Anscombe's frequency (x + 3/8)/(n + 3/4).
      const float p = stored(divide(k + 0.375, n + 0.75, where), where);
      thetaRow[t] = stored(arcsine(1 - 2.0 * p, where), where);
      sizeRow[t] = effectiveSize(n, sizeRow[t]);
    }
  }
  return data;
}

TransformedData transformHartman(SampleTraitMatrix counts, SampleTraitMatrix sides) {
  requireShape(counts, sides);
  const int samples = sides.samples();
  const int traits = sides.traits();
  TransformedData data{MmdMethod::Hartman, std::move(counts), std::move(sides), SampleTraitMatrix(),
                       SampleTraitMatrix(samples, traits)};
  for (int s = 1; s <= samples; ++s) {
    float* countRow = data.counts.row(s);
    const float* sideRow = data.sides.row(s);
    float* thetaRow = data.theta.row(s);
    for (int t = 1; t <= traits; ++t) {
      const auto where = [=] { return cellName(s, t); };
      // Bartlett's correction of the extremes: K/N becomes 1/(4N) or 1 - 1/(4N).
      float& k = countRow[t];
      const float n = sideRow[t];
      if (k == 0)
        k = 0.25f;
      else if (k == n)
        k = stored(static_cast<double>(n) - 0.25, where);
      const double kd = k;
      const double below = divide(2 * kd, n + 1.0, where);
      const double above = divide(2 * (kd + 1), n + 1.0, where);
      thetaRow[t] = stored(0.5 * arcsine(1 - below, where) + 0.5 * arcsine(1 - above, where), where);
    }
  }
  return data;
}

TransformedData transformBerrySmith(SampleTraitMatrix counts, SampleTraitMatrix sides) {
  requireShape(counts, sides);
  const int samples = sides.samples();
  const int traits = sides.traits();
  TransformedData data{MmdMethod::BerrySmith, std::move(counts), std::move(sides), SampleTraitMatrix(),
                       SampleTraitMatrix(samples, traits)};
  for (int s = 1; s <= samples; ++s) {
    const float* countRow = data.counts.row(s);
    const float* sideRow = data.sides.row(s);
    float* thetaRow = data.theta.row(s);
    for (int t = 1; t <= traits; ++t) {
      const auto where = [=] { return cellName(s, t); };
      const double k = countRow[t];
      const double n = sideRow[t];
      float p;
      if (k == 0)
        p = stored(divide(1, n * 4, where), where);
      else if (k == n)
        p = stored(1 - divide(1, n * 4, where), where);
      else
        p = stored(divide(k, n, where), where);
      thetaRow[t] = stored(arcsine(1 - 2.0 * p, where), where);
    }
  }
  return data;
}

namespace detail {

void failSize(float code, int sample, int trait) {
  const auto where = [=] { return cellName(sample, trait); };
  if (code == kSizeDividesByZero) fail(ErrorKind::DivisionByZero, where());
  if (code == kSizeNotPositive) fail(ErrorKind::IllegalFunctionCall, where() + std::string(kNoSize));
  fail(ErrorKind::Overflow, where());
}

}  // namespace detail

PairSummary PairSums::summary() const {
  const auto where = [this] { return pairName(first_, second_); };
  PairSummary out;
  out.degreesOfFreedom = traits_;
  out.mmd = stored(divide(sumDistance_, traits_, where), where);
  out.msd = stored(divide(std::sqrt(2 * sumVarianceSquared_), traits_, where), where);
  out.chiSquareTotal = stored(sumChiSquare_, where);
  return out;
}

PairResult computePair(const TransformedData& data, int first, int second) {
  PairResult out;
  out.first = first;
  out.second = second;
  PairSums sums(first, second);
  for (int t = 1; t <= data.traits(); ++t) {
    out.traits.push_back(computeTraitDistance(data, first, second, t));
    sums.add(out.traits.back());
  }
  out.summary = sums.summary();
  return out;
}

FrequencyLine frequencyLine(const TransformedData& data, int sample, int trait) {
  const auto where = [=] { return cellName(sample, trait); };
  FrequencyLine out;
  out.count = data.counts(sample, trait);
  out.sides = data.sides(sample, trait);
  const double k = out.count;
  const double n = out.sides;
  out.percent = stored(divide(k, n, where) * 100, where);
  out.anscombePercent = stored(divide(k + 0.375, n + 0.75, where) * 100, where);
  return out;
}

}  // namespace lum::mmd
