/*
 * Turns typed text and single-precision operands into calculator results, statistics of one
 * variable, and regressions of pairs. Nearly every formula is evaluated in double and passed
 * through single, which rounds it and reports Overflow; root, naturalLog and divide guard the
 * other operations. Both data sets work alike: startEntry zeroes the count and sums, add stores a
 * value and extends the sums, and the compute functions work from those sums, going back to the
 * stored values for extremes and classes. isCloseToNormal and findAnomaly read finished
 * one-variable results, whose minimum and maximum suit computeClassTable.
 */
#include "calc_compute.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "common/checked_math.h"
#include "common/number_text.h"
#include "platform/failure.h"

namespace lum::calkit {

// The package's checked arithmetic, with the calculator's messages.
// A failure names the caller's line: the formula that failed.
float single(double v, std::source_location at) {
  // Beyond the largest float is Overflow, also where rounding would give it.
  if (std::fabs(v) > FLT_MAX) fail(ErrorKind::Overflow, {}, at);
  return stored(v, {}, at);
}

double root(double v, std::source_location at) {
  return squareRoot(v, "square root of a negative number", at);
}

double naturalLog(double v, std::source_location at) { return logarithm(v, "logarithm of zero or less", at); }

double decimalLog(double v, std::source_location at) { return naturalLog(v, at) / std::log(10.0); }

// Scans by index, then hands parseNumber a cleaned copy. For "-2.5e3kg" the mantissa is "-2.5",
// the exponent digits end before "k", and "-2.5E3" gives -2500.
float leadingValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  text.remove_prefix(i);
  // The longest prefix that is a number: sign, digits, point, digits, and
  // an exponent only when digits follow it.
  auto digitsFrom = [&](std::size_t p) {
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') ++p;
    return p;
  };
  std::size_t p = 0;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
  const std::size_t intEnd = digitsFrom(p);
  std::size_t end = intEnd;
  bool any = intEnd > p;
  std::string mantissa(text.substr(0, intEnd));
  if (end < text.size() && text[end] == '.') {
    const std::size_t fracEnd = digitsFrom(end + 1);
    // A point with no digits after it is left out of the mantissa but still stepped over, so
    // "5.e2" is read as "5E2", 500.
    if (fracEnd > end + 1) {
      mantissa = std::string(text.substr(0, fracEnd));
      any = true;
    }
    end = fracEnd;
  }
  // At least one digit is required on either side of the point; a lone sign, a lone point or plain
  // words give 0.
  if (!any) return 0;
  std::string number = mantissa;
  // D is accepted as an exponent letter like E and rewritten as E. Without digits after it the
  // exponent is dropped, so "1e+" gives 1.
  if (end < text.size() && (text[end] == 'E' || text[end] == 'e' || text[end] == 'D' || text[end] == 'd')) {
    std::size_t q = end + 1;
    if (q < text.size() && (text[q] == '+' || text[q] == '-')) ++q;
    const std::size_t expEnd = digitsFrom(q);
    if (expEnd > q) number = mantissa + "E" + std::string(text.substr(end + 1, expEnd - end - 1));
  }
  if (number == "+" || number == "-") return 0;
  float v = 0;
  if (parseNumber(number, v) == NumberText::Overflow) fail(ErrorKind::Overflow);
  return v;
}

// --- The calculator.

