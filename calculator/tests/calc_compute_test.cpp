/*
 * Calls the calculator's operations, the one-variable, class-table, pair and t-test statistics and
 * the data-file functions directly, with no keys or screen. Expected values are reference figures,
 * held to seven digits by one shared tolerance helper or compared exactly where the result must be
 * exact. Two kinds of refusal are kept apart throughout: an operation that returns no value, and a
 * failure of a given kind. The data-file tests use a fixture that moves the process into a
 * directory of its own, because the file names are relative to the working directory.
 */
#include "calc_compute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data_file.h"
#include "data_of.h"
#include "platform/failure.h"
#include "testing/failure_of.h"
#include "testing/session.h"

namespace lum::calkit {
namespace {

using lum::testing::expectFailure;
using lum::testing::failurePlace;
using lum::testing::readFileBytes;
using lum::testing::ScratchDir;
using lum::testing::writeFileBytes;

// Plain numbers agree to within one unit of the 7th significant digit.
void expectSeven(double actual, double expected, const std::string& what = {}) {
  // The unit follows the size of the expected value: for 52.70463 the logarithm is 1.72, its floor
  // 1, and the unit 10^(1 − 6) = 0.00001. Zero has no logarithm, so it gets a fixed unit.
  const double unit = expected == 0 ? 1e-7 : std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 6);
  // The extra hundredth lets a difference of exactly one unit pass even when binary rounding
  // pushes it slightly over.
  const double tolerance = unit * 1.01;
  EXPECT_NEAR(actual, expected, tolerance) << what;
}

// --- The calculator's operations: nothing is the error display.

struct UnaryCase {
  UnaryOp op;
  float x;
  // An empty value means that the operation must return nothing; a 0 here is an ordinary result,
  // as for the arccosine of 1.
  std::optional<double> expected;
};

// Each row feeds one operand to applyUnary and states a result or its absence. A result that must
// be absent and one that must be a failure are different things; the failures have a test of their
// own below.
TEST(CalculatorOperations, OneOperandResultsAndErrors) {
  // Rows sit on both sides of the limits: 34! is 2.95e38 and fits a float, 35! is about 1e40 and
  // does not; e^89 is 4.5e38, also too large. Pi ignores its operand, and its tolerance of 1.01e-6
  // admits 3.14159 but not the full π, which is 2.65e-6 away. The arccotangent of −1 is
  // −0.7853982, the arctangent of the reciprocal, not 3π/4.
  const UnaryCase cases[] = {
      {UnaryOp::Factorial, 0, 1},
      {UnaryOp::Factorial, -3, 1},
      {UnaryOp::Factorial, 0.5f, 1},
      {UnaryOp::Factorial, 4.9f, 24},
      {UnaryOp::Factorial, 34, 2.952328e38},
      {UnaryOp::Factorial, 35, std::nullopt},
      {UnaryOp::NaturalLog, 0, std::nullopt},
      {UnaryOp::NaturalLog, -1, std::nullopt},
      {UnaryOp::DecimalLog, 100, 2},
      {UnaryOp::DecimalLog, 0, std::nullopt},
      {UnaryOp::SquareRoot, -0.01f, std::nullopt},
      {UnaryOp::SquareRoot, 5, 2.236068},
      {UnaryOp::Exponent, 1, 2.718282},
      {UnaryOp::Exponent, 89, std::nullopt},
      {UnaryOp::Arcsine, 1, 1.570796},
      {UnaryOp::Arcsine, -1, -1.570796},
      {UnaryOp::Arcsine, 1.0001f, std::nullopt},
      {UnaryOp::Arcsine, 0.5f, 0.5235988},
      {UnaryOp::Arccosine, -1, 3.14159},
      {UnaryOp::Arccosine, 1, 0},
      {UnaryOp::Arccosine, 0, 1.570796},
      {UnaryOp::Arccosine, -0.5f, 2.094392},
      {UnaryOp::Arccosine, 0.5f, 1.047198},
      {UnaryOp::Arccosine, -1.5f, std::nullopt},
      {UnaryOp::Cotangent, 1, 0.6420926},
      {UnaryOp::Arctangent, 1, 0.7853982},
      {UnaryOp::Arccotangent, -1, -0.7853982},
      {UnaryOp::ChangeSign, 2.5f, -2.5},
      {UnaryOp::Pi, 7, 3.14159},
      {UnaryOp::Sine, 0, 0},
      {UnaryOp::Cosine, 0, 1},
      {UnaryOp::Tangent, 1, 1.557408},
  };
  for (const auto& c : cases) {
    const auto got = applyUnary(c.op, c.x);
    const std::string what = "op " + std::to_string(static_cast<int>(c.op)) + " of " + std::to_string(c.x);
    // This must be the fatal form: it leaves the test before the next line can read an expected
    // value that is absent. The rows after a mismatch are therefore not run.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << what;
    if (got) expectSeven(*got, *c.expected, what);
  }
}

// The four basic results are exact in binary, so they are compared with no tolerance. A negative
// base is refused even for a whole exponent: −2 to the power 2 yields nothing, not 4.
TEST(CalculatorOperations, TwoOperandResultsAndErrors) {
  EXPECT_EQ(applyBinary(BinaryOp::Add, 2, 3), 5.0f);
  EXPECT_EQ(applyBinary(BinaryOp::Subtract, 2, 3), -1.0f);
  EXPECT_EQ(applyBinary(BinaryOp::Multiply, 2, 3), 6.0f);
  EXPECT_EQ(applyBinary(BinaryOp::Divide, 3, 2), 1.5f);
  EXPECT_FALSE(applyBinary(BinaryOp::Divide, 3, 0));
  EXPECT_FALSE(applyBinary(BinaryOp::Power, -2, 2));
  expectSeven(*applyBinary(BinaryOp::Power, 2, 0.5f), 1.414214);
  // The limit on the typed operand's length depends on the operation: twelve characters are too
  // many after + or *, but still accepted after − or /.
  EXPECT_EQ(operandLineLimit(BinaryOp::Add), 11);
  EXPECT_EQ(operandLineLimit(BinaryOp::Multiply), 11);
  EXPECT_EQ(operandLineLimit(BinaryOp::Subtract), 12);
  EXPECT_EQ(operandLineLimit(BinaryOp::Divide), 12);
}

// These operands get past the checks that return an empty result and fail in the arithmetic.
// e^88.8 is the narrow case: 89 is refused beforehand, but the largest float is already reached
// near e^88.72, so 88.8 must raise Overflow. 3e38 · 10 passes the same limit.
TEST(CalculatorOperations, UnguardedResultsAreFailures) {
  expectFailure([] { applyUnary(UnaryOp::Exponent, 88.8f); }, ErrorKind::Overflow);
  expectFailure([] { applyUnary(UnaryOp::Cotangent, 0); }, ErrorKind::DivisionByZero);
  expectFailure([] { applyUnary(UnaryOp::Arccotangent, 0); }, ErrorKind::DivisionByZero);
  expectFailure([] { applyBinary(BinaryOp::Power, 0, -1); }, ErrorKind::DivisionByZero);
  expectFailure([] { applyBinary(BinaryOp::Multiply, 3e38f, 10); }, ErrorKind::Overflow);
}

// The checked steps name the line of the formula that failed, not their
// own.
TEST(CalculatorOperations, AFailedStepNamesTheLineThatTookIt) {
  // clang-format off
  const std::pair<std::function<void()>, int> steps[] = {
      {[] { single(1e39); }, __LINE__},
      {[] { single(-1e39); }, __LINE__},
      {[] { root(-1); }, __LINE__},
      {[] { naturalLog(0); }, __LINE__},
      {[] { decimalLog(-1); }, __LINE__},
  };
  // clang-format on
  for (const auto& [step, line] : steps)
    EXPECT_EQ(failurePlace(step), "calc_compute_test.cpp:" + std::to_string(line));
}

// The longest numeric start of the text counts and the rest is dropped: "1.5.2" stops at the
// second point, and "2e" is 2 because an exponent without digits does not belong to the number.
// Text with no number at its start is 0, not an error.
TEST(CalculatorOperations, LeadingValueOfTypedLines) {
  const std::pair<const char*, float> cases[] = {
      {"", 0},        {"abc", 0},      {"12.3", 12.3f}, {"12.3abc", 12.3f}, {" -4", -4},
      {".5", 0.5f},   {"5.", 5},       {"1E3x", 1000},  {"2e", 2},          {"-", 0},
      {"+.25", .25f}, {"1.5.2", 1.5f}, {"e", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(leadingValue(text), value) << text;
}

// --- One variable.

TEST(OneVariableStatistics, OneToFive) {
  // By hand: the sum is 15 and the sum of squares 55, so the variance is (55 − 15²/5)/4 = 2.5. The
  // error of the mean is 1.581139/√5 = 0.7071068, and the interval is 3 ± 1.96 · 0.7071068.
  const auto r = computeOneVariableResults(dataOf({1, 2, 3, 4, 5}));
  EXPECT_EQ(r.count, 5);
  expectSeven(r.mean, 3);
  expectSeven(r.variance, 2.5);
  expectSeven(r.standardDeviation, 1.581139);
  expectSeven(r.variationPercent, 52.70463);
  expectSeven(r.meanError, 0.7071068);
  EXPECT_EQ(r.asymmetry, 0);
  // The excess uses moments divided by n: the fourth powers of the deviations sum to 34, the
  // squares to 10, so (34/5)/(10/5)² − 3 = −1.3.
  expectSeven(r.excess, -1.3);
  expectSeven(r.excessError, 2.0);
  expectSeven(r.asymmetryError, 0.9128709);
  expectSeven(r.intervalLow, 1.614071);
  expectSeven(r.intervalHigh, 4.385929);
  EXPECT_EQ(r.minimum, 1);
  // Slots count from 1, so the first value typed is slot 1.
  EXPECT_EQ(r.minimumSlot, 1);
  EXPECT_EQ(r.maximum, 5);
  EXPECT_EQ(r.maximumSlot, 5);
  EXPECT_EQ(r.range, 4);
  EXPECT_EQ(r.sumOfSquaredValues, 55);
  EXPECT_TRUE(isCloseToNormal(r));
  EXPECT_EQ(findAnomaly(r), Anomaly::None);
}

// The set is chosen for cancellation: raw fourth powers are about 5.6 million per value, while the
// fourth central moment is only about 29. Rounding errors in the sums would show up in the excess
// long before they touched the mean.
TEST(OneVariableStatistics, ThirtyValuesNearFiftyGiveTheTrueMoments) {
  // 45.3 + 0.231·k for k = 0 to 29 (7 is prime to 30): evenly spaced values,
  // whose moments are known in closed form (worked by hand, and in exact
  // arithmetic from the single-precision inputs): the variance
  // h²·n(n+1)/12 = 0.231²·30·31/12 = 4.1354775, the excess
  // −6(n²+1)/(5(n²−1)) = −5406/4495 = −1.2026696, the asymmetry 0.
  std::vector<float> v;
  for (int i = 0; i < 30; ++i) v.push_back(45.3f + static_cast<float>((i * 7) % 30) * 0.231f);
  const auto r = computeOneVariableResults(dataOf(v));
  EXPECT_NEAR(r.excess, -1.2026696, 1e-4);
  EXPECT_NEAR(r.asymmetry, 0, 1e-4);
  EXPECT_NEAR(r.variance, 4.1354775, 1e-5);
  EXPECT_GT(r.excess, -1.21);
}

// Each set brings a different divisor to zero. For 1, 2, 3 the mean and variance are both nonzero,
// so it is the small count itself that fails.
TEST(OneVariableStatistics, FailuresOfSmallOrFlatSets) {
  expectFailure([] { computeOneVariableResults(dataOf({1, 2, 3})); }, ErrorKind::DivisionByZero);
  // Four equal values: a variance of exactly 0, which the asymmetry divides by.
  expectFailure(
      [] {
        computeOneVariableResults(dataOf({50.3f, 50.3f, 50.3f, 50.3f}));
      },
      ErrorKind::DivisionByZero);
  // The values sum to 0, and the variation percentage divides by the mean.
  expectFailure([] { computeOneVariableResults(dataOf({-1, 1, -2, 2})); }, ErrorKind::DivisionByZero);
  expectFailure([] { computeOneVariableResults(OneVariableData{}); }, ErrorKind::DivisionByZero);
}

// The 1 stands in slots 3 and 7 and the 9 in slots 5 and 8. A later equal value must not replace
// the slot already found.
TEST(OneVariableStatistics, FirstOfEqualExtremesWins) {
  const auto r = computeOneVariableResults(dataOf({5, 6, 1, 7, 9, 8, 1, 9}));
  EXPECT_EQ(r.minimumSlot, 3);
  EXPECT_EQ(r.maximumSlot, 5);
}

// The limits are three asymmetry errors and five excess errors, both inclusive. The comparison
// keeps the sign, so an asymmetry of −10 still passes; taking the absolute value would change the
// verdict.
TEST(OneVariableStatistics, VerdictThresholdsKeepTheirSigns) {
  OneVariableResults r;
  r.asymmetryError = 1, r.excessError = 1;
  r.asymmetry = -10, r.excess = 0;
  EXPECT_TRUE(isCloseToNormal(r));
  r.asymmetry = 3.0f;
  EXPECT_TRUE(isCloseToNormal(r));
  r.asymmetry = 3.01f;
  EXPECT_FALSE(isCloseToNormal(r));
  r.asymmetry = 0, r.excess = 5;
  EXPECT_TRUE(isCloseToNormal(r));
  r.excess = 5.01f;
  EXPECT_FALSE(isCloseToNormal(r));
}

TEST(OneVariableStatistics, AnomalyRatiosScaleBelowThirty) {
  // (M − MIN)/STD = 2.95: plain it is below 3, scaled by √(30/29) it is not.
  OneVariableResults r;
  r.mean = 10, r.standardDeviation = 1, r.minimum = 7.05f, r.maximum = 11;
  r.count = 30;
  EXPECT_EQ(findAnomaly(r), Anomaly::None);
  r.count = 29;
  // 2.95 · √(30/29) is about 3.0004, just past the limit of 3.
  EXPECT_EQ(findAnomaly(r), Anomaly::Minimum);
  // The minimum is moved to one deviation from the mean so that only the maximum, 3.5 deviations
  // away, can be reported.
  r.minimum = 9, r.maximum = 13.5f;
  r.count = 30;
  EXPECT_EQ(findAnomaly(r), Anomaly::Maximum);
}

// The class counts agree with 1 + 3.32 · lg n cut to a whole number: n = 4 gives 2.9988 and so 2,
// n = 500 gives 9.96 and so 9. The table has one row more than K, and that extra row starts at the
// maximum.
TEST(ClassTable, WorkedExamples) {
  {
    const auto t = computeClassTable(dataOf({1, 2, 3, 4, 5}), 1, 5);
    EXPECT_EQ(t.K, 3);
    expectSeven(t.h, 1.333333);
    ASSERT_EQ(t.rows.size(), 4u);
    // The 5 is counted in the third class and the extra row stays empty. In the next block, where
    // the step 1.5 is exact in binary, the maximum 4 falls into the extra row instead.
    const int counts[] = {2, 1, 2, 0};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(t.rows[j].count, counts[j]) << j;
    expectSeven(t.rows[3].lo, 5);
  }
  {
    const auto t = computeClassTable(dataOf({1, 2, 3, 4}), 1, 4);
    EXPECT_EQ(t.K, 2);
    EXPECT_EQ(t.h, 1.5f);
    const int counts[] = {2, 1, 1};
    for (int j = 0; j < 3; ++j) EXPECT_EQ(t.rows[j].count, counts[j]) << j;
  }
  for (auto [n, K] : {std::pair{10, 4}, {100, 7}, {500, 9}}) {
    std::vector<float> v;
    for (int i = 1; i <= n; ++i) v.push_back(static_cast<float>(i));
    const auto t = computeClassTable(dataOf(v), 1, static_cast<float>(n));
    EXPECT_EQ(t.K, K) << n;
    EXPECT_EQ(static_cast<int>(t.rows.size()), K + 1);
    int total = 0;
    // The rows together must hold every value once; a value lost or counted twice at a class
    // boundary would change the total.
    for (const auto& row : t.rows) total += row.count;
    EXPECT_EQ(total, n);
  }
}

// --- Pairs.

PairData pairsOf(const std::vector<std::pair<float, float>>& pairs) {
  PairData d;
  d.startEntry();
  for (auto [x, y] : pairs) d.add(x, y);
  return d;
}

// The sums are Sx 15, Sy 20, Sxx 55, Syy 86, Sxy 66, so Dxy = 30, Dxx = 50, Dyy = 30. That gives b
// = 30/50, b2 = 30/30 and r² = 900/1500 = 0.6.
TEST(Regression, WorkedExample) {
  const auto r = computeRegression(pairsOf({{1, 2}, {2, 4}, {3, 5}, {4, 4}, {5, 5}}));
  EXPECT_EQ(r.n, 5);
  expectSeven(r.b, 0.6);
  expectSeven(r.a, 2.2);
  expectSeven(r.b2, 1);
  expectSeven(r.a2, -1);
  expectSeven(r.STDx, 1.581139);
  expectSeven(r.STDy, 1.224745);
  expectSeven(r.mx, 0.7071068);
  expectSeven(r.my, 0.5477226);
  expectSeven(r.Cvx, 52.70463);
  expectSeven(r.Cvy, 30.61862);
  expectSeven(r.COV, 1.5);
  expectSeven(r.r, 0.7745967);
  expectSeven(r.r2, 0.6);
  expectSeven(r.mr, 0.1788854);
  // Z is built on the decimal logarithm, ½ · lg((1 + r)/(1 − r)); the natural one would give
  // 1.0317. tZ is Z · √(n − 3).
  expectSeven(r.Z, 0.4480697);
  expectSeven(r.tZ, 0.6336662);
  expectSeven(r.mb, 0.2828427);
  expectSeven(r.tb, 2.12132);
  expectSeven(r.tb2, 2.12132);
  // y1 and y2 are the fitted line at the smallest and largest x: 2.2 + 0.6 · 1 and 2.2 + 0.6 · 5.
  // logy1 and logy2 are the same two points on the line through the decimal logarithms.
  expectSeven(r.y1, 2.8);
  expectSeven(r.y2, 5.2);
  expectSeven(r.A, 0.3642293);
  expectSeven(r.B, 0.52037);
  expectSeven(r.logy1, 0.3642293);
  expectSeven(r.logy2, 0.7279523);
  expectSeven(r.regressionSS, 3.6);
  expectSeven(r.residualSS, 2.4);
  expectSeven(r.residualMS, 0.8);
  expectSeven(r.totalSS, 6);
  expectSeven(r.F, 4.5);
  EXPECT_EQ(r.xmin, 1);
  EXPECT_EQ(r.xmax, 5);
  EXPECT_EQ(r.ymin, 2);
  EXPECT_EQ(r.ymax, 5);
}

TEST(Regression, SmallCaseByHand) {
  // (1,1), (2,3), (4,4): Sx 7, Sy 8, Sxx 21, Syy 26, Sxy 23; Dxy = 69 − 56 = 13,
  // Dxx = 63 − 49 = 14, Dyy = 78 − 64 = 14; b = 13/14, r = 13/14;
  // a = 8/3 − 13/14 · 7/3 = 0.5; Qyy = 26 − 64/3 = 14/3.
  const auto r = computeRegression(pairsOf({{1, 1}, {2, 3}, {4, 4}}));
  expectSeven(r.b, 13.0 / 14);
  EXPECT_NEAR(r.a, 0.5, 5e-7);  // single-precision means
  expectSeven(r.r, 13.0 / 14);
  expectSeven(r.totalSS, 14.0 / 3);
  expectSeven(r.COV, 13.0 / 6);
  // With three pairs the factor √(n − 3) is 0, so tZ is 0 and not a failure.
  expectSeven(r.tZ, 0);
}

TEST(Regression, Failures) {
  // Building the data is enough to fail: a negative number is refused while the pair is added,
  // before any regression is computed.
  expectFailure([] { pairsOf({{-1, 2}}); }, ErrorKind::IllegalFunctionCall);
  // Two pairs leave n − 2 = 0 degrees of freedom. In the next two lines, equal x values give Dxx =
  // 0, and points exactly on a line leave no residual to divide by.
  expectFailure([] { computeRegression(pairsOf({{1, 2}, {2, 3}})); }, ErrorKind::DivisionByZero);
  expectFailure([] { computeRegression(pairsOf({{1, 2}, {1, 3}, {1, 4}})); }, ErrorKind::DivisionByZero);
  expectFailure([] { computeRegression(pairsOf({{1, 2}, {2, 4}, {3, 6}})); }, ErrorKind::DivisionByZero);
}

// |10 − 7|/√(1² + 1²) = 2.12132 whichever mean comes first, so the sign of the difference is
// dropped. Two zero errors make the divisor 0.
TEST(StudentT, EitherOrder) {
  expectSeven(studentT(10, 1, 7, 1), 2.12132);
  expectSeven(studentT(7, 1, 10, 1), 2.12132);
  expectFailure([] { studentT(1, 0, 2, 0); }, ErrorKind::DivisionByZero);
}

// --- The data file.

// The data file lives in the working directory: each test has one of its own.
class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  // Runs before dir_ is destroyed, so the process has already left the directory by then and the
  // next test saves the original path again.
  void TearDown() override { std::filesystem::current_path(old_); }
  static void writeText(const char* name, const std::string& text) { writeFileBytes(name, text); }
  static std::string readText(const char* name) { return readFileBytes(name); }
  ScratchDir dir_;
  std::filesystem::path old_;
};

TEST_F(DataFileTest, TheLastNumberIsTheEndMarker) {
  writeText(kDataFile, "1\r\n2\r\n3\r\n4\r\n5\r\n0\r\n");
  OneVariableData d;
  int shown = 0;
  // The callback runs once for each value kept and not for the end marker, so it counts 5 for six
  // numbers read.
  readDataFile(d, [&] { ++shown; });
  EXPECT_EQ(d.count, 5);
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(d.s1, 15);
  // The marker is not counted or summed, but it stays in the slot after the last value, from where
  // it is written back later.
  EXPECT_EQ(d.value(6), 0);
  // Commas, blanks and a trailing run of blanks, line ends and Ctrl-Z.
  writeText(kDataFile, "1, 2 3\n4\t7 \r\n\x1a\x1a");
  OneVariableData e;
  readDataFile(e);
  EXPECT_EQ(e.count, 4);
  EXPECT_EQ(e.value(5), 7);
  // One number: an empty data set.
  writeText(kDataFile, "42\r\n");
  OneVariableData f;
  readDataFile(f);
  EXPECT_EQ(f.count, 0);
}

TEST_F(DataFileTest, MissingEmptyOrBadFilesFail) {
  OneVariableData d;
  expectFailure([&] { readDataFile(d); }, ErrorKind::FileNotFound);
  writeText(kDataFile, " \r\n");
  expectFailure([&] { readDataFile(d); }, ErrorKind::InputPastEnd);
  writeText(kDataFile, "1\r\nabc\r\n0\r\n");
  expectFailure([&] { readDataFile(d); }, ErrorKind::BadNumber);
  // A NUL byte is not a separator: a bad number, found at once also in a
  // file.dat that never ends.
  writeText(kDataFile, std::string("1\r\n\0\r\n0\r\n", 9));
  expectFailure([&] { readDataFile(d); }, ErrorKind::BadNumber, "file.dat: \"\\x00\"");
  // The old file must go first, because a symbolic link cannot be created under a name that
  // exists.
  std::filesystem::remove(kDataFile);
  std::filesystem::create_symlink("/dev/zero", kDataFile);
  expectFailure([&] { readDataFile(d); }, ErrorKind::BadNumber, "file.dat: \"\\x00\"");
}

// 500 is a full table and 501 asks for one value more than it holds. Eighths are exact in binary,
// so the sums must match exactly after the round trip.
TEST_F(DataFileTest, SavedSetsReadBackWhole) {
  for (int n : {499, 500, 501}) {
    OneVariableData d;
    d.startEntry();
    for (int i = 1; i <= std::min(n, kMaxValues); ++i) d.add(static_cast<float>(i) / 8);
    writeDataFile(d);
    OneVariableData back;
    readDataFile(back);
    EXPECT_EQ(back.count, std::min(n, kMaxValues)) << n;
    EXPECT_EQ(back.s1, d.s1) << n;
  }
  // A file longer than the table: its first 500 numbers are the values.
  std::string longer;
  for (int i = 1; i <= 502; ++i) longer += std::to_string(i) + "\r\n";
  writeText(kDataFile, longer);
  OneVariableData full;
  readDataFile(full);
  EXPECT_EQ(full.count, 500);
  EXPECT_EQ(full.value(500), 500);
  // An old file of 500 lines reads as 499 values and the end marker.
  std::string old;
  for (int i = 1; i <= 500; ++i) old += std::to_string(i) + "\r\n";
  writeText(kDataFile, old);
  OneVariableData back;
  readDataFile(back);
  // With 500 numbers the last is still the marker: slot 500 holds it, but the count stops at 499.
  EXPECT_EQ(back.count, 499);
  EXPECT_EQ(back.value(500), 500);
}

TEST_F(DataFileTest, NumbersInTheShortestFormAndTheOldMarker) {
  OneVariableData d;
  d.startEntry();
  for (float v : {.12f, -3.5f, 1e7f, 2.0f}) d.add(v);
  // Starting a new entry resets the count but leaves the slots, so the 2 from the first entry
  // becomes the marker of the second and ends the file in place of a 0.
  d.startEntry();
  for (float v : {.12f, -3.5f, 1e7f}) d.add(v);  // slot 4 keeps the 2
  writeDataFile(d);
  EXPECT_EQ(readText(kDataFile), ".12\r\n-3.5\r\n1E+07\r\n2\r\n");
}

TEST_F(DataFileTest, EveryValueIsWrittenAsTheValueItReadsBackAs) {
  // Seven digits where they read back as the stored value, else eight or
  // nine (the forms found with Python's float32 round trip).
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {12341341.0f, "12341341"},
      {123456.7890625f, "123456.79"},
      {109.4886245727539f, "109.488625"},
      {1.0000001192092896f, "1.0000001"},
      {8388607.5f, "8388607.5"},
      {3.4028234663852886e38f, "3.4028235E+38"},
      {0.3f, ".3"},
      {-0.0012345670256763697f, "-1.234567E-03"},
      {1e-8f, "1E-08"},
  };
  OneVariableData d;
  d.startEntry();
  std::string expected;
  for (const auto& c : cases) {
    // Seven digits would turn 12341341 into 12341340, which is a different float at this size, so
    // an eighth digit is needed; 0.3 reads back from a single digit.
    EXPECT_EQ(dataFileNumber(c.value), c.text) << c.value;
    d.add(c.value);
    expected += std::string(c.text) + "\r\n";
  }
  writeDataFile(d);
  EXPECT_EQ(readText(kDataFile), expected + "0\r\n");
  OneVariableData back;
  readDataFile(back);
  ASSERT_EQ(back.count, d.count);
  for (int i = 1; i <= d.count; ++i) EXPECT_EQ(back.value(i), d.value(i)) << "slot " << i;
}

TEST_F(DataFileTest, ACorrectionLeavesTheOtherValuesAsTheyWere) {
  writeText(kDataFile, "12341341\r\n5\r\n7\r\n9\r\n0\r\n");
  OneVariableData d;
  readDataFile(d);
  // Only the slot changes, not the sums. The rewrite goes by the slots, so the new value still
  // reaches the file.
  d.slots[2] = 6;
  backupAndRewriteDataFile(d);
  EXPECT_EQ(readText(kDataFile), "12341341\r\n6\r\n7\r\n9\r\n0\r\n");
}

TEST_F(DataFileTest, CorrectionKeepsTheFileJustBeforeIt) {
  OneVariableData d = dataOf({1, 2, 3, 4});
  // No file.dat yet (typed, never saved): it is written, nothing to back up.
  backupAndRewriteDataFile(d);
  EXPECT_FALSE(std::filesystem::exists(kBackupFile));
  EXPECT_EQ(readText(kDataFile), "1\r\n2\r\n3\r\n4\r\n0\r\n");
  // Without an earlier file.bak, then with one: the backup is always the
  // file as it was just before.
  d.slots[2] = 9;
  backupAndRewriteDataFile(d);
  EXPECT_EQ(readText(kBackupFile), "1\r\n2\r\n3\r\n4\r\n0\r\n");
  d.slots[3] = 8;
  backupAndRewriteDataFile(d);
  // The backup holds the first correction, 9, but not the second, 8; the original set is no longer
  // kept anywhere.
  EXPECT_EQ(readText(kBackupFile), "1\r\n9\r\n3\r\n4\r\n0\r\n");
  EXPECT_EQ(readText(kDataFile), "1\r\n9\r\n8\r\n4\r\n0\r\n");
}

}  // namespace
}  // namespace lum::calkit
