// Fisher's φ criterion on angular-transformed frequencies: the angular
// transformation and the comparison of two percentages with a continuity
// correction, then Student's t of the difference of the angles and the
// variance ratio F.
//
// The correction is the caller's: test lowers the larger percentage by
// 1/(2·n) of its own sample and raises the smaller by that of the other
// sample; flasym takes 1/(2·N) for both sides. The terms are percentage
// points, as the callers give them.
//
// Arithmetic: every named quantity is stored in single precision, evaluated
// in double from the stored values. Failures end the program (lum::fail)
// with `where` as the detail.
#pragma once

#include <string_view>

namespace lum {

// φ = 2·arctan(y / √(1 − y²)) with y = √p: 2·arcsin √p in radians, from 0 at
// p = 0 towards π at p = 1. p = 1 is DivisionByZero; p below 0 or above 1
// is IllegalFunctionCall.
float AngularTransform(float p, std::string_view where = {});

// The continuity correction in percentage points: `first` is taken from (or
// added to) the first percentage, `second` from (or to) the second.
struct FisherCorrection {
  double first = 0;
  double second = 0;
};

enum class FisherBranch {
  FirstHigher,   // P1 > P2: P1' = P1 − first, P2' = second + P2
  SecondHigher,  // P1 < P2: P1' = first + P1, P2' = P2 − second
  Equal,         // no correction, both angles 0
};

struct FisherAngles {
  FisherBranch branch = FisherBranch::Equal;
  float firstPercent = 0;   // P1', the corrected percentage
  float secondPercent = 0;  // P2'
  float first = 0;          // φ1, radians
  float second = 0;         // φ2
};

// Equal percentages: φ1 = φ2 = 0, no correction, no transformation.
FisherAngles ZeroFisherAngles(float firstPercent, float secondPercent);

// φ1 = AngularTransform(P1'/100), φ2 = AngularTransform(P2'/100).
FisherAngles TransformFisherAngles(FisherBranch branch, float firstCorrected, float secondCorrected,
                                   std::string_view where = {});

// The branch on the sign of P1 − P2: the correction of the higher side,
// then TransformFisherAngles; equal percentages give ZeroFisherAngles.
FisherAngles CompareFisherPercents(float firstPercent, float secondPercent,
                                   const FisherCorrection& correction, std::string_view where = {});

// The criterion of one comparison of samples of sizes n1 and n2:
// V = 1/n1 + 1/n2, W = √V, t = |φ1 − φ2| / W, N = n1 + n2,
// H = n1·n2/N, F = (φ1 − φ2)²·H; K1 = 1 and K2 as the caller counts it.
// A zero size (or sizes summing to zero) is DivisionByZero, a negative V
// IllegalFunctionCall.
struct FisherCriterion {
  float t = 0;
  float f = 0;
  float k1 = 1;
  float k2 = 0;
};
FisherCriterion FisherCriterionOf(const FisherAngles& angles, float firstSize, float secondSize, float k2,
                                  std::string_view where = {});

}  // namespace lum
