#include "mmd_compute.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/checked_math.h"
#include "platform/cp866.h"
#include "platform/failure.h"

namespace lum::mmd {

namespace {

void requireShape(const SampleTraitMatrix& table, const SampleTraitMatrix& like) {
  if (table.samples() != like.samples() || table.traits() != like.traits())
    throw std::invalid_argument("mmd: tables of different shapes");
}

// A = N²/(2·n·Ф + N) + 0.5, the size of a sample whose sides are associated
// (the number of sides when Ф = 0). A zero divisor is a division by zero.
// A size of zero or less (Ф near -1 with N odd and n rounded up: N = 3,
// n = 2, Ф = -1 gives A = -8.5) would make the variance negative and the
// chi-square meaningless: the program stops on it as on an illegal
// argument.
float effectiveSize(float sides, float association, int sample, int trait) {
  const std::string where = cellName(sample, trait);
  const float individuals = stored(roundHalfEven(static_cast<double>(sides) / 2), where);
  const double size =
      divide(static_cast<double>(sides) * sides, 2.0 * individuals * association + sides, where) + 0.5;
  // Compared as it is stored: a size that rounds to zero is no size either.
  if (!(static_cast<float>(size) > 0))
    fail(ErrorKind::IllegalFunctionCall, where + std::string(": объем выборки A не положителен"_cp));
  return stored(size, where);
}

}  // namespace

TransformedData transformSjovold(const SampleTraitMatrix& counts, const SampleTraitMatrix& sides,
                                 const SampleTraitMatrix& association) {
  requireShape(counts, sides);
  requireShape(association, sides);
  TransformedData data{MmdMethod::Sjovold, counts, sides, association,
                       SampleTraitMatrix(sides.samples(), sides.traits())};
  for (int s = 1; s <= data.samples(); ++s) {
    for (int t = 1; t <= data.traits(); ++t) {
      const std::string where = cellName(s, t);
      const double k = counts(s, t);
      const double n = sides(s, t);
      // Anscombe's frequency (x + 3/8)/(n + 3/4).
      const float p = stored(divide(k + 0.375, n + 0.75, where), where);
      data.theta(s, t) = stored(arcsine(1 - 2.0 * p, where), where);
    }
  }
  return data;
}

TransformedData transformHartman(const SampleTraitMatrix& counts, const SampleTraitMatrix& sides) {
  requireShape(counts, sides);
  const int samples = sides.samples();
  const int traits = sides.traits();
  TransformedData data{MmdMethod::Hartman, counts, sides, SampleTraitMatrix(samples, traits),
                       SampleTraitMatrix(samples, traits)};
  for (int s = 1; s <= data.samples(); ++s) {
    for (int t = 1; t <= data.traits(); ++t) {
      const std::string where = cellName(s, t);
      // Bartlett's correction of the extremes: K/N becomes 1/(4N) or 1 - 1/(4N).
      float& k = data.counts(s, t);
      const float n = data.sides(s, t);
      if (k == 0)
        k = 0.25f;
      else if (k == n)
        k = stored(static_cast<double>(n) - 0.25, where);
      const double kd = k;
      const double below = divide(2 * kd, n + 1.0, where);
      const double above = divide(2 * (kd + 1), n + 1.0, where);
      data.theta(s, t) = stored(0.5 * arcsine(1 - below, where) + 0.5 * arcsine(1 - above, where), where);
    }
  }
  return data;
}

TraitDistance computeTraitDistance(const TransformedData& data, int first, int second, int trait) {
  const std::string where = pairTraitName(first, second, trait);
  TraitDistance out;
  out.trait = trait;
  const double difference = static_cast<double>(data.theta(first, trait)) - data.theta(second, trait);
  out.squaredDifference = stored(difference * difference, where);

  const float ni = data.sides(first, trait);
  const float nj = data.sides(second, trait);
  if (data.method == MmdMethod::Hartman) {
    out.variance = stored(divide(1, ni + 0.5, where) + divide(1, nj + 0.5, where), where);
  } else {
    const float a = effectiveSize(ni, data.association(first, trait), first, trait);
    const float b = effectiveSize(nj, data.association(second, trait), second, trait);
    out.variance = stored(divide(1, a, where) + divide(1, b, where), where);
  }
  out.distance = stored(static_cast<double>(out.squaredDifference) - out.variance, where);
  out.chiSquare = stored(divide(out.squaredDifference, out.variance, where), where);
  return out;
}

void PairSums::add(const TraitDistance& trait) {
  sumDistance_ += trait.distance;
  sumVarianceSquared_ += static_cast<double>(trait.variance) * trait.variance;
  sumChiSquare_ += trait.chiSquare;
  ++traits_;
}

PairSummary PairSums::summary() const {
  const std::string where = pairName(first_, second_);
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
  const std::string where = cellName(sample, trait);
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
