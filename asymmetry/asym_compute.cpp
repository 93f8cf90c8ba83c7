/*
 * Computes left/right asymmetry statistics for paired observations, and the link between a group
 * code and a measured value. Traits coded 0/1 go through countPairs into a four-cell table for
 * computeQualitative; isValidFourField tells whether such a table has the positive total that its
 * divisions by n rely on. Measured sides go straight to computeQuantitative, and codes with values
 * to computeBiserial. No state survives a call, but order inside one matters: later figures are
 * built from earlier ones already passed through stored(). Several figures stay empty when their
 * denominator vanishes or a group is too small.
 */
#include "asym_compute.h"

#include <algorithm>
#include <cmath>

#include "common/checked_math.h"
#include "common/fisher.h"

namespace lum::asym {

namespace {

// A ratio whose denominator may be 0 on valid data: empty then.
Value ratio(double numerator, double denominator) {
  if (denominator == 0) return std::nullopt;
  return stored(numerator / denominator);
}

// A radicand that is not negative in exact arithmetic loses its bound only
// through rounding: it is clamped to 0.
double nonNegative(double x) { return x < 0 ? 0 : x; }

// (emp. − theor.)/(emp. + theor.); both 0 give 0.
float deviation(float empirical, float theoretical) {
  const double sum = static_cast<double>(empirical) + theoretical;
  if (sum == 0) return 0;
  return stored((static_cast<double>(empirical) - theoretical) / sum);
}

// Gives a percentage, empty when the whole is 0. A negative whole is let through and flips the
// sign.
Value percentOf(float part, float whole) {
  if (whole == 0) return std::nullopt;
  return stored(static_cast<double>(part) / whole * 100);
}

}  // namespace

bool isValidFourField(const FourField& t) {
  if (t.a < 0 || t.b < 0 || t.c < 0 || t.d < 0) return false;
  // A NaN cell passes the negative test above but makes this sum NaN, so the comparison is false
  // and the table is rejected.
  return static_cast<double>(t.a) + t.b + t.c + t.d > 0;
}

// Pairs by index up to the shorter vector. The match is exact, so a pair holding anything but 0 or
// 1 is dropped: (1,1), (1,0), (2,0) add 1 to a, 1 to b and nothing for the third. The total can
// therefore be smaller than the input length.
FourField countPairs(const std::vector<float>& left, const std::vector<float>& right) {
  FourField t;
  for (std::size_t i = 0; i < left.size() && i < right.size(); ++i) {
    const float l = left[i], r = right[i];
    if (l == 1 && r == 1)
      t.a += 1;
    else if (l == 1 && r == 0)
      t.b += 1;
    else if (l == 0 && r == 1)
      t.c += 1;
    else if (l == 0 && r == 0)
      t.d += 1;
  }
  return t;
}

QualitativeStats computeQualitative(const FourField& k) {
  QualitativeStats s;
  s.counts = k;
  const double a = k.a, b = k.b, c = k.c, d = k.d;
  const float n = stored(a + b + c + d);
  s.n = n;
  const float leftPresent = stored(a + b), leftAbsent = stored(c + d);
  const float rightPresent = stored(a + c), rightAbsent = stored(b + d);
  const float det = stored(a * d - b * c);
  // Since (b + c)² = (b − c)² + 4bc, ta2 splits into da2 + fa2 up to rounding. With b = 2, c = 3,
  // n = 20: 0.0625 = 0.0025 + 0.06.
  s.ta2 = stored(divide((b + c) * (b + c), static_cast<double>(n) * n));
  s.da2 = stored(divide((b - c) * (b - c), static_cast<double>(n) * n));
  s.fa2 = stored(divide(4 * b * c, static_cast<double>(n) * n));
  s.p = stored(divide(2 * a + b + c, 2.0 * n));
  const double p = s.p;
  // Only cell a counts as symmetric here; d enters through n alone. For 10, 2, 3, 5, p = 25/40 =
  // 0.625, so 7.8125 is expected against 10 found.
  s.symmetricTheoretical = stored(p * p * n);
  s.asymmetricTheoretical = stored(2 * p * (1 - p) * n);
  s.asymmetricEmpirical = stored(b + c);
  s.symmetricEmpirical = k.a;

  s.zeroMargin = leftPresent == 0 || leftAbsent == 0 || rightPresent == 0 || rightAbsent == 0;
  if (!s.zeroMargin) {
    // The continuity correction never passes independence: |D| − N/2 stops
    // at 0.
    const double corrected = std::max(0.0, std::fabs(static_cast<double>(det)) - n / 2.0);
    const double signedCorrected = det < 0 ? -corrected : corrected;
    const double margins = static_cast<double>(leftPresent) * leftAbsent * rightPresent * rightAbsent;
    // With no zero margin the root is positive. Counts 10, 2, 3, 5 give det = 44, corrected 34,
    // margins 12·8·13·7 = 8736, so phi is about 0.364 and chi-square about 2.65.
    const float phi = stored(divide(signedCorrected, squareRoot(margins)));
    s.phi = phi;
    s.chiSquare = stored(static_cast<double>(phi) * phi * n);
    s.oneMinusPhiSquare = stored(1 - static_cast<double>(phi) * phi);
    s.oneMinusAbsPhi = stored(1 - std::fabs(static_cast<double>(phi)));
  }

  // G: each cell moved towards independence by 0.5, or by less where 0.5
  // would pass it (|D|/N brings D to 0).
  const double shift = std::min(0.5, std::fabs(static_cast<double>(det)) / n);
  const double sign = det > 0 ? 1 : (det < 0 ? -1 : 0);
  // Opposite signs keep row and column sums unchanged. Counts 1, 1, 1, 2 have det = 1 and shift
  // 0.2, giving 0.8, 1.2, 1.2, 1.8, whose determinant is 0.
  double cells[4] = {a - sign * shift, b + sign * shift, c + sign * shift, d - sign * shift};
  for (double& cell : cells) {
    cell = stored(cell);
    // When det is 0 nothing is shifted and an empty cell stays 0; it becomes 1/(4n). Counts 3, 0,
    // 0, 0 give three cells of 1/12. The margins below are summed afterwards so that they agree
    // with the replaced cells.
    if (cell <= 0) cell = stored(divide(1, 4.0 * n));
  }
  const double m1 = stored(cells[0] + cells[1]), m2 = stored(cells[2] + cells[3]);
  const double m3 = stored(cells[0] + cells[2]), m4 = stored(cells[1] + cells[3]);
  const double g = 2 * (xLnX(cells[0]) + xLnX(cells[1]) + xLnX(cells[2]) + xLnX(cells[3]) + xLnX(n) -
                        (xLnX(m1) + xLnX(m2) + xLnX(m3) + xLnX(m4)));
  s.g = g <= 0 ? 0 : stored(g);
  s.asymmetricDeviation = deviation(s.asymmetricEmpirical, s.asymmetricTheoretical);
  s.symmetricDeviation = deviation(s.symmetricEmpirical, s.symmetricTheoretical);

  // The side comparison: the right side first, 1/(2N) percentage points on
  // both sides.
  s.rightPercent = stored(static_cast<double>(rightPresent) / n * 100);
  s.leftPercent = stored(static_cast<double>(leftPresent) / n * 100);
  const double term = divide(1, static_cast<double>(n) * 2);
  const FisherAngles angles =
      CompareFisherPercents(s.rightPercent, s.leftPercent, FisherCorrection{term, term});
  // The right percentage is passed first and read back as first; both orders must change together.
  s.phiRight = angles.first;
  s.phiLeft = angles.second;
  const FisherCriterion criterion = FisherCriterionOf(angles, n, n, stored(n - 2.0));
  s.t = criterion.t;
  s.f = criterion.f;
  s.k2 = criterion.k2;
  // Positive when b exceeds c. It is set even with a zero margin, so the warning needs its own
  // zeroMargin test: counts 0, 9, 0, 3 give Z = 3 but no warning.
  if (b + c > 0) s.z = stored((b - c) / std::sqrt(b + c));

  s.daShare = percentOf(s.da2, s.ta2);
  s.faShare = percentOf(s.fa2, s.ta2);
  const float cellsTyped[4] = {k.a, k.b, k.c, k.d};
  for (int i = 0; i < 4; ++i) s.cellPercent[i] = stored(static_cast<double>(cellsTyped[i]) / n * 100);
  // The added constants keep the percentage off 0 and 100: with n = 20, no presences at all give
  // 0.375/40.75, about 0.92.
  s.anscombe = stored((2 * a + b + c + 0.375) / (2.0 * n + 0.75) * 100);

  // The warning stands on chi-square of at least 3.8 or the signed Z of at
  // least 2; a trait with a zero margin has neither and gets none.
  s.warning = !s.zeroMargin && ((s.chiSquare && *s.chiSquare >= 3.8f) || (s.z && *s.z >= 2));
  return s;
}

QuantitativeStats computeQuantitative(const std::vector<float>& left, const std::vector<float>& right) {
  QuantitativeStats s;
  const int n = static_cast<int>(std::min(left.size(), right.size()));
  s.n = n;
  double sl = 0, sr = 0, sl2 = 0, sr2 = 0, slr = 0, sd = 0, sd2 = 0, ss = 0, ss2 = 0;
  for (int i = 0; i < n; ++i) {
    const double l = left[i], r = right[i];
    const double d = stored(l - r), sum = stored(l + r);
    sl += l;
    sr += r;
    sl2 += l * l;
    sr2 += r * r;
    slr += l * r;
    sd += d;
    sd2 += d * d;
    ss += sum;
    ss2 += sum * sum;
  }
  s.meanDifference = stored(divide(sd, n));
  double squares = 0;
  for (int i = 0; i < n; ++i) {
    // Second pass, around the stored mean. varianceFa feeds t and ka, while varianceShort below
    // gets the same variance from running sums and feeds the shares; the two may differ by
    // rounding.
    const double e = static_cast<double>(stored(static_cast<double>(left[i]) - right[i])) - s.meanDifference;
    squares += e * e;
  }
  s.varianceFa = stored(divide(squares, n - 1.0));
  s.totalVariance = stored(nonNegative(divide(ss2 - ss * ss / n, n - 1.0)));
  const float varianceShort = stored(nonNegative(divide(sd2 - sd * sd / n, n - 1.0)));
  s.da2 = stored(static_cast<double>(s.meanDifference) * s.meanDifference);
  s.ta2 = stored(sd2 / n);
  s.fa2 = stored(nonNegative(static_cast<double>(s.ta2) - s.da2));
  s.mean = stored((sl + sr) / (2.0 * n));
  s.stochastic = stored(varianceShort / 2.0);
  // Not clamped, unlike fa2: it goes negative when differences vary much more than sums. Pairs
  // (3,2), (5,3), (4,4) give total 3, stochastic 0.5 and factorial 2.5.
  s.factorial = stored(static_cast<double>(s.totalVariance) - s.stochastic);
  s.faShare = percentOf(varianceShort, s.totalVariance);
  s.stochasticShare = percentOf(s.stochastic, s.totalVariance);
  s.factorialShare = percentOf(s.factorial, s.totalVariance);
  const double errorSquare = static_cast<double>(s.varianceFa) / n;
  if (errorSquare > 0) s.t = stored(s.meanDifference / std::sqrt(errorSquare));
  s.ka = percentOf(s.varianceFa, s.mean);

  const double spreadL = nonNegative(n * sl2 - sl * sl), spreadR = nonNegative(n * sr2 - sr * sr);
  if (spreadL > 0 && spreadR > 0) {
    // Rounding can push the quotient just past ±1, which would make the radicands below negative.
    const double r = std::clamp((n * slr - sl * sr) / (std::sqrt(spreadL) * std::sqrt(spreadR)), -1.0, 1.0);
    const float rf = stored(r);
    s.r = rf;
    s.oneMinusAbsR = stored(1 - std::fabs(static_cast<double>(rf)));
    s.oneMinusRSquare = stored(1 - static_cast<double>(rf) * rf);
    // Tested on the rounded value, because that is what the divisions by 1 − rf² and 1 − rf use.
    if (std::fabs(rf) < 1) {
      s.tR = stored(std::sqrt(n - 2.0) * rf / std::sqrt(1 - static_cast<double>(rf) * rf));
      // The logarithm is base 10, not natural: r = 0.5 gives 0.5·log10(3), about 0.239.
      const float z = stored(0.5 * std::log10((1 + static_cast<double>(rf)) / (1 - static_cast<double>(rf))));
      s.z = z;
      s.tZ = stored(std::sqrt(n - 3.0) * z);
    }
  }
  s.daShare = percentOf(s.da2, s.ta2);
  s.faShare2 = percentOf(s.fa2, s.ta2);
  return s;
}

BiserialStats computeBiserial(const std::vector<float>& codes, const std::vector<float>& values) {
  BiserialStats s;
  const int n = static_cast<int>(std::min(codes.size(), values.size()));
  s.n = n;
  double sy = 0, sy2 = 0, sy1 = 0, sy12 = 0, sy2g = 0, sy22 = 0;
  for (int i = 0; i < n; ++i) {
    const double y = values[i];
    sy += y;
    sy2 += y * y;
    // A code above 1 joins both groups; 0, a negative code or a fraction
    // below 1 the absent group only.
    if (codes[i] != 1) {
      ++s.n1;
      sy1 += y;
      sy12 += y * y;
    }
    if (codes[i] >= 1) {
      ++s.n2;
      sy2g += y;
      sy22 += y * y;
    }
  }
  s.p1 = stored(divide(s.n1, n) * 100);
  s.p2 = stored(divide(s.n2, n) * 100);
  const double share2 = static_cast<double>(s.n2) / n;
  s.shareError = stored(std::sqrt(nonNegative((1 - share2) * share2 / n)));
  s.mean = stored(sy / n);
  s.mean1 = ratio(sy1, s.n1);
  s.mean2 = ratio(sy2g, s.n2);
  // Sample deviation from running sums with divisor count − 1. Under two values it is empty, and
  // that emptiness passes on to the matching error and cv.
  auto deviationOf = [](double sum, double squares, int count) -> Value {
    if (count < 2) return std::nullopt;
    return stored(std::sqrt(nonNegative((squares - sum * sum / count) / (count - 1))));
  };
  s.sd = deviationOf(sy, sy2, n);
  s.sd1 = deviationOf(sy1, sy12, s.n1);
  s.sd2 = deviationOf(sy2g, sy22, s.n2);
  auto errorOf = [](Value sd, int count) -> Value {
    if (!sd) return std::nullopt;
    return stored(*sd / std::sqrt(static_cast<double>(count)));
  };
  s.se = errorOf(s.sd, n);
  s.se1 = errorOf(s.sd1, s.n1);
  s.se2 = errorOf(s.sd2, s.n2);
  auto cvOf = [](Value sd, Value mean) -> Value {
    if (!sd || !mean) return std::nullopt;
    return percentOf(*sd, *mean);
  };
  s.cv = cvOf(s.sd, s.mean);
  s.cv1 = cvOf(s.sd1, s.mean1);
  s.cv2 = cvOf(s.sd2, s.mean2);
  if (s.mean1 && s.mean2) {
    const double difference = static_cast<double>(*s.mean2) - *s.mean1;
    if (s.sd && *s.sd > 0) {
      // Codes 0, 0, 1, 1 with values 1, 2, 3, 4: difference 2, sd 1.291, factor sqrt(4/12), so r
      // is about 0.894.
      const float r =
          stored(difference / *s.sd * std::sqrt(static_cast<double>(s.n1) * s.n2 / ((n - 1.0) * n)));
      s.r = r;
      const double rest = (1 - static_cast<double>(r) * r) / (n - 2.0);
      // At |r| = 1 with n above 2 the rest is not positive and tR stays empty. In the example
      // above it is 0.1, giving tR of about 2.83.
      if (rest > 0) s.tR = stored(r / std::sqrt(rest));
    }
    // Needs two values in each group, whereas r needs only one in each.
    if (s.se1 && s.se2) {
      const double errors = static_cast<double>(*s.se1) * *s.se1 + static_cast<double>(*s.se2) * *s.se2;
      if (errors > 0) s.tSt = stored(difference / std::sqrt(errors));
    }
  }
  return s;
}

}  // namespace lum::asym
