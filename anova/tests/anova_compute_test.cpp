/*
 * Holds the arithmetic of both analyses of variance and of the pairwise comparisons to values
 * worked out by hand. The qualitative tests hand analyzeTrait two matrices of the same shape, K
 * and N, and pick a trait by its number. The quantitative tests go through analyzeSamples first,
 * since the comparisons need its table: tukeyError takes it and feeds tukeyRatios, while
 * scheffeContrasts reads table and samples directly. Other tests give input that leaves a divisor
 * at zero or a negative F, and expect a particular kind of failure.
 */
#include "anova_compute.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/cp866.h"
#include "platform/failure.h"
#include "testing/helpers.h"

namespace lum::anova {
namespace {

using lum::testing::expectFailure;

// A table of S samples and T traits from rows of values.
SampleTraitMatrix table(const std::vector<std::vector<float>>& rows) {
  // The first row sets the number of traits, so there must be at least one row, and all rows need
  // the same length. The matrix counts from 1, hence the + 1 on both indices below.
  SampleTraitMatrix m(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
  for (std::size_t s = 0; s < rows.size(); ++s)
    for (std::size_t t = 0; t < rows[s].size(); ++t) m(int(s) + 1, int(t) + 1) = rows[s][t];
  return m;
}

// Single-precision values against values worked out by hand to about six
// digits: a sum of squares that is a difference of two sums keeps fewer.
void expectClose(double actual, double expected, const char* what) {
  // The tolerance is relative: 125.5449 may be off by about .00126. An expected 0 would allow no
  // error at all.
  EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-5) << what;
}

struct QualitativeCase {
  const char* name;
  std::vector<float> k, n;  // one trait, one value per sample
  // For K = 10, 15 of N = 20, 20: sumK2N = 100/20 + 225/20 = 16.25 and c = 25²/40 = 15.625. Then
  // sst = 25 - 15.625 = 9.375, ssb = 16.25 - 15.625 = .625, ssw = 25 - 16.25 = 8.75, and f = .625
  // / (8.75/38) = 2.714286.
  double sumK, sumN, sumK2N, c, sst, ssb, ssw, dfB, dfW, dfT, msb, msw, f, mst;
};

TEST(AnovaCompute, QualitativeTraitsWorkedByHand) {
  const QualitativeCase cases[] = {
      {"equal sizes",
       {10, 15},
       {20, 20},
       25,
       40,
       16.25,
       15.625,
       9.375,
       .625,
       8.75,
       1,
       38,
       39,
       .625,
       .2302632,
       2.714286,
       .2403846},
      {"unequal sizes",
       {1, 4},
       {4, 5},
       5,
       9,
       3.45,
       2.777778,
       2.222222,
       .6722222,
       1.55,
       1,
       7,
       8,
       .6722222,
       .2214286,
       3.035842,
       .2777778},
      {"three samples",
       {3, 0, 5},
       {10, 12, 8},
       8,
       30,
       4.025,
       2.133333,
       5.866667,
       1.891667,
       3.975,
       2,
       27,
       29,
       .9458333,
       .1472222,
       6.424528,
       .2022989},
  };
  for (const QualitativeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<float>> k, n;
    // Each sample becomes a row of one column, so the trait asked for is number 1.
    for (std::size_t s = 0; s < c.k.size(); ++s) {
      k.push_back({c.k[s]});
      n.push_back({c.n[s]});
    }
    const QualitativeTrait r = analyzeTrait(table(k), table(n), 1);
    expectClose(r.sumK, c.sumK, "sumK");
    expectClose(r.sumN, c.sumN, "sumN");
    expectClose(r.sumK2N, c.sumK2N, "sumK2N");
    expectClose(r.correction, c.c, "C");
    expectClose(r.ssTotal, c.sst, "SST");
    expectClose(r.ssBetween, c.ssb, "SSB");
    expectClose(r.ssWithin, c.ssw, "SSW");
    EXPECT_EQ(r.dfBetween, c.dfB);
    EXPECT_EQ(r.dfWithin, c.dfW);
    EXPECT_EQ(r.dfTotal, c.dfT);
    expectClose(r.msBetween, c.msb, "MSB");
    // Both are optional; the assertion leaves the test before an empty one is dereferenced.
    ASSERT_TRUE(r.msWithin && r.f);
    expectClose(*r.msWithin, c.msw, "MSW");
    expectClose(*r.f, c.f, "F");
    expectClose(r.msTotal, c.mst, "SST/dfT");
  }
}

// A phene absent from every sample, or present in every individual
// examined, has no within mean square and no F; the traits around it are
// ordinary.
TEST(AnovaCompute, ZeroWithinSumOfSquaresLeavesMeanSquareAndFUndefined) {
  // In trait 3 K equals N, so sumK and sumK2N are both 10 + 12 + 8 = 30 and their difference is
  // exactly 0. Trait 4 repeats the "three samples" case above, hence the same F.
  const SampleTraitMatrix k = table({{10, 0, 10, 3}, {15, 0, 12, 0}, {7, 0, 8, 5}});
  const SampleTraitMatrix n = table({{20, 10, 10, 10}, {20, 12, 12, 12}, {20, 8, 8, 8}});
  for (int t : {2, 3}) {
    SCOPED_TRACE(t);
    const QualitativeTrait r = analyzeTrait(k, n, t);
    EXPECT_EQ(r.ssWithin, 0);
    EXPECT_EQ(r.dfBetween, 2);
    EXPECT_EQ(r.dfWithin, 27);
    EXPECT_EQ(r.dfTotal, 29);
    EXPECT_FALSE(r.msWithin);
    EXPECT_FALSE(r.f);
  }
  EXPECT_TRUE(analyzeTrait(k, n, 1).f);
  expectClose(*analyzeTrait(k, n, 4).f, 6.424528, "F of trait 4");
}

TEST(AnovaCompute, QualitativeFailures) {
  // A zero N is reported with its sample and trait. The single sample below has no zero cell but
  // no degree of freedom between samples either, so the detail names the trait alone.
  expectFailure(
      [] {
        analyzeTrait(table({{1, 2}, {3, 4}}), table({{5, 6}, {7, 0}}), 2);
      },
      ErrorKind::DivisionByZero, std::string("выборка 2, признак 2"_cp));
  expectFailure(
      [] {
        analyzeTrait(table({{1, 2}}), table({{5, 6}}), 2);
      },
      ErrorKind::DivisionByZero, std::string("признак 2"_cp));
}

const std::vector<SampleSummary> kHelpExample = {{12.3f, .861f, 30}, {13.4f, .932f, 40}, {12.8f, 1.201f, 35}};

TEST(AnovaCompute, QuantitativeHelpExample) {
  const QuantitativeAnova r = analyzeSamples(kHelpExample);
  expectClose(r.grandMean, 12.88571, "G");
  expectClose(r.ssBetween, 21.12857, "SSB");
  expectClose(r.ssWithin, 104.4163, "SSW");
  expectClose(r.ssTotal, 125.5449, "SST");
  EXPECT_EQ(r.dfBetween, 2);
  EXPECT_EQ(r.dfWithin, 102);
  EXPECT_EQ(r.dfTotal, 104);
  expectClose(r.msBetween, 10.56429, "MSB");
  expectClose(r.msWithin, 1.023689, "MSW");
  expectClose(r.f, 10.31982, "F");
}

TEST(AnovaCompute, TukeyAndScheffeOnTheHelpExample) {
  const QuantitativeAnova r = analyzeSamples(kHelpExample);
  // The error uses the first sample's size: √(1.023689/30) = .184724. For the same reason k2 is
  // 3·(30 - 1) = 87 and not the table's 102.
  const float se = tukeyError(r, kHelpExample);
  expectClose(se, .1847240, "SE");
  const auto tukey = tukeyRatios(kHelpExample, se);
  ASSERT_EQ(tukey.size(), 3u);
  const double t[] = {-5.954829, -2.706740, 3.248089};
  for (int p = 0; p < 3; ++p) expectClose(tukey[p].ratio, t[p], "T");
  EXPECT_EQ(tukey[2].first, 2);
  EXPECT_EQ(tukey[2].second, 3);
  EXPECT_EQ(tukeyDegrees(kHelpExample).k1, 3);
  EXPECT_EQ(tukeyDegrees(kHelpExample).k2, 87);

  // Here each pair has its own error from both sizes: √(1.023689·(1/30 + 1/40)) = .2443669 for
  // samples 1 and 2. The critical value is √(2·3.09) = 2.485961.
  const auto scheffe = scheffeContrasts(r, kHelpExample);
  ASSERT_EQ(scheffe.size(), 3u);
  const double d[] = {-1.1, -.5, .6}, e[] = {.2443669, .2517364, .2341804},
               s[] = {-4.501428, -1.986204, 2.562127};
  for (int p = 0; p < 3; ++p) {
    expectClose(scheffe[p].difference, d[p], "D");
    expectClose(scheffe[p].error, e[p], "SEij");
    expectClose(scheffe[p].ratio, s[p], "Sij");
  }
  EXPECT_EQ(scheffeDegrees(r).k1, 2);
  EXPECT_EQ(scheffeDegrees(r).k2, 102);
  expectClose(scheffeCritical(r, 3.09f), 2.485961, "critical value");
  EXPECT_EQ(scheffeCritical(r, 0), 0);
}

TEST(AnovaCompute, EqualSizesAndThePairOrder) {
  const std::vector<SampleSummary> samples = {{5, 1, 10}, {7, 2, 10}, {6, 1.5f, 10}, {9, 2, 10}};
  EXPECT_FALSE(sizesDiffer(samples));
  EXPECT_TRUE(sizesDiffer(kHelpExample));
  // Only the last size differs, so comparing just the first two would not be enough.
  EXPECT_TRUE(sizesDiffer({{1, 1, 30}, {2, 1, 30}, {3, 1, 35}}));
  const QuantitativeAnova r = analyzeSamples(samples);
  expectClose(r.f, 10.37037, "F");
  const auto tukey = tukeyRatios(samples, tukeyError(r, samples));
  const auto scheffe = scheffeContrasts(r, samples);
  const int order[][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
  // With equal sizes Scheffé's error is √2 times Tukey's, .75 against .53033, so each T is √2
  // times the S of the same pair.
  const double t[] = {-3.771236, -1.885618, -7.542472, 1.885618, -3.771236, -5.656854};
  const double s[] = {-2.666667, -1.333333, -5.333333, 1.333333, -2.666667, -4};
  ASSERT_EQ(tukey.size(), 6u);
  for (int p = 0; p < 6; ++p) {
    EXPECT_EQ(tukey[p].first, order[p][0]);
    EXPECT_EQ(scheffe[p].second, order[p][1]);
    expectClose(tukey[p].ratio, t[p], "T");
    expectClose(scheffe[p].error, .75, "SEij");
    expectClose(scheffe[p].ratio, s[p], "Sij");
  }
}

TEST(AnovaCompute, QuantitativeFailures) {
  struct Case {
    const char* name;
    std::function<void()> step;
    ErrorKind kind;
  };
  const std::vector<SampleSummary> sizeZero = {{1, 1, 0}, {2, 1, 5}, {3, 1, 5}};
  // One sample leaves no degree of freedom between samples, and sizes of 1 leave none within. With
  // no deviation the within mean square is 0 and F cannot be formed; unlike analyzeTrait, which
  // leaves F empty, analyzeSamples fails.
  const Case cases[] = {
      {"no samples", [] { analyzeSamples({}); }, ErrorKind::DivisionByZero},
      {"one sample",
       [] {
         analyzeSamples({{1, 1, 5}});
       },
       ErrorKind::DivisionByZero},
      {"every size 1",
       [] {
         analyzeSamples({{1, 1, 1}, {2, 1, 1}});
       },
       ErrorKind::DivisionByZero},
      {"no deviation",
       [] {
         analyzeSamples({{1, 0, 5}, {2, 0, 5}});
       },
       ErrorKind::DivisionByZero},
      {"negative F", [] { scheffeCritical(analyzeSamples(kHelpExample), -1); },
       ErrorKind::IllegalFunctionCall},
      {"first size 0 at SE",
       [] {
         // The table comes from good samples, so the failure can only come from tukeyError
         // dividing by the first size.
         QuantitativeAnova r = analyzeSamples(kHelpExample);
         tukeyError(r, {{1, 1, 0}, {2, 1, 5}});
       },
       ErrorKind::DivisionByZero},
      {"size 0 in a pair", [&] { scheffeContrasts(analyzeSamples(kHelpExample), sizeZero); },
       ErrorKind::DivisionByZero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectFailure(c.step, c.kind);
  }
}

}  // namespace
}  // namespace lum::anova
