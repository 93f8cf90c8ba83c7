#include "mmd_compute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp866.h"
#include "platform/failure.h"

namespace lum::mmd {
namespace {

// A table from its rows: rows[s-1][t-1] is the cell (s, t).
SampleTraitMatrix table(std::initializer_list<std::initializer_list<float>> rows) {
  const int samples = static_cast<int>(rows.size());
  const int traits = samples ? static_cast<int>(rows.begin()->size()) : 0;
  SampleTraitMatrix m(samples, traits);
  int s = 1;
  for (const auto& row : rows) {
    int t = 1;
    for (float v : row) m(s, t++) = v;
    ++s;
  }
  return m;
}

// Within one unit of the 7th significant digit.
void expectClose(float actual, double expected) {
  EXPECT_NEAR(actual, expected, 1e-6 * std::fabs(expected) + 1e-12) << "expected " << expected;
}

// The common hand case, N = 40 sides in both samples, K = 10 and K = 20:
//   Sjøvold: P = 10.375/40.75 = 0.2546012, θ = arcsin(0.4907975) = 0.5130048;
//            P = 20.375/40.75 = 0.5, θ = arcsin(0) = 0.
//   D² = 0.5130048² = 0.2631740.
//   With Ф = 0, n = 20: A = B = 1600/40 + 0.5 = 40.5, V = 2/40.5 = 0.04938272,
//   d = 0.2631740 - 0.0493827 = 0.2137913, χ² = 0.2631740/0.0493827 = 5.329273,
//   MMD = d, MSD = sqrt(2·0.0493827²)/1 = 0.06983770, D.F. = 1.
TEST(MmdSjovold, SingleTraitPairWithoutAssociation) {
  const TransformedData data = transformSjovold(table({{10}, {20}}), table({{40}, {40}}), table({{0}, {0}}));
  EXPECT_EQ(data.method, MmdMethod::Sjovold);
  expectClose(data.theta(1, 1), 0.5130048);
  EXPECT_EQ(data.theta(2, 1), 0.0f);
  EXPECT_EQ(data.counts(1, 1), 10.0f);  // Sjøvold leaves K as read

  const PairResult pair = computePair(data, 1, 2);
  ASSERT_EQ(pair.traits.size(), 1u);
  const TraitDistance& t = pair.traits[0];
  EXPECT_EQ(t.trait, 1);
  expectClose(t.squaredDifference, 0.2631740);
  expectClose(t.variance, 0.04938272);
  expectClose(t.distance, 0.2137913);
  expectClose(t.chiSquare, 5.329273);
  expectClose(pair.summary.mmd, 0.2137913);
  expectClose(pair.summary.msd, 0.06983770);
  expectClose(pair.summary.chiSquareTotal, 5.329273);
  EXPECT_EQ(pair.summary.degreesOfFreedom, 1);
}

// Ф = 0.5 in both samples, n = 40/2 = 20:
//   A = B = 1600/(2·20·0.5 + 40) + 0.5 = 1600/60 + 0.5 = 27.16667,
//   V = 2/27.16667 = 0.07361963, d = 0.2631740 - 0.0736196 = 0.1895543,
//   χ² = 0.2631740/0.0736196 = 3.574780.
TEST(MmdSjovold, AssociatedSidesShrinkTheSample) {
  const TransformedData data =
      transformSjovold(table({{10}, {20}}), table({{40}, {40}}), table({{0.5f}, {0.5f}}));
  const TraitDistance t = computeTraitDistance(data, 1, 2, 1);
  expectClose(t.variance, 0.07361963);
  expectClose(t.distance, 0.1895543);
  expectClose(t.chiSquare, 3.574780);
}

// The number of individuals n = N/2 rounds half to even. With Ф = 0.5:
//   N = 41: n = 20 (not 21): A = 1681/(20 + 41) + 0.5 = 28.05738
//           (n = 21 would give 1681/62 + 0.5 = 28.11290);
//   N = 43: n = 22 (not 21): B = 1849/(22 + 43) + 0.5 = 28.94615
//           (n = 21 would give 1849/64 + 0.5 = 29.39063);
//   V = 1/28.05738 + 1/28.94615 = 0.03564125 + 0.03454690 = 0.07018816.
TEST(MmdSjovold, OddSideCountsRoundHalfToEven) {
  const TransformedData data =
      transformSjovold(table({{10}, {10}}), table({{41}, {43}}), table({{0.5f}, {0.5f}}));
  expectClose(computeTraitDistance(data, 1, 2, 1).variance, 0.07018816);
}

// Hartman, N = 40:
//   K = 10: θ = 0.5·arcsin(1 - 20/41) + 0.5·arcsin(1 - 22/41)
//             = 0.5·(0.5377387 + 0.4818447) = 0.5097917;
//   K = 20: θ = 0.5·arcsin(1/41) + 0.5·arcsin(-1/41) = 0.
//   V = 1/40.5 + 1/40.5 = 0.04938272 (Ф is not used), D² = 0.2598875,
//   d = 0.2105048, χ² = 5.262723.
TEST(MmdHartman, SingleTraitPair) {
  const TransformedData data = transformHartman(table({{10}, {20}}), table({{40}, {40}}));
  EXPECT_EQ(data.method, MmdMethod::Hartman);
  expectClose(data.theta(1, 1), 0.5097917);
  EXPECT_NEAR(data.theta(2, 1), 0.0f, 1e-7);
  const TraitDistance t = computeTraitDistance(data, 1, 2, 1);
  expectClose(t.variance, 0.04938272);
  expectClose(t.distance, 0.2105048);
  expectClose(t.chiSquare, 5.262723);
}

// Bartlett's correction, N = 40: K = 0 is taken as 0.25 and K = 40 as 39.75,
//   θ(0.25)  =  0.5·arcsin(1 - 0.5/41) + 0.5·arcsin(1 - 2.5/41)
//            =  0.5·(1.4144634 + 1.2197819) = 1.3171227,
//   θ(39.75) = -1.3171227 by symmetry. The corrected counts are what the
//   report's frequency table shows; a count inside (0, N) is kept.
TEST(MmdHartman, ExtremesAreCorrectedSymmetrically) {
  const SampleTraitMatrix counts = table({{0, 7}, {40, 40}});
  const TransformedData data = transformHartman(counts, table({{40, 30}, {40, 40}}));
  expectClose(data.theta(1, 1), 1.3171227);
  expectClose(data.theta(2, 1), -1.3171227);
  EXPECT_EQ(data.counts(1, 1), 0.25f);
  EXPECT_EQ(data.counts(2, 1), 39.75f);
  EXPECT_EQ(data.counts(1, 2), 7.0f);
  EXPECT_EQ(counts(1, 1), 0.0f);  // the table read stays as it was
}

// Three samples, N = 40, K = 20, 10, 30 (θ = 0, 0.5130048, -0.5130048):
// the pairs come as 1-2, 1-3, 2-3; pair 1-2 has a negative difference and
// pair 1-3 a positive one of the same size, both D² = 0.2631740; pair 2-3
// has twice the difference, D² = 4·0.2631740 = 1.052696.
TEST(MmdPairs, OrderAndSignOfTheDifference) {
  auto listed = [](int samples) {
    std::vector<std::pair<int, int>> pairs;
    for (const auto& pair : pairOrder(samples)) pairs.push_back(pair);
    return pairs;
  };
  EXPECT_EQ(listed(3), (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {2, 3}}));
  EXPECT_EQ(listed(4), (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}));
  for (int none : {1, 0, -1}) EXPECT_TRUE(listed(none).empty());
  // From the last pair of the first sample to the first of the second.
  auto last = pairOrder(32767).begin();
  for (int i = 0; i < 32765; ++i) ++last;
  EXPECT_EQ(*last, (std::pair<int, int>{1, 32767}));
  EXPECT_EQ(*++last, (std::pair<int, int>{2, 3}));

