#include "asym_compute.h"

#include <gtest/gtest.h>

namespace lum::asym {
namespace {

// Half a unit in the third decimal, since many expected values below are rounded to three or four
// places.
constexpr double kTol = 5e-4;

TEST(QualitativeStats, WorkedTable) {
  const QualitativeStats s = computeQualitative({20, 10, 5, 15});
  EXPECT_FLOAT_EQ(s.n, 50);
  // p counts sides, not individuals: (2·20 + 10 + 5) / (2·50) = 0.55. The expected counts follow
  // as N·p² = 15.125 and 2N·p(1 − p) = 24.75.
  EXPECT_FLOAT_EQ(s.p, 0.55f);
  EXPECT_NEAR(s.symmetricTheoretical, 15.125, 1e-4);
  EXPECT_NEAR(s.asymmetricTheoretical, 24.75, 1e-4);
  // The deviation is (observed − expected) / (observed + expected), here (15 − 24.75) / 39.75,
  // which keeps it between −1 and 1.
  EXPECT_NEAR(s.asymmetricDeviation, -0.2453, kTol);
  EXPECT_NEAR(s.symmetricDeviation, 0.1388, kTol);
  // ASSERT ends the test here, because dereferencing an empty optional below would be undefined
  // behaviour.
  ASSERT_TRUE(s.phi && s.chiSquare && s.oneMinusPhiSquare);
  // ad − bc = 250 is reduced by N/2 = 25, then divided by the root of the margin product
  // 30·20·25·25: 225 / 612.37. Chi-square is N·Ф² = 6.75.
  EXPECT_NEAR(*s.phi, 0.3674, kTol);
  EXPECT_NEAR(*s.chiSquare, 6.75, 1e-4);
  EXPECT_NEAR(*s.oneMinusPhiSquare, 0.865, 1e-4);
  EXPECT_NEAR(s.g, 6.9412, kTol);
  // Total is ((b + c)/N)² = 0.3², directional ((b − c)/N)² = 0.1², and the fluctuating part is the
  // remaining 0.08.
  EXPECT_NEAR(s.ta2, 0.09, 1e-6);
  EXPECT_NEAR(s.da2, 0.01, 1e-6);
  EXPECT_NEAR(s.fa2, 0.08, 1e-6);
  EXPECT_NEAR(*s.daShare, 11.111, 1e-3);
  EXPECT_NEAR(*s.faShare, 88.889, 1e-3);
  EXPECT_FLOAT_EQ(s.rightPercent, 50);
  EXPECT_FLOAT_EQ(s.leftPercent, 60);
  EXPECT_NEAR(s.phiRight, 1.5710, kTol);
  EXPECT_NEAR(s.phiLeft, 1.7720, kTol);
  EXPECT_NEAR(s.t, 1.0048, kTol);
  EXPECT_NEAR(s.f, 1.0096, kTol);
  EXPECT_NEAR(s.f, s.t * s.t, 1e-4);
  EXPECT_FLOAT_EQ(s.k2, 48);
  // (b − c) / √(b + c) = 5 / √15.
  EXPECT_NEAR(*s.z, 1.2910, kTol);
  EXPECT_NEAR(s.anscombe, 54.963, 1e-3);
  EXPECT_TRUE(s.warning);
}

TEST(QualitativeStats, NegativeDeterminant) {
  const QualitativeStats s = computeQualitative({5, 10, 15, 20});
  // The correction moves towards zero from either side: −50 becomes −25, not −75, and Ф keeps its
  // sign.
  EXPECT_NEAR(*s.phi, -0.0445, kTol);
  EXPECT_NEAR(*s.chiSquare, 0.0992, kTol);
  EXPECT_NEAR(s.g, 0.0998, kTol);
  EXPECT_NEAR(*s.z, -1, 1e-6);
  EXPECT_FALSE(s.warning);
}

// |ad − bc| < N/2: the correction stops at independence, so Ф, chi-square
// and G are 0 instead of taking the opposite sign.
TEST(QualitativeStats, CorrectionNeverPassesIndependence) {
  const QualitativeStats s = computeQualitative({10, 9, 10, 10});  // D = 10, N/2 = 19.5
  EXPECT_EQ(*s.phi, 0);
  EXPECT_EQ(*s.chiSquare, 0);
  EXPECT_EQ(*s.oneMinusPhiSquare, 1);
  EXPECT_NEAR(s.g, 0, 1e-5);
  // D = 11, N = 41: the cells move by 11/41, not 0.5, and G is 0.
  const QualitativeStats t = computeQualitative({10, 11, 9, 11});
  EXPECT_EQ(*t.phi, 0);
  EXPECT_NEAR(t.g, 0, 1e-5);
}

TEST(QualitativeStats, EqualSidesAndNoAsymmetricIndividual) {
  const QualitativeStats s = computeQualitative({10, 0, 0, 10});
  EXPECT_FALSE(s.z);  // b + c = 0
  EXPECT_FALSE(s.daShare);
  EXPECT_FALSE(s.faShare);
  EXPECT_EQ(s.t, 0);
  EXPECT_EQ(s.f, 0);
  // Equal sides give 0 here, although the same 50 percent on the right gave 1.571 in the worked
  // table.
  EXPECT_EQ(s.phiRight, 0);
  EXPECT_EQ(s.da2, 0);
  EXPECT_EQ(s.asymmetricDeviation, -1);                         // 0 asymmetric against 10 expected
  // Z is 0 / √8 here, a real zero, unlike the 0/0 above.
  const QualitativeStats b = computeQualitative({3, 4, 4, 9});  // b = c
  EXPECT_EQ(b.t, 0);
  EXPECT_EQ(b.da2, 0);
  EXPECT_EQ(*b.z, 0);
}

// A phene absent in everyone, or present on both sides in everyone, has a
// zero margin: no Ф, no warning, 0/0 deviations of 0.
TEST(QualitativeStats, ZeroMargins) {
  for (const FourField& f : {FourField{0, 0, 0, 12}, FourField{12, 0, 0, 0}, FourField{0, 0, 5, 7}}) {
    const QualitativeStats s = computeQualitative(f);
    EXPECT_TRUE(s.zeroMargin);
    EXPECT_FALSE(s.phi);
    EXPECT_FALSE(s.chiSquare);
    EXPECT_FALSE(s.oneMinusPhiSquare);
    EXPECT_FALSE(s.warning);
    // G is not optional, so empty cells must still yield a number; a NaN would fail this
    // comparison.
    EXPECT_GE(s.g, 0);
  }
  const QualitativeStats absent = computeQualitative({0, 0, 0, 12});
  EXPECT_EQ(absent.asymmetricDeviation, 0);
  EXPECT_EQ(absent.symmetricDeviation, 0);
}

TEST(QualitativeStats, ValidTablesAndPairs) {
  EXPECT_TRUE(isValidFourField({0, 0, 0, 1}));
  EXPECT_FALSE(isValidFourField({0, 0, 0, 0}));
  EXPECT_FALSE(isValidFourField({5, -1, 3, 3}));
  // Ten pairs give only nine counts: the pair (2, 1) has a code other than 0 and 1 and is left
  // out.
  const FourField t = countPairs({1, 1, 0, 0, 1, 0, 2, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 1, 0, 0, 1});
  EXPECT_EQ(t.a, 3);
  EXPECT_EQ(t.b, 2);
  EXPECT_EQ(t.c, 1);
  EXPECT_EQ(t.d, 3);
}

TEST(QuantitativeStats, WorkedSample) {
  const QuantitativeStats s = computeQuantitative({10, 12, 11, 9, 10}, {9, 12, 13, 8, 11});
  EXPECT_EQ(s.n, 5);
  EXPECT_NEAR(s.meanDifference, -0.2, 1e-6);
  // Differences are left minus right: 1, 0, −2, 1, −1. Their squared deviations sum to 6.8,
  // divided by n − 1 = 4.
  EXPECT_NEAR(s.varianceFa, 1.7, 1e-6);
  EXPECT_NEAR(*s.t, -0.343, kTol);
  EXPECT_NEAR(s.totalVariance, 9.5, 1e-5);
  EXPECT_NEAR(*s.faShare, 17.895, 1e-3);
  EXPECT_NEAR(s.mean, 10.5, 1e-6);
  // KA is the variance of the differences as a percentage of the mean: 1.7 / 10.5.
  EXPECT_NEAR(*s.ka, 16.190, 1e-3);
  EXPECT_NEAR(*s.r, 0.8248, kTol);
  EXPECT_NEAR(*s.oneMinusAbsR, 0.175, kTol);
  EXPECT_NEAR(*s.oneMinusRSquare, 0.320, kTol);
  EXPECT_NEAR(*s.tR, 2.526, 1e-3);
  EXPECT_NEAR(*s.z, 0.5088, kTol);
  EXPECT_NEAR(*s.tZ, 0.7195, kTol);
  EXPECT_NEAR(s.factorial, 8.65, 1e-5);
  EXPECT_NEAR(*s.factorialShare, 91.053, 1e-3);
  // Half of varianceFa; the factorial part is the rest of the total, 9.5 − 0.85.
  EXPECT_NEAR(s.stochastic, 0.85, 1e-6);
  EXPECT_NEAR(*s.stochasticShare, 8.947, 1e-3);
  EXPECT_NEAR(*s.stochasticShare + *s.factorialShare, 100, 1e-4);
  // These components divide by n, not n − 1: 7/5 = 1.4, less the squared mean difference 0.04,
  // leaves 1.36.
  EXPECT_NEAR(s.ta2, 1.4, 1e-6);
  EXPECT_NEAR(s.da2, 0.04, 1e-6);
  EXPECT_NEAR(*s.daShare, 2.857, 1e-3);
  EXPECT_NEAR(s.fa2, 1.36, 1e-5);
  EXPECT_NEAR(*s.faShare2, 97.143, 1e-3);
}

// Z is half the common logarithm of (1 + r)/(1 − r), not the natural one
// (which would give 0.6931 and 0.5493).
TEST(QuantitativeStats, ZIsHalfTheCommonLogarithm) {
  struct Case {
    std::vector<float> left, right;
    double r, z;
  };
  const Case cases[] = {
      // Deviations from the means −1.5 −.5 .5 1.5 and −.5 −1.5 1.5 .5:
      // r = 3/5, Z = ½·log10 4 = log10 2.
      {{1, 2, 3, 4}, {2, 1, 4, 3}, 0.6, 0.30103},
      // Deviations −2 −1 0 1 2 and −2 0 2 −1 1: r = 5/10, Z = ½·log10 3.
      {{1, 2, 3, 4, 5}, {1, 3, 5, 2, 4}, 0.5, 0.238561},
  };
  for (const Case& c : cases) {
    const QuantitativeStats s = computeQuantitative(c.left, c.right);
    EXPECT_NEAR(*s.r, c.r, 1e-6);
    EXPECT_NEAR(*s.z, c.z, 1e-6);
  }
}

// Six pairs near 1000 with tenths: single-precision running sums give a
// total variance of −0.53; the double sums keep every digit. The sums of
// the sides, stored in single precision, are 2000.0999756, 2000.6999512,
// 1999.6999512, 2000.3000488, 1999.6000977 and 2000.9000244 exactly, whose
// variance is 0.2736527 (0.2736667 for the decimal values as typed).
TEST(QuantitativeStats, MeasurementsNearAThousand) {
  const std::vector<float> left{1000.1f, 1000.3f, 999.8f, 1000.2f, 999.9f, 1000.4f};
  const std::vector<float> right{1000.0f, 1000.4f, 999.9f, 1000.1f, 999.7f, 1000.5f};
  const QuantitativeStats s = computeQuantitative(left, right);
  EXPECT_NEAR(s.totalVariance, 0.2736527, 1e-7);
}

TEST(QuantitativeStats, UndefinedValuesAreEmpty) {
  // Perfectly symmetric: no difference at all.
  const QuantitativeStats sym = computeQuantitative({1, 2, 3, 4}, {1, 2, 3, 4});
  EXPECT_FALSE(sym.t);
  EXPECT_FALSE(sym.daShare);
  EXPECT_FALSE(sym.faShare2);
  EXPECT_EQ(*sym.faShare, 0);
  EXPECT_EQ(*sym.r, 1);
  // With r = 1 both tR and z would divide by 1 − r² or 1 − r, which is zero.
  EXPECT_FALSE(sym.tR);
  EXPECT_FALSE(sym.z);
  EXPECT_FALSE(sym.tZ);
  // All sums equal: no total variance; all left values equal: no r.
  const QuantitativeStats flat = computeQuantitative({5, 5, 5, 5}, {1, 2, 3, 4});
  EXPECT_FALSE(flat.r);
  EXPECT_FALSE(flat.oneMinusAbsR);
  const QuantitativeStats sums = computeQuantitative({1, 2, 3, 4}, {4, 3, 2, 1});
  EXPECT_EQ(sums.totalVariance, 0);
  EXPECT_FALSE(sums.faShare);
  EXPECT_FALSE(sums.stochasticShare);
  EXPECT_EQ(*sums.r, -1);
  // A zero mean: no KA.
  const QuantitativeStats zero = computeQuantitative({1, -1, 2, -2}, {-1, 1, -2, 2});
  EXPECT_FALSE(zero.ka);
}

TEST(BiserialStats, WorkedSample) {
  // Code 0 selects group 1 (10, 12, 11) and code 1 group 2 (15, 14, 16).
  const BiserialStats s = computeBiserial({0, 0, 1, 1, 0, 1}, {10, 12, 15, 14, 11, 16});
  EXPECT_EQ(s.n, 6);
  EXPECT_EQ(s.n1, 3);
  EXPECT_EQ(s.n2, 3);
  EXPECT_FLOAT_EQ(s.p1, 50);
  EXPECT_FLOAT_EQ(s.p2, 50);
  // A fraction, √(0.5·0.5/6), although p1 and p2 are percentages.
  EXPECT_NEAR(s.shareError, 0.2041, kTol);
  EXPECT_FLOAT_EQ(s.mean, 13);
  EXPECT_NEAR(*s.se, 0.9661, kTol);
  EXPECT_NEAR(*s.sd, 2.3664, kTol);
  EXPECT_NEAR(*s.cv, 18.20, 1e-2);
  EXPECT_FLOAT_EQ(*s.mean1, 11);
  EXPECT_NEAR(*s.se1, 0.5774, kTol);
  EXPECT_NEAR(*s.cv1, 9.09, 1e-2);
  EXPECT_FLOAT_EQ(*s.mean2, 15);
  EXPECT_NEAR(*s.se2, 0.5774, kTol);
  EXPECT_NEAR(*s.cv2, 6.67, 1e-2);
  EXPECT_NEAR(*s.tSt, 4.899, 1e-3);
  EXPECT_NEAR(*s.r, 0.9258, kTol);
  EXPECT_NEAR(*s.tR, 4.899, 1e-3);
}

TEST(BiserialStats, CodeTwoJoinsBothGroups) {
  // The individual coded 2 counts in both groups, so n1 + n2 is 6 for five individuals.
  const BiserialStats s = computeBiserial({0, 2, 1, 0, 1}, {1, 2, 3, 4, 5});
  EXPECT_EQ(s.n1, 3);
  EXPECT_EQ(s.n2, 3);
  EXPECT_GT(s.p1 + s.p2, 100);
}

TEST(BiserialStats, GroupOfOneAndEqualMeasurements) {
  const BiserialStats one = computeBiserial({0, 1, 1, 1}, {3, 4, 5, 6});
  EXPECT_EQ(one.n1, 1);
  EXPECT_FLOAT_EQ(*one.mean1, 3);
  // One value has a mean but no n − 1 spread; r survives because it needs only two non-empty
  // groups and overall spread.
  EXPECT_FALSE(one.sd1);
  EXPECT_FALSE(one.se1);
  EXPECT_FALSE(one.cv1);
  EXPECT_FALSE(one.tSt);
  EXPECT_TRUE(one.r);
  const BiserialStats none = computeBiserial({1, 1, 1, 1}, {3, 4, 5, 6});
  EXPECT_FALSE(none.mean1);
  EXPECT_FALSE(none.r);
  const BiserialStats flat = computeBiserial({0, 0, 1, 1}, {7, 7, 7, 7});
  EXPECT_EQ(*flat.sd, 0);
  EXPECT_EQ(*flat.cv, 0);
  EXPECT_FALSE(flat.r);
  EXPECT_FALSE(flat.tSt);
  // r of 1: both groups without spread and different means.
  const BiserialStats perfect = computeBiserial({0, 0, 1, 1}, {1, 1, 3, 3});
  EXPECT_NEAR(*perfect.r, 1, 1e-6);
  // r is matched only within a tolerance, yet tR must be empty: rounding just below 1 must not
  // produce a huge t.
  EXPECT_FALSE(perfect.tR);
}

}  // namespace
}  // namespace lum::asym