std::optional<float> applyUnary(UnaryOp op, float x) {
  const double X = x;
  switch (op) {
    case UnaryOp::Exponent:
      // The largest float is about e^88.72. An x of 88 gives about 1.65e38, while 88.8 passes this
      // test and ends as Overflow in single.
      if (X >= 89) return std::nullopt;
      return single(std::exp(X));
    case UnaryOp::SquareRoot:
      if (X < 0) return std::nullopt;
      return single(std::sqrt(X));
    case UnaryOp::DecimalLog:
      if (X <= 0) return std::nullopt;
      return single(decimalLog(X));
    case UnaryOp::NaturalLog:
      if (X <= 0) return std::nullopt;
      return single(naturalLog(X));
    case UnaryOp::Factorial: {
      // The test is made inside the loop, so it applies only from X >= 1.
      float product = 1;
      // 34! is about 2.95e38 and still fits a float; 35! does not. A fraction is cut off, so 4.7
      // gives 24, and anything below 1, negatives included, skips the loop and gives 1.
      for (int k = 1; k <= X; ++k) {
        if (X >= 35) return std::nullopt;
        product = single(static_cast<double>(product) * k);
      }
      return product;
    }
    case UnaryOp::Sine:
      return single(std::sin(X));
    case UnaryOp::Cosine:
      return single(std::cos(X));
    case UnaryOp::Tangent:
      return single(std::tan(X));
    case UnaryOp::Cotangent:
      return single(divide(1, std::tan(X)));
    case UnaryOp::ChangeSign:
      return -x;
    case UnaryOp::Pi:
      return kPi;
    case UnaryOp::Arcsine:
      // The ends are answered first because the formula below divides by √(1 − x²), which is 0
      // there.
      if (x == 1) return kHalfPi;
      if (x == -1) return -kHalfPi;
      if (X > 1 || X < -1) return std::nullopt;
      return single(std::atan(X / std::sqrt(1 - X * X)));
    case UnaryOp::Arccosine:
      if (x == 1) return 0.0f;
      if (x == -1) return kPi;
      if (X > 1 || X < -1) return std::nullopt;
      // Zero needs its own answer, since both formulas below divide by x.
      if (x == 0) return kHalfPi;
      if (X > 0) return single(std::atan(std::sqrt(1 - X * X) / X));
      // For negative x the arctangent is negative, and adding pi moves it into the second
      // quadrant: -0.5 gives -1.0472 + 3.14159, about 2.0944.
      return single(std::atan(std::sqrt(1 - X * X) / X) + kPi);
    case UnaryOp::Arctangent:
      return single(std::atan(X));
    case UnaryOp::Arccotangent:
      return single(std::atan(divide(1, X)));
  }
  return std::nullopt;
}

std::optional<float> applyBinary(BinaryOp op, float x, float y) {
  const double X = x, Y = y;
  switch (op) {
    case BinaryOp::Add:
      return single(X + Y);
    case BinaryOp::Subtract:
      return single(X - Y);
    case BinaryOp::Multiply:
      return single(X * Y);
    case BinaryOp::Divide:
      if (y == 0) return std::nullopt;
      return single(X / Y);
    case BinaryOp::Power:
      // A negative base is refused for every exponent, whole ones too, so (-2)^2 gives no result.
      // Zero to a negative power is a run-time failure instead.
      if (X < 0) return std::nullopt;
      if (X == 0 && Y < 0) fail(ErrorKind::DivisionByZero, "zero to a negative power");
      return single(std::pow(X, Y));
  }
  return std::nullopt;
}

int operandLineLimit(BinaryOp op) { return op == BinaryOp::Add || op == BinaryOp::Multiply ? 11 : 12; }

// --- One variable.

void OneVariableData::startEntry() {
  count = 0;
  s1 = s2 = s3 = s4 = 0;
}

void OneVariableData::add(float x) {
  const double X = x, X2 = X * X;
  s1 += X;
  s2 += X2;
  s3 += X2 * X;
  s4 += X2 * X2;
  // The count is raised first, so the first value lands in slot 1 and slot 0 stays unused. No
  // limit is checked here: the caller must stop at kMaxValues.
  slots[static_cast<std::size_t>(++count)] = x;
}

OneVariableResults computeOneVariableResults(const OneVariableData& d) {
  OneVariableResults r;
  const int n = d.count;
  const double N = n;
  r.count = n;
  // The mean, the sum of squares and the moments are kept in double: the
  // moments about a mean rounded to single precision lose the excess of
  // ordinary data (30 values near 50).
  const double M = divide(d.s1, N);
  r.mean = single(M);
  // Exactly not negative; rounding must not make it so.
  const double SS = std::max(0.0, d.s2 - d.s1 * M);
  r.sumOfSquares = single(SS);
  // The divisors set the smallest data set: N − 1 here, then N − 2 and N − 3 in the errors of
  // asymmetry and excess, are 0 for 1, 2 and 3 values.
  r.variance = single(divide(SS, N - 1));
  r.standardDeviation = single(root(r.variance));
  r.variationPercent = single(divide(r.standardDeviation, r.mean) * 100);
  const double m2 = d.s2 / N, m3 = d.s3 / N, m4 = d.s4 / N;
  const double mu2 = SS / N;
  const double M2 = M * M;
  // Central moments are expanded from the raw ones, so the values need no second pass. For 1, 2,
  // 3, 6 the mean is 3, m2 12.5 and m3 63, giving mu3 = 63 − 112.5 + 54 = 4.5; likewise mu4 =
  // 24.5.
  const double mu3 = m3 - 3 * m2 * M + 2 * M2 * M;
  const double mu4 = m4 - 4 * m3 * M + 6 * m2 * M2 - 3 * M2 * M2;
  r.secondMoment = single(mu2);
  r.thirdMoment = single(mu3);
  r.fourthMoment = single(mu4);
  r.asymmetry = single(divide(mu3, std::sqrt(mu2) * mu2));
  // Subtracting 3 makes the excess of a normal distribution 0.
  r.excess = single(divide(mu4, mu2 * mu2) - 3);
  r.meanError = single(divide(r.standardDeviation, std::sqrt(N)));
  r.excessError = single(root(divide(24 * N * (N - 1) * (N - 1), (N - 3) * (N - 2) * (N + 3) * (N + 5))));
  r.asymmetryError = single(root(divide(6 * N * (N - 1), (N - 2) * (N + 1) * (N + 3))));
  // The results are new here, so criticalT is its initial 1.96 whatever the count. Code that puts
  // in another t must work out both bounds again.
  r.intervalLow = single(r.mean - static_cast<double>(r.criticalT) * r.meanError);
  r.intervalHigh = single(static_cast<double>(r.criticalT) * r.meanError + r.mean);
  r.minimum = r.maximum = d.value(1);
  for (int i = 2; i <= n; ++i) {
    // The strict comparisons keep the first slot when the extreme value occurs more than once.
    if (d.value(i) < r.minimum) r.minimum = d.value(i), r.minimumSlot = i;
    if (d.value(i) > r.maximum) r.maximum = d.value(i), r.maximumSlot = i;
  }
  r.range = single(static_cast<double>(r.maximum) - r.minimum);
  r.sumOfSquaredValues = single(d.s2);
  return r;
}

