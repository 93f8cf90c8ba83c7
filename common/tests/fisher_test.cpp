/*
 * Tests the Fisher comparison of two percentages from the angle up to the criterion. A percentage
 * pair is first pulled together by a correction and turned into angles; those angles then go with
 * the sample sizes and the second degree of freedom into the criterion. Expected numbers are
 * worked out beforehand, and refused arguments are checked by the kind of failure.
 */
#include "common/fisher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/failure.h"
#include "testing/failure_of.h"

namespace lum {
namespace {

using testing::failureOf;

TEST(AngularTransform, IsTwiceTheArcsineOfTheRoot) {
  EXPECT_FLOAT_EQ(AngularTransform(0), 0);
  // The root of 0.5 has the arcsine pi/4, doubled to pi/2; for 0.25 the root is 0.5, whose arcsine
  // pi/6 doubles to pi/3.
  EXPECT_FLOAT_EQ(AngularTransform(0.5f), std::numbers::pi_v<float> / 2);
  EXPECT_NEAR(AngularTransform(0.25f), 1.0471976, 1e-6);
  // Just below 1 the root rounds to 1 in single precision; the angle is still finite.
  EXPECT_NEAR(AngularTransform(std::nextafter(1.0f, 0.0f)), std::numbers::pi, 1e-3);
}

TEST(AngularTransform, OneIsADivisionByZeroAndOutsideTheRangeIllegal) {
  // The end of the range fails differently from values beyond it: exactly 1 is a division by zero,
  // while 1.5 is an illegal call.
  EXPECT_EQ(failureOf([] { AngularTransform(1); }), ErrorKind::DivisionByZero);
  EXPECT_EQ(failureOf([] { AngularTransform(-0.01f); }), ErrorKind::IllegalFunctionCall);
  EXPECT_EQ(failureOf([] { AngularTransform(1.5f); }), ErrorKind::IllegalFunctionCall);
}

// 30 and 20 of 40 each, test's correction 1/(2n) percentage points per sample.
TEST(CompareFisherPercents, LowersTheHigherAndRaisesTheLowerPercentage) {
  // With 40 in each sample 1/(2n) is 1/80 = 0.0125, so 75 becomes 74.9875 and 50 becomes 50.0125.
  const FisherCorrection perSample{1 / 80.0, 1 / 80.0};
  const FisherAngles a = CompareFisherPercents(75, 50, perSample);
  EXPECT_EQ(a.branch, FisherBranch::FirstHigher);
  EXPECT_FLOAT_EQ(a.firstPercent, 74.9875f);
  EXPECT_FLOAT_EQ(a.secondPercent, 50.0125f);
  EXPECT_NEAR(a.first, 2.0941065, 2e-6);
  EXPECT_NEAR(a.second, 1.5710463, 2e-6);
  const FisherCriterion c = FisherCriterionOf(a, 40, 40, 78);
  // The angles differ by 0.5230602; times the root of 40·40/80, which is 4.472136, that gives t =
  // 2.339196, and f is its square.
  EXPECT_NEAR(c.t, 2.339196, 2e-5);
  EXPECT_NEAR(c.f, 5.471838, 2e-5);
  EXPECT_EQ(c.k1, 1);
  EXPECT_EQ(c.k2, 78);

  // Unequal corrections show that each side takes its own: the first is raised by 1/100, the
  // second lowered by 1/60.
  const FisherAngles b = CompareFisherPercents(50, 75, {1 / 100.0, 1 / 60.0});
  EXPECT_EQ(b.branch, FisherBranch::SecondHigher);
  EXPECT_FLOAT_EQ(b.firstPercent, 50.01f);
  EXPECT_FLOAT_EQ(b.secondPercent, static_cast<float>(75 - 1 / 60.0));
  EXPECT_NEAR(b.second, 2 * std::asin(std::sqrt((75 - 1 / 60.0) / 100)), 2e-6);
}

TEST(CompareFisherPercents, EqualPercentagesGiveZeroAnglesAndZeroCriterion) {
  const FisherAngles a = CompareFisherPercents(25, 25, {1 / 80.0, 1 / 40.0});
  EXPECT_EQ(a.branch, FisherBranch::Equal);
  EXPECT_EQ(a.first, 0);
  EXPECT_EQ(a.second, 0);
  // Equal percentages are left uncorrected: 25 stays 25 despite the corrections passed in.
  EXPECT_EQ(a.firstPercent, 25);
  const FisherCriterion c = FisherCriterionOf(a, 40, 20, 58);
  EXPECT_EQ(c.t, 0);
  EXPECT_EQ(c.f, 0);
}

// flasym's form: one correction 1/(2N) for both sides, both sizes N, K2 = N − 2.
TEST(CompareFisherPercents, OneCorrectionForBothSides) {
  // A double, so that 1 / (2 * n) is 0.01 and not an integer division giving 0.
  const double n = 50;
  const FisherAngles a = CompareFisherPercents(50, 60, {1 / (2 * n), 1 / (2 * n)});
  EXPECT_NEAR(a.first, 1.5709963, 2e-6);
  EXPECT_NEAR(a.second, 1.7719501, 2e-6);
  const FisherCriterion c = FisherCriterionOf(a, 50, 50, 48);
  EXPECT_NEAR(c.t, 1.004769, 2e-5);
  EXPECT_NEAR(c.f, 1.009561, 2e-5);
  EXPECT_NEAR(c.f, c.t * c.t, 1e-5);
}

TEST(FisherCriterionOf, ZeroSizesAreADivisionByZero) {
  const FisherAngles a = ZeroFisherAngles(10, 10);
  // Equal angles do not spare the sizes from being checked. A zero size and sizes that cancel, 40
  // and -40, divide by zero; for -10 and 20 the ratio n1·n2/(n1+n2) is -20, which has no real
  // root.
  EXPECT_EQ(failureOf([&] { FisherCriterionOf(a, 0, 40, 38); }), ErrorKind::DivisionByZero);
  EXPECT_EQ(failureOf([&] { FisherCriterionOf(a, 40, -40, -2); }), ErrorKind::DivisionByZero);
  EXPECT_EQ(failureOf([&] { FisherCriterionOf(a, -10, 20, 8); }), ErrorKind::IllegalFunctionCall);
}

}  // namespace
}  // namespace lum