  const TransformedData data =
      transformSjovold(table({{20}, {10}, {30}}), table({{40}, {40}, {40}}), table({{0}, {0}, {0}}));
  const float d12 = computePair(data, 1, 2).traits[0].squaredDifference;
  const float d13 = computePair(data, 1, 3).traits[0].squaredDifference;
  expectClose(d12, 0.2631740);
  EXPECT_EQ(d12, d13);
  expectClose(computePair(data, 2, 3).traits[0].squaredDifference, 1.052696);
}

// Two traits, N = 40, Ф = 0: trait 1 as the common case (d = 0.2137913,
// χ² = 5.329273), trait 2 equal in both samples (D² = 0, d = -V = -0.04938272,
// χ² = 0):
//   MMD = (0.2137913 - 0.0493827)/2 = 0.08220427,
//   MSD = sqrt(2·(V² + V²))/2 = 2V/2 = 0.04938272,
//   χ² total = 5.329273, D.F. = 2.
// The sums taken trait by trait give the same summary.
TEST(MmdPairs, SummaryOverTraits) {
  const TransformedData data =
      transformSjovold(table({{10, 15}, {20, 15}}), table({{40, 40}, {40, 40}}), table({{0, 0}, {0, 0}}));
  const PairResult pair = computePair(data, 1, 2);
  ASSERT_EQ(pair.traits.size(), 2u);
  EXPECT_EQ(pair.traits[1].trait, 2);
  EXPECT_EQ(pair.traits[1].squaredDifference, 0.0f);
  expectClose(pair.traits[1].distance, -0.04938272);
  EXPECT_EQ(pair.traits[1].chiSquare, 0.0f);
  expectClose(pair.summary.mmd, 0.08220427);
  expectClose(pair.summary.msd, 0.04938272);
  expectClose(pair.summary.chiSquareTotal, 5.329273);
  EXPECT_EQ(pair.summary.degreesOfFreedom, 2);

  PairSums sums(1, 2);
  for (int t = 1; t <= 2; ++t) sums.add(computeTraitDistance(data, 1, 2, t));
  const PairSummary stepwise = sums.summary();
  EXPECT_EQ(stepwise.mmd, pair.summary.mmd);
  EXPECT_EQ(stepwise.msd, pair.summary.msd);
  EXPECT_EQ(stepwise.chiSquareTotal, pair.summary.chiSquareTotal);
}