bool isCloseToNormal(const OneVariableResults& r) {
  return divide(r.asymmetry, r.asymmetryError) <= 3 && divide(r.excess, r.excessError) <= 5;
}

Anomaly findAnomaly(const OneVariableResults& r) {
  // With 16 values the scale is √(17/16), about 1.031, so a minimum 2.95 standard deviations below
  // the mean counts as 3.04 and is reported.
  const double scale = r.count >= 30 ? 1.0 : std::sqrt((r.count + 1.0) / r.count);
  if (divide(static_cast<double>(r.mean) - r.minimum, r.standardDeviation) * scale >= 3)
    return Anomaly::Minimum;
  if (divide(static_cast<double>(r.maximum) - r.mean, r.standardDeviation) * scale >= 3)
    return Anomaly::Maximum;
  return Anomaly::None;
}

ClassTable computeClassTable(const OneVariableData& d, float minimum, float maximum) {
  ClassTable t;
  t.K = static_cast<int>(3.22 * std::log(static_cast<double>(d.count)) / std::log(10.0) + 1);
  t.h = single((static_cast<double>(maximum) - minimum) / t.K);
  std::array<int, kMaxValues + 1> F{};
  for (int i = 1; i <= d.count; ++i) {
    // The maximum itself divides out to about K, not K − 1, which is why the table runs from class
    // 0 to K and has K + 1 rows.
    const int j = static_cast<int>(divide(static_cast<double>(d.value(i)) - minimum, t.h));
    F[static_cast<std::size_t>(std::clamp(j, 0, kMaxValues))] += 1;
  }
  float lo = minimum;
  for (int j = 0; j <= t.K; ++j) {
    // Each upper bound becomes the next lower bound, so neighbouring rows share exactly the same
    // number.
    const float hi = single(static_cast<double>(lo) + t.h);
    t.rows.push_back(ClassRow{lo, hi, F[static_cast<std::size_t>(j)]});
    lo = hi;
  }
  return t;
}

// --- Pairs.

void PairData::startEntry() {
  n = 0;
  Sx = Sxx = Sy = Syy = Sxy = 0;
  Slx = Sly = Slxly = Slxx = 0;
}

void PairData::add(float x, float y) {
  // Both logarithms are taken for every pair, so x and y must be positive even when only the
  // straight line is wanted.
  const double lx = decimalLog(x), ly = decimalLog(y);
  ++n;
  // Pairs are stored from index 1, and the caller must keep n within kMaxValues.
  X[static_cast<std::size_t>(n)] = x;
  Y[static_cast<std::size_t>(n)] = y;
  Sx += x;
  Sxx += static_cast<double>(x) * x;
  Sy += y;
  Syy += static_cast<double>(y) * y;
  Sxy += static_cast<double>(x) * y;
  Slx += lx;
  Sly += ly;
  Slxly += lx * ly;
  Slxx += lx * lx;
}

