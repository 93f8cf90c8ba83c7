/*
 * Turns two percentages into angles and the angles into t and F. CompareFisherPercents picks the
 * branch on the uncorrected percentages, applies the correction and has both sides transformed;
 * its result then goes to FisherCriterionOf with the sample sizes. Equal percentages skip the
 * transformation and give t = F = 0.
 */
#include "common/fisher.h"

#include <cmath>

#include "common/checked_math.h"
#include "platform/failure.h"

namespace lum {

float AngularTransform(float p, std::string_view where) {
  // y stays in double: a p just below 1 whose root rounds to 1 in single
  // precision is still a proportion below 1.
  const double y = squareRoot(p, where);
  // For p = 0.25, y is 0.5 and rest 0.866, so the angle is 2·arctan 0.577 = 1.047. At p = 1 rest
  // is 0 and the division fails.
  const double rest = squareRoot(1 - y * y, where);
  return stored(2 * std::atan(divide(y, rest, where)), where);
}

FisherAngles ZeroFisherAngles(float firstPercent, float secondPercent) {
  FisherAngles out;
  out.branch = FisherBranch::Equal;
  out.firstPercent = firstPercent;
  out.secondPercent = secondPercent;
  return out;
}

FisherAngles TransformFisherAngles(FisherBranch branch, float firstCorrected, float secondCorrected,
                                   std::string_view where) {
  FisherAngles out;
  out.branch = branch;
  out.firstPercent = firstCorrected;
  out.secondPercent = secondCorrected;
  // The corrected percentage must lie from 0 to below 100; a correction larger than a small
  // percentage makes p negative and ends the program.
  out.first = AngularTransform(stored(firstCorrected / 100.0, where), where);
  out.second = AngularTransform(stored(secondCorrected / 100.0, where), where);
  return out;
}

FisherAngles CompareFisherPercents(float firstPercent, float secondPercent,
                                   const FisherCorrection& correction, std::string_view where) {
  const double p1 = firstPercent;
  const double p2 = secondPercent;
  // With 30 and 20 and corrections 2.5 and 1.25, the angles are taken of 27.5 and 21.25.
  if (p1 - p2 > 0)
    return TransformFisherAngles(FisherBranch::FirstHigher, stored(p1 - correction.first, where),
                                 stored(correction.second + p2, where), where);
  if (p1 - p2 < 0)
    return TransformFisherAngles(FisherBranch::SecondHigher, stored(correction.first + p1, where),
                                 stored(p2 - correction.second, where), where);
  return ZeroFisherAngles(firstPercent, secondPercent);
}

FisherCriterion FisherCriterionOf(const FisherAngles& angles, float firstSize, float secondSize, float k2,
                                  std::string_view where) {
  const float v = stored(divide(1, firstSize, where) + divide(1, secondSize, where), where);
  const float w = stored(squareRoot(v, where), where);
  const double difference = static_cast<double>(angles.first) - angles.second;
  FisherCriterion out;
  out.t = stored(divide(std::fabs(difference), w, where), where);
  const float n = stored(static_cast<double>(firstSize) + secondSize, where);
  // H is 1/V, so F equals t² up to rounding. Sizes 20 and 30 give V = 0.0833 and H = 12; a
  // difference of 0.5 gives t = 1.732 and F = 3.
  const float h = stored(divide(static_cast<double>(firstSize) * secondSize, n, where), where);
  out.f = stored(difference * difference * h, where);
  out.k1 = 1;
  out.k2 = k2;
  return out;
}

}  // namespace lum