// The report file's frequency line after Hartman, K = 0, N = 30:
// K = 0.25, P = 0.25/30·100 = 0.8333333, A = 0.625/30.75·100 = 2.032520.
TEST(MmdFrequencyLine, UsesTheCorrectedCount) {
  const TransformedData data = transformHartman(table({{0}}), table({{30}}));
  const FrequencyLine line = frequencyLine(data, 1, 1);
  EXPECT_EQ(line.count, 0.25f);
  EXPECT_EQ(line.sides, 30.0f);
  expectClose(line.percent, 0.8333333);
  expectClose(line.anscombePercent, 2.032520);
}

// ---- failures ----

struct FailureCase {
  const char* name;
  MmdMethod method;
  float k, n, phi;  // the cell (2, 2); the other cells are K = 10, N = 40, Ф = 0
  bool inTransformation;
  ErrorKind kind;
};

class MmdFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(MmdFailure, StopsWithTheMessageNamingTheCell) {
  const FailureCase& c = GetParam();
  SampleTraitMatrix k = table({{10, 10}, {10, 10}});
  SampleTraitMatrix n = table({{40, 40}, {40, 40}});
  SampleTraitMatrix phi = table({{0, 0}, {0, 0}});
  k(2, 2) = c.k;
  n(2, 2) = c.n;
  phi(2, 2) = c.phi;
  auto transform = [&] {
    return c.method == MmdMethod::Sjovold ? transformSjovold(k, n, phi) : transformHartman(k, n);
  };
  std::function<void()> run = [&] { transform(); };
  if (!c.inTransformation) {
    const TransformedData data = transform();
    // Trait 1 of the pair is sound; the failure comes at trait 2.
    computeTraitDistance(data, 1, 2, 1);
    run = [data] { computePair(data, 1, 2); };
  }
  try {
    run();
    FAIL() << "no failure";
  } catch (const RuntimeFailure& f) {
    EXPECT_EQ(f.kind(), c.kind);
    EXPECT_NE(f.detail().find(std::string("выборка 2, признак 2"_cp)), std::string::npos) << f.detail();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MmdFailure,
    ::testing::Values(
        // N = 3, n = 2 (1.5 rounds to 2), Ф = -1: 2·2·(-1) + 3 = -1, so
        // A = 9/(-1) + 0.5 = -8.5 would give a negative variance.
        FailureCase{"OddSidesNegativeSize", MmdMethod::Sjovold, 1, 3, -1, false,
                    ErrorKind::IllegalFunctionCall},
        // N = 3, n = 2, Ф = -0.75: 2·2·(-0.75) + 3 = 0.
        FailureCase{"OddSidesZeroDivisor", MmdMethod::Sjovold, 1, 3, -0.75f, false,
                    ErrorKind::DivisionByZero},
        // N = 4, n = 2, Ф = -1: 2·2·(-1) + 4 = 0.
        FailureCase{"EvenSidesFullNegativeAssociation", MmdMethod::Sjovold, 1, 4, -1, false,
                    ErrorKind::DivisionByZero},
        // A coefficient outside [-1, 1]: A = 1600/(2·20·(-2) + 40) + 0.5 = -39.5.
        FailureCase{"AssociationBelowMinusOne", MmdMethod::Sjovold, 10, 40, -2, false,
                    ErrorKind::IllegalFunctionCall},
        // N = 2, n = 1, Ф = -5: A = 4/(2·1·(-5) + 2) + 0.5 = 0 exactly.
        FailureCase{"SizeExactlyZero", MmdMethod::Sjovold, 1, 2, -5, false, ErrorKind::IllegalFunctionCall},
        // N = 0: θ = arcsin(1 - 2·0.375/0.75) = 0, then 0²/0 in the variance.
        FailureCase{"SjovoldZeroDenominator", MmdMethod::Sjovold, 0, 0, 0, false, ErrorKind::DivisionByZero},
        // N = 1e32, K = N/2 (θ = 0), Ф = -1 + 2^-24: 2nФ + N = N·2^-24,
        // A = N·2^24 = 1.7e39.
        FailureCase{"SizeBeyondSinglePrecision", MmdMethod::Sjovold, 5e31f, 1e32f, -0.99999994f, false,
                    ErrorKind::Overflow},
        // K = N + 0.375: P = 1, arcsin(-1); K = -0.375: P = 0, arcsin(1).
        FailureCase{"SjovoldCountAboveRange", MmdMethod::Sjovold, 40.375f, 40, 0, true,
                    ErrorKind::IllegalFunctionCall},
        FailureCase{"SjovoldCountBelowRange", MmdMethod::Sjovold, -0.375f, 40, 0, true,
                    ErrorKind::IllegalFunctionCall},
        // N = 0: K = 0.25, arcsin(1 - 2·1.25/1) = arcsin(-1.5).
        FailureCase{"HartmanZeroDenominator", MmdMethod::Hartman, 0, 0, 0, true,
                    ErrorKind::IllegalFunctionCall},
        // K < 0 or K > N under Hartman: arcsin(1 + 2/41) and arcsin(1 - 2·42/41).
        FailureCase{"HartmanNegativeCount", MmdMethod::Hartman, -1, 40, 0, true,
                    ErrorKind::IllegalFunctionCall},
        FailureCase{"HartmanCountAboveSides", MmdMethod::Hartman, 41, 40, 0, true,
                    ErrorKind::IllegalFunctionCall}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// No trait at all (T = 0): the pair's mean divides by r = 0.
TEST(MmdFailureNoTrait, PairSummaryDividesByZero) {
  const TransformedData data =
      transformSjovold(SampleTraitMatrix(2, 0), SampleTraitMatrix(2, 0), SampleTraitMatrix(2, 0));
  try {
    computePair(data, 1, 2);
    FAIL() << "no failure";
  } catch (const RuntimeFailure& f) {
    EXPECT_EQ(f.kind(), ErrorKind::DivisionByZero);
  }
}

}  // namespace
}  // namespace lum::mmd

namespace lum::mmd {
namespace {

// Berry and Smith, N = 40, K = 10 and 20: p = .25, θ = arcsin(.5) = .5235988
// and θ = 0; D² = .2741557, V = 1/40 + 1/40 = .05, d = .2241557,
// χ² = 5.483114; MMD = d, MSD = sqrt(2·.05²) = .07071068. Bartlett's
// correction on p only: K = 0, N = 25 takes p = .01 (θ = arcsin(.98) =
// 1.370461) and K = N = 25 p = .99 (θ = -1.370461), K and N unchanged.
TEST(MmdBerrySmith, PairAndExtremes) {
  const TransformedData data =
      transformBerrySmith(table({{10, 0, 25}, {20, 25, 25}}), table({{40, 25, 25}, {40, 25, 25}}));
  expectClose(data.theta(1, 1), .5235988);
  EXPECT_EQ(data.theta(2, 1), 0.0f);
  expectClose(data.theta(1, 2), 1.370461);
  expectClose(data.theta(2, 2), -1.370461);
  EXPECT_EQ(data.counts(1, 2), 0.0f);
  EXPECT_EQ(data.counts(2, 2), 25.0f);
  const TraitDistance t = computeTraitDistance(data, 1, 2, 1);
  expectClose(t.squaredDifference, .2741557);
  expectClose(t.variance, .05);
  expectClose(t.distance, .2241557);
  expectClose(t.chiSquare, 5.483114);
  PairSums sums(1, 2);
  sums.add(t);
  expectClose(sums.summary().msd, .07071068);
}

}  // namespace
}  // namespace lum::mmd