RegressionResults computeRegression(const PairData& d) {
  RegressionResults r;
  const double N = d.n;
  r.n = d.n;
  // The D values are N times the Q values below. For (1,2), (2,4), (3,5), Dxy = 75 − 66 = 9 and
  // Dxx = 42 − 36 = 6, so b = 1.5, while Qxy = 3 and Qxx = 2.
  const float Dxy = single(N * d.Sxy - d.Sx * d.Sy);
  const float Dxx = single(N * d.Sxx - d.Sx * d.Sx);
  const float Dyy = single(N * d.Syy - d.Sy * d.Sy);
  r.b = single(divide(Dxy, Dxx));
  const float Qxy = single(d.Sxy - divide(d.Sx * d.Sy, N));
  const float Qyy = single(d.Syy - divide(d.Sy * d.Sy, N));
  const float Qxx = single(d.Sxx - divide(d.Sx * d.Sx, N));
  r.b2 = single(divide(Qxy, Qyy));
  r.Mx = single(d.Sx / N);
  r.My = single(d.Sy / N);
  r.a = single(r.My - static_cast<double>(r.b) * r.Mx);
  r.a2 = single(r.Mx - static_cast<double>(r.b2) * r.My);
  r.STDx = single(root(divide(Qxx, N - 1)));
  r.STDy = single(root(divide(Qyy, N - 1)));
  r.mx = single(r.STDx / std::sqrt(N));
  r.my = single(r.STDy / std::sqrt(N));
  r.VARx = single(static_cast<double>(r.STDx) * r.STDx);
  r.VARy = single(static_cast<double>(r.STDy) * r.STDy);
  // |r| <= 1 exactly; rounding must not take it past.
  r.r = single(std::clamp(divide(Dxy, root(Dxx) * root(Dyy)), -1.0, 1.0));
  r.Cvx = single(divide(r.STDx, r.Mx) * 100);
  r.Cvy = single(divide(r.STDy, r.My) * 100);
  r.COV = single(divide(Dxy, (N - 1) * N));
  r.r2 = single(static_cast<double>(r.r) * r.r);
  const double R = r.r, R2 = r.r2;
  r.mr = single((1 - R2) / std::sqrt(N));
  // Points exactly on a line give r = ±1 and a zero divisor here, which is a failure. Two pairs
  // always lie on a line, so at least three are needed.
  r.tr = single(divide(root(N - 2) * R, std::sqrt(1 - R2)));
  r.Z = single(0.5 * decimalLog(divide(1 + R, 1 - R)));
  r.tZ = single(root(N - 3) * r.Z);
  const double q = root(divide(1 - R2, N - 2));
  r.mb = single(divide(r.STDy, r.STDx) * q);
  r.mb2 = single(divide(r.STDx, r.STDy) * q);
  r.tb = single(divide(r.b, r.mb));
  r.tb2 = single(divide(r.b2, r.mb2));
  // A and B are the least-squares line through the decimal logarithms, log y = A + B·log x, so A
  // is itself a logarithm.
  const double den = N * d.Slxx - d.Slx * d.Slx;
  r.A = single(divide(d.Sly * d.Slxx - d.Slxly * d.Slx, den));
  r.B = single(divide(N * d.Slxly - d.Slx * d.Sly, den));
  r.xmin = r.xmax = d.X[1];
  r.ymin = r.ymax = d.Y[1];
  for (int i = 2; i <= d.n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    r.xmin = std::min(r.xmin, d.X[k]);
    r.xmax = std::max(r.xmax, d.X[k]);
    r.ymin = std::min(r.ymin, d.Y[k]);
    r.ymax = std::max(r.ymax, d.Y[k]);
  }
  // These are the heights of the fitted line at the smallest and largest x, its two end points;
  // the log values below do the same for the logarithmic line.
  r.y1 = single(static_cast<double>(r.b) * r.xmin + r.a);
  r.y2 = single(static_cast<double>(r.b) * r.xmax + r.a);
  r.logx1 = single(decimalLog(r.xmin));
  r.logx2 = single(decimalLog(r.xmax));
  r.logy1 = single(r.A + static_cast<double>(r.B) * r.logx1);
  r.logy2 = single(r.A + static_cast<double>(r.B) * r.logx2);
  r.totalSS = Qyy;
  // The total splits into r² of it and the rest, which has N − 2 degrees of freedom. For the three
  // pairs above that is 4.5 and 0.167, so F is about 27, the square of tr.
  r.regressionSS = single(static_cast<double>(r.totalSS) * R * R);
  r.residualSS = single(static_cast<double>(r.totalSS) - r.regressionSS);
  r.residualMS = single(divide(r.residualSS, N - 2));
  r.F = single(divide(r.regressionSS, r.residualMS));
  return r;
}

float studentT(float M1, float m1, float M2, float m2) {
  return single(divide(std::fabs(static_cast<double>(M1) - M2),
                       std::sqrt(static_cast<double>(m1) * m1 + static_cast<double>(m2) * m2)));
}

}  // namespace lum::calkit
