#include "test_compute.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/failure.h"
#include "testing/failure_of.h"

namespace lum::criteria {
namespace {

// Samples with one count and one size per trait: rows[s-1][t-1] = {k, n}.
TestData dataOf(const std::vector<std::vector<std::pair<float, float>>>& rows) {
  TestData data;
  data.samples = static_cast<std::int16_t>(rows.size());
  data.traits = static_cast<std::int16_t>(rows.empty() ? 0 : rows[0].size());
  data.k = SampleTraitMatrix(data.samples, data.traits);
  data.n = SampleTraitMatrix(data.samples, data.traits);
  for (int s = 1; s <= data.samples; ++s)
    for (int t = 1; t <= data.traits; ++t) {
      data.k(s, t) = rows[s - 1][t - 1].first;
      data.n(s, t) = rows[s - 1][t - 1].second;
    }
  data.d = absentCounts(data.k, data.n);
  return data;
}

using testing::failureOf;

// 30 and 20 of 40 in two samples: the case every test is checked on.
TestData thirtyAndTwenty() { return dataOf({{{30, 40}, {30, 40}}, {{20, 40}, {20, 40}}}); }

TEST(AbsentCounts, AreSizesLessCounts) {
  const TestData data = dataOf({{{30, 40}, {45, 40}}});
  EXPECT_EQ(data.d(1, 1), 10);
  // 40 - 45 stays negative here; it is the G computation that replaces it.
  EXPECT_EQ(data.d(1, 2), -5);
}

TEST(MultipleG, ThirtyAndTwentyOfFortyAgainstThreeToOne) {
  TestData data = thirtyAndTwenty();
  MultipleGWork work = makeMultipleGWork(data);
  const ExpectedRatio ratio = makeExpectedRatio(0.75f, 0.25f);
  for (int t = 1; t <= 2; ++t) {
    const MultipleGTrait g = computeMultipleGTrait(data, work, ratio, t);
    EXPECT_NEAR(g.gs[1], 0, 1e-4) << t;
    EXPECT_NEAR(g.gs[2], 11.50728, 2e-4) << t;
    EXPECT_NEAR(g.heterogeneity, 5.411532, 2e-4) << t;
    EXPECT_NEAR(g.total, 11.50728, 2e-4) << t;
    EXPECT_NEAR(g.pooled, 6.095751, 2e-4) << t;
    EXPECT_FLOAT_EQ(g.pooled, g.total - g.heterogeneity);
  }
}

TEST(MultipleG, ZeroGuardsReplaceAbsentAndFullCountsInTheTables) {
  // No phene in sample 1, the phene in every individual of sample 2.
  TestData data = dataOf({{{0, 40}}, {{40, 40}}, {{10, 20}}});
  MultipleGWork work = makeMultipleGWork(data);
  const MultipleGTrait g = computeMultipleGTrait(data, work, makeExpectedRatio(0.5f, 0.5f), 1);
  EXPECT_EQ(data.k(1, 1), kZeroCount);
  EXPECT_EQ(data.d(1, 1), 40);
  EXPECT_EQ(data.n(1, 1), 40);
  EXPECT_EQ(data.d(2, 1), kZeroCount);
  EXPECT_NEAR(g.gs[1], 55.45174, 1e-3);
  EXPECT_NEAR(g.gs[2], 55.45175, 1e-3);
  EXPECT_NEAR(g.gs[3], 0, 1e-4);
  EXPECT_NEAR(g.heterogeneity, 110.9035, 2e-3);
  // A count larger than the size gives a negative d, guarded the same way.
  TestData over = dataOf({{{45, 40}}, {{20, 40}}});
  MultipleGWork overWork = makeMultipleGWork(over);
  computeMultipleGTrait(over, overWork, makeExpectedRatio(0.5f, 0.5f), 1);
  EXPECT_EQ(over.d(1, 1), kZeroCount);
}

TEST(MultipleG, LogarithmsWithoutAValueAreIllegal) {
  EXPECT_EQ(failureOf([] { makeExpectedRatio(0, 0); }), ErrorKind::IllegalFunctionCall);
  EXPECT_EQ(failureOf([] { makeExpectedRatio(0.5f, -0.5f); }), ErrorKind::IllegalFunctionCall);
  TestData zeroSize = dataOf({{{0, 0}}, {{20, 40}}});
  MultipleGWork work = makeMultipleGWork(zeroSize);
  const ExpectedRatio ratio = makeExpectedRatio(0.5f, 0.5f);
  EXPECT_EQ(failureOf([&] { computeMultipleGTrait(zeroSize, work, ratio, 1); }),
            ErrorKind::IllegalFunctionCall);
  TestData none = dataOf({});
  none.traits = 1;
  MultipleGWork noWork = makeMultipleGWork(none);
  EXPECT_EQ(failureOf([&] { computeMultipleGTrait(none, noWork, ratio, 1); }),
            ErrorKind::IllegalFunctionCall);
}

TEST(PairG, EqualsTheHeterogeneityOfTwoSamplesAndGuardsZeroCounts) {
  TestData data = thirtyAndTwenty();
  EXPECT_NEAR(pairG(data, 1, 2, 1), 5.411532, 2e-4);
  TestData absent = dataOf({{{0, 40}}, {{20, 40}}});
  EXPECT_NEAR(pairG(absent, 1, 2, 1), 34.52181, 1e-3);
  EXPECT_EQ(absent.k(1, 1), kZeroCount);
  TestData full = dataOf({{{40, 40}}, {{20, 40}}});
  EXPECT_NEAR(pairG(full, 1, 2, 1), 34.52181, 1e-3);
  EXPECT_EQ(full.d(1, 1), kZeroCount);
  TestData zeroSize = dataOf({{{0, 0}}, {{20, 40}}});
  EXPECT_EQ(failureOf([&] { pairG(zeroSize, 1, 2, 1); }), ErrorKind::IllegalFunctionCall);
}

TEST(PairG, EachSumOfXLnXIsRoundedOnce) {
  // k = 0, 10, 9 of n = 30, 40, 9 against k = 5, 5, 20 of n = 28, 20, 25:
  // the pair's G summed over the three traits is 11.16452 in exact
  // arithmetic (worked in double from the counts; "11.165" in the file).
  // Each x·ln x of Σn·ln n and of K·ln K + D·ln D rounded apart gave
  // 11.16447 ("11.164").
  TestData data = dataOf({{{0, 30}, {10, 40}, {9, 9}}, {{5, 28}, {5, 20}, {20, 25}}});
  double sum = 0;
  for (int t = 1; t <= 3; ++t) sum += pairG(data, 1, 2, t);
  EXPECT_NEAR(sum, 11.16452, 1e-5);
}

// A G that is 0 in exact arithmetic is 0, not the few units of the last
// digit that the rounding of its terms leaves below 0 (-1.192093E-07).
TEST(GTests, NoGIsBelowZeroThroughRounding) {
  TestData data = thirtyAndTwenty();
  MultipleGWork work = makeMultipleGWork(data);
  EXPECT_EQ(computeMultipleGTrait(data, work, makeExpectedRatio(0.75f, 0.25f), 1).gs[1], 0.f);

  // Two samples of 30 in 40, both on 3:1: every G of the trait is 0.
  TestData fit = dataOf({{{30, 40}}, {{30, 40}}});
  MultipleGWork fitWork = makeMultipleGWork(fit);
  const MultipleGTrait g = computeMultipleGTrait(fit, fitWork, makeExpectedRatio(0.75f, 0.25f), 1);
  EXPECT_EQ(g.gs[1], 0.f);
  EXPECT_EQ(g.gs[2], 0.f);
  EXPECT_EQ(g.heterogeneity, 0.f);
  EXPECT_EQ(g.total, 0.f);
  EXPECT_EQ(g.pooled, 0.f);

  // Equal frequencies (4 of 9 and 8 of 18; all of 2 and all of 4) are
  // independent of the sample: the pair G is 0.
  TestData equal = dataOf({{{4, 9}, {2, 2}}, {{8, 18}, {4, 4}}});
  EXPECT_EQ(pairG(equal, 1, 2, 1), 0.f);
  EXPECT_EQ(pairG(equal, 1, 2, 2), 0.f);

  // A P and Q that add to more than 1 give a Gs below 0 in exact
  // arithmetic, 80·ln(2/3) for 20 of 40 against .75,.75: it is kept.
  TestData half = dataOf({{{20, 40}}, {{20, 40}}});
  MultipleGWork halfWork = makeMultipleGWork(half);
  EXPECT_NEAR(computeMultipleGTrait(half, halfWork, makeExpectedRatio(0.75f, 0.75f), 1).gs[1], -32.43721,
              2e-4);
}

TEST(ChiSquare, HomogeneityOfTheFrequencyOverTheSamples) {
  const TestData data = thirtyAndTwenty();
  SampleTraitMatrix p(data.samples, data.traits);
  for (int t = 1; t <= 2; ++t) {
    const ChiSquareTrait c = computeChiSquareTrait(data, p, t);
    EXPECT_FLOAT_EQ(c.pooled, 0.625f);
    EXPECT_NEAR(c.chiSquare, 5.333333, 1e-5);
    EXPECT_EQ(c.samples, 2);
  }
  EXPECT_FLOAT_EQ(p(1, 2), 0.75f);
  // A sample without the phene: p = 0 and .5, pbar = .25, S = 2.5.
  const TestData zero = dataOf({{{0, 20}}, {{10, 20}}});
  SampleTraitMatrix q(2, 1);
  EXPECT_NEAR(computeChiSquareTrait(zero, q, 1).chiSquare, 13.33333, 1e-4);
}

TEST(ChiSquare, UndefinedFrequenciesAreADivisionByZero) {
  for (const TestData& data :
       {dataOf({{{0, 0}}, {{10, 20}}}), dataOf({{{0, 20}}, {{0, 20}}}), dataOf({{{20, 20}}, {{30, 30}}})}) {
    SampleTraitMatrix p(data.samples, data.traits);
    EXPECT_EQ(failureOf([&] { computeChiSquareTrait(data, p, 1); }), ErrorKind::DivisionByZero);
  }
}

TEST(Fisher, TheThreeBranches) {
  const FisherTrait higher = computeFisherTrait(thirtyAndTwenty(), 1, 2, 1);
  EXPECT_EQ(higher.angles.branch, FisherBranch::FirstHigher);
  EXPECT_FLOAT_EQ(higher.firstPercent, 75);
  EXPECT_FLOAT_EQ(higher.angles.firstPercent, 74.9875f);
  EXPECT_FLOAT_EQ(higher.angles.secondPercent, 50.0125f);
  EXPECT_NEAR(higher.criterion.t, 2.339196, 2e-5);
  EXPECT_NEAR(higher.criterion.f, 5.471838, 2e-5);
  EXPECT_EQ(higher.criterion.k2, 78);

  const FisherTrait lower = computeFisherTrait(thirtyAndTwenty(), 2, 1, 1);
  EXPECT_EQ(lower.angles.branch, FisherBranch::SecondHigher);
  EXPECT_FLOAT_EQ(lower.angles.firstPercent, 50.0125f);
  EXPECT_NEAR(lower.criterion.t, 2.339196, 2e-5);

  // 10 of 40 and 5 of 20: equal percentages, no correction.
  const FisherTrait equal = computeFisherTrait(dataOf({{{10, 40}}, {{5, 20}}}), 1, 2, 1);
  EXPECT_EQ(equal.angles.branch, FisherBranch::Equal);
  EXPECT_EQ(equal.criterion.t, 0);
  EXPECT_EQ(equal.criterion.f, 0);
  EXPECT_EQ(equal.criterion.k2, 58);

  EXPECT_EQ(failureOf([] {
              computeFisherTrait(dataOf({{{0, 0}}, {{5, 20}}}), 1, 2, 1);
            }),
            ErrorKind::DivisionByZero);
}

}  // namespace
}  // namespace lum::criteria
