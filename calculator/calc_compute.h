// calkit's computations: the calculator's operations, the statistics of one
// variable with its verdicts and class table, the regression and
// correlation of pairs, the index entry and Student's t of two means.
//
// Named quantities are single precision; each formula is evaluated in
// double and rounded once when it is assigned; the running sums over the
// data are kept in double. A formula that cannot be evaluated (a division
// by zero, the root of a negative number, the logarithm of zero, a result
// beyond single precision) ends the program with the standard failure.
#pragma once

#include <array>
#include <optional>
#include <source_location>
#include <string_view>
#include <vector>

namespace lum::calkit {

// --- Arithmetic of single-precision results.

// The value rounded to single precision; beyond its range is Overflow.
float single(double v, std::source_location at = std::source_location::current());
// The square root; a negative radicand is "Illegal function call".
double root(double v, std::source_location at = std::source_location::current());
// The natural logarithm; zero or less is "Illegal function call".
double naturalLog(double v, std::source_location at = std::source_location::current());
// log10 v computed as ln v / ln 10, as the package has always done.
double decimalLog(double v, std::source_location at = std::source_location::current());

// The numeric value at the start of a typed text (leading blanks skipped,
// then the longest number the text begins with); 0 when it begins with no
// number. "12.3abc" gives 12.3.
float leadingValue(std::string_view text);

// --- The calculator.

// pi and pi/2 as the calculator has them.
inline constexpr float kPi = 3.14159f;
inline constexpr float kHalfPi = 1.570796f;

// The state kept for the run of the program (all zero at its start).
struct CalculatorState {
  float current = 0;  // the number the next operation works on
  float result = 0;   // computed and not yet shown
  float operand = 0;  // the second operand
  float memory = 0;   // stored by F1
};

// The operations that take no further input, by their key.
enum class UnaryOp {
  Exponent,      // e
  SquareRoot,    // r
  DecimalLog,    // l
  NaturalLog,    // n
  Factorial,     // f
  Sine,          // i
  Cosine,        // o
  Tangent,       // t
  Cotangent,     // g
  ChangeSign,    // Tab
  Pi,            // p
  Arcsine,       // a, i
  Arccosine,     // a, o
  Arctangent,    // a, t
  Arccotangent,  // a, g
};

enum class BinaryOp { Add, Subtract, Multiply, Divide, Power };

// The result, or nothing where the calculator shows its error display.
// Results it does not guard (beyond single precision, the cotangent of 0)
// are run-time failures.
std::optional<float> applyUnary(UnaryOp op, float x);
std::optional<float> applyBinary(BinaryOp op, float x, float y);

// The longest second-operand line each of "+", "-", "*", "/" accepts.
int operandLineLimit(BinaryOp op);

// --- One variable.

inline constexpr int kMaxValues = 500;

struct OneVariableData {
  // Slots 1 to 500 hold the values; slot count+1 the end marker written
  // with them (slot 501 for a full set). Slots are never cleared: those
  // beyond the count keep what an earlier data set left there.
  std::array<float, kMaxValues + 2> slots{};
  int count = 0;
  double s1 = 0, s2 = 0, s3 = 0, s4 = 0;  // sums of x, x², x³, x⁴

  // Count and sums to 0 before an entry; the slots stay.
  void startEntry();
  // The next value into slot count+1, with the sums.
  void add(float x);
  float value(int slot) const { return slots[static_cast<std::size_t>(slot)]; }
};

struct OneVariableResults {
  int count = 0;
  float mean = 0;
  float sumOfSquares = 0;  // of the deviations from the mean
  float variance = 0, standardDeviation = 0;
  float variationPercent = 0;                                 // Cv%
  float secondMoment = 0, thirdMoment = 0, fourthMoment = 0;  // about the mean
  float asymmetry = 0, excess = 0;
  float meanError = 0, asymmetryError = 0, excessError = 0;
  // The 95% interval of the mean: Student's t and its bounds.
  float criticalT = 1.96f, intervalLow = 0, intervalHigh = 0;
  float minimum = 0, maximum = 0, range = 0;
  int minimumSlot = 1, maximumSlot = 1;
  float sumOfSquaredValues = 0;  // shown by "u"
};

// The statistics of the data set (fewer than 4 values, all values equal or
// a mean of 0 are failures).
OneVariableResults computeOneVariableResults(const OneVariableData& d);

// Close to the normal distribution: asymmetry/asymmetryError <= 3 and
// excess/excessError <= 5, signs kept.
bool isCloseToNormal(const OneVariableResults& r);

enum class Anomaly { None, Minimum, Maximum };
// At most one anomalous value: the minimum first, then the maximum; below
// 30 values the ratios are scaled by √((n+1)/n).
Anomaly findAnomaly(const OneVariableResults& r);

struct ClassRow {
  float lo = 0, hi = 0;
  int count = 0;
};
struct ClassTable {
  int K = 0;    // classes 0 to K
  float h = 0;  // the class width
  std::vector<ClassRow> rows;
};
// K = ⌊1 + 3.22·log10 n⌋ and h = range / K; the values fall into class
// ⌊(x − minimum)/h⌋. A width of 0 is "Division by zero".
ClassTable computeClassTable(const OneVariableData& d, float minimum, float maximum);

// --- Pairs.

struct PairData {
  std::array<float, kMaxValues + 1> X{}, Y{};
  int n = 0;
  double Sx = 0, Sxx = 0, Sy = 0, Syy = 0, Sxy = 0;
  double Slx = 0, Sly = 0, Slxly = 0, Slxx = 0;

  void startEntry();
  // The next pair (x and y not 0; logarithms of negative values fail).
  void add(float x, float y);
};

struct RegressionResults {
  int n = 0;
  float b = 0, a = 0, b2 = 0, a2 = 0;  // y on x; x on y (b′, a′)
  float Mx = 0, My = 0, STDx = 0, STDy = 0, mx = 0, my = 0;
  float VARx = 0, VARy = 0, Cvx = 0, Cvy = 0, COV = 0;
  float r = 0, r2 = 0, mr = 0, tr = 0, Z = 0, tZ = 0;
  float mb = 0, mb2 = 0, tb = 0, tb2 = 0;
  float A = 0, B = 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  float y1 = 0, y2 = 0, logx1 = 0, logx2 = 0, logy1 = 0, logy2 = 0;
  // The analysis of variance of the regression.
  float totalSS = 0, regressionSS = 0, residualSS = 0, residualMS = 0, F = 0;
};

RegressionResults computeRegression(const PairData& d);

// --- Student's t of two means from their errors.
float studentT(float M1, float m1, float M2, float m2);

}  // namespace lum::calkit
