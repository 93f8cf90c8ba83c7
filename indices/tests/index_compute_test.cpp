#include "index_compute.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/failure.h"

namespace lum::indices {
namespace {

// Within one unit of the 7th significant digit, as the reports print.
void expectNear(double actual, double expected) {
  // The tolerance is relative above 0.05 and fixed at 1e-7 below it: an expected 1.8 allows
  // 3.6e-6, and an expected 0 still allows 1e-7, where a purely relative one would allow nothing.
  EXPECT_NEAR(actual, expected, std::max(1e-7, std::fabs(expected) * 2e-6)) << "expected " << expected;
}

// A table of S samples by T traits from rows of values.
SampleTraitMatrix table(const std::vector<std::vector<float>>& rows) {
  // The first row sets the number of traits, so all rows must be as long as it is. The matrix
  // counts from 1 and the vectors from 0, hence the + 1 in the copy.
  SampleTraitMatrix m(static_cast<int>(rows.size()), static_cast<int>(rows.empty() ? 0 : rows[0].size()));
  for (std::size_t s = 0; s < rows.size(); ++s)
    for (std::size_t t = 0; t < rows[s].size(); ++t)
      m(static_cast<int>(s) + 1, static_cast<int>(t) + 1) = rows[s][t];
  return m;
}

// Returns the kind of the RuntimeFailure that `f` throws. If nothing is thrown it records a test
// failure and returns BadNumber, a kind no test here expects, so the caller's comparison fails
// too. Other exceptions pass through.
ErrorKind failureOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RuntimeFailure& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no failure";
  return ErrorKind::BadNumber;
}

TEST(ShortIndices, TraitValuesWorkedByHand) {
  struct Case {
    float a, b;
    int m;
    double mu, sm, h, sh;
  } cases[] = {
      {0, 40, 1, 1, 0, 0, 0},   // phene absent
      {40, 40, 1, 1, 0, 0, 0},  // phene in every individual
      {20, 40, 2, 2, 0, 0, 0},  // p = 0.5
      // p = 0.2: mu = (√.2 + √.8)² = 1 + 2·0.4 = 1.8, Sm = √(0.2·1.8/40),
      // h = 1 - 1.8/2, Sh = √(0.9·0.1/40).
      {8, 40, 2, 1.8, 0.09486833, 0.1, 0.04743416},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    const ShortTraitIndex v = shortTraitIndex(table({{c.a}}), table({{c.b}}), 1, 1);
    EXPECT_EQ(v.phenes, c.m);
    expectNear(v.mu, c.mu);
    expectNear(v.sm, c.sm);
    expectNear(v.h, c.h);
    expectNear(v.sh, c.sh);
  }
}

TEST(ShortIndices, EqualFrequenciesGiveTheBoundExactly) {
  // Every p = k/n with a half: mu is 2 and its error 0, not a rounding away.
  for (float n : {2.f, 6.f, 10.f, 14.f, 22.f, 98.f, 1234.f}) {
    // Each n is even, so n / 2 is exactly half. √0.5 has no exact float, so the square of the
    // summed roots could land beside 2, which these comparisons do not allow.
    const ShortTraitIndex v = shortTraitIndex(table({{n / 2}}), table({{n}}), 1, 1);
    EXPECT_EQ(v.mu, 2.f) << n;
    EXPECT_EQ(v.sm, 0.f) << n;
    EXPECT_EQ(v.h, 0.f) << n;
  }
}

TEST(ShortIndices, SampleMeansDivideByTheTypedCount) {
  const SampleTraitMatrix a = table({{8, 0, 3}}), b = table({{40, 40, 10}});
  ShortSampleSums two;
  for (int t = 1; t <= 2; ++t) two.add(shortTraitIndex(a, b, 1, t));
  // mu 1.8 (Sm² = 0.009) and 1 (monomorphic): m̄ = (4 - 1)/2, mean mu =
  // 2.8/2, mean Sm = √0.009/2, mean h = 1 - 2.8/(2·1.5), mean Sh = mean Sm/1.5.
  const ShortSampleMeans m = two.means(2);
  expectNear(m.phenes, 1.5);
  expectNear(m.mu, 1.4);
  expectNear(m.sm, 0.04743416);
  expectNear(m.h, 0.06666667);
  expectNear(m.sh, 0.03162278);

  // M = 2.6: three traits read (the third p = 0.3, mu = (√.3 + √.7)² =
  // 1.916515), the sums divided by 2.6: (1.8 + 1 + 1.916515)/2.6 and
  // m̄ = (5.2 - 1)/2.6.
  ShortSampleSums three;
  EXPECT_EQ(roundedTraitCount(2.6f), 3);
  for (int t = 1; t <= 3; ++t) three.add(shortTraitIndex(a, b, 1, t));
  expectNear(three.means(2.6f).mu, 1.814044);
  expectNear(three.means(2.6f).phenes, 1.615385);
}

TEST(ShortIndices, AllTraitsMonomorphicGiveNoRarePhenes) {
  const SampleTraitMatrix a = table({{0, 3, 0}}), b = table({{5, 3, 7}});
  ShortSampleSums sums;
  for (int t = 1; t <= 3; ++t) sums.add(shortTraitIndex(a, b, 1, t));
  // Three monomorphic traits give (6 - 3) / 3 = 1 phene on average and a mean mu of 1, so h = 1 -
  // 1 / 1 = 0.
  const ShortSampleMeans m = sums.means(3);
  EXPECT_EQ(m.phenes, 1.f);
  EXPECT_EQ(m.mu, 1.f);
  EXPECT_EQ(m.h, 0.f);
}

TEST(ShortIndices, MeanShareIsNotNegativeByRounding) {
  // M = 3 with one monomorphic trait: m̄ = 5/3 is rounded below, and every
  // trait at its bound must still give h = 0.
  const SampleTraitMatrix a = table({{0, 5, 7}}), b = table({{4, 10, 14}});
  ShortSampleSums sums;
  for (int t = 1; t <= 3; ++t) sums.add(shortTraitIndex(a, b, 1, t));
  // Compared without a tolerance, so that a value just below zero fails.
  EXPECT_EQ(sums.means(3).h, 0.f);
}

TEST(ShortIndices, PairValuesWorkedByHand) {
  struct Case {
    const char* name;
    float a1, b1, a2, b2;
    double r, sr, identity;
    bool zero;
  } cases[] = {
      // r = √(1·0.8), Sr = 0.5·√(0.2/50), I = (1 - r - 0.2/4)·8·40·50/90.
      {"absent in i, 0.2 in j", 0, 40, 10, 50, 0.8944272, 0.03162278, 9.879610, true},
      {"absent in both", 0, 40, 0, 50, 1, 0, 0, true},
      // r = 0, Sr = 0.5/√40, I = 0.75·8·40·50/90.
      {"present in all of i, absent in j", 40, 40, 0, 50, 0, 0.07905694, 133.3333, true},
      {"equal frequencies", 7, 21, 5, 15, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShortPairTrait v = shortPairTrait(table({{c.a1}, {c.a2}}), table({{c.b1}, {c.b2}}), 1, 2, 1);
    expectNear(v.r, c.r);
    expectNear(v.sr, c.sr);
    expectNear(v.identity, c.identity);
    EXPECT_EQ(v.zeroCorrected, c.zero);
  }
}

TEST(ShortIndices, PairSummaryAndDegreesOfFreedom) {
  // Equal frequencies in every trait: r = 1, I = 0, Sr = 0, d.f. = M.
  const SampleTraitMatrix a = table({{3, 1, 7}, {6, 2, 14}}), b = table({{9, 10, 11}, {18, 20, 22}});
  ShortPairSums sums;
  for (int t = 1; t <= 3; ++t) sums.add(shortPairTrait(a, b, 1, 2, t));
  const ShortPairSummary s = sums.summary(3);
  EXPECT_EQ(s.r, 1.f);
  EXPECT_EQ(s.sr, 0.f);
  EXPECT_EQ(s.identity, 0.f);
  EXPECT_EQ(s.degreesOfFreedom, 3.f);

  // A zero correction takes one degree off; M as typed.
  const SampleTraitMatrix a2 = table({{0, 4}, {2, 4}}), b2 = table({{10, 10}, {10, 10}});
  ShortPairSums z;
  for (int t = 1; t <= 2; ++t) z.add(shortPairTrait(a2, b2, 1, 2, t));
  expectNear(z.summary(2.4f).degreesOfFreedom, 1.4);
  expectNear(z.summary(2).r, 0.9472136);  // (√0.8 + 1)/2
}

TEST(ShortIndices, Failures) {
  const SampleTraitMatrix ones = table({{1}, {1}});
  EXPECT_EQ(failureOf([&] { shortTraitIndex(table({{1}}), table({{0}}), 1, 1); }), ErrorKind::DivisionByZero);
  // 5 of 4 gives p = 1.25, so the root of 1 - p fails. In the next check p = -0.25, and the root
  // of p itself fails.
  EXPECT_EQ(failureOf([&] { shortTraitIndex(table({{5}}), table({{4}}), 1, 1); }),
            ErrorKind::IllegalFunctionCall);
  EXPECT_EQ(failureOf([&] { shortTraitIndex(table({{-1}}), table({{4}}), 1, 1); }),
            ErrorKind::IllegalFunctionCall);
  EXPECT_EQ(failureOf([&] { shortPairTrait(ones, table({{1}, {0}}), 1, 2, 1); }), ErrorKind::DivisionByZero);
  EXPECT_EQ(failureOf([&] {
              shortPairTrait(table({{5}, {1}}), table({{4}, {4}}), 1, 2, 1);
            }),
            ErrorKind::IllegalFunctionCall);
  EXPECT_EQ(failureOf([] { ShortPairSums().summary(0); }), ErrorKind::DivisionByZero);
  EXPECT_EQ(failureOf([] { ShortSampleSums().means(0); }), ErrorKind::DivisionByZero);
  // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
  EXPECT_EQ(roundedTraitCount(2.5f), 2);
  EXPECT_EQ(roundedTraitCount(3.5f), 4);
  EXPECT_EQ(failureOf([] { roundedTraitCount(1e6f); }), ErrorKind::Overflow);
}

// polyst2's data from counts: counts[P][t] are the phene counts of trait t.
PheneCounts countsOf(const std::vector<std::vector<std::vector<float>>>& counts) {
  // Population 1 sets the number of phenes of each trait. The lists of the other populations must
  // have the same lengths, as a shorter one would be read past its end.
  const int np = static_cast<int>(counts.size()), l = static_cast<int>(counts[0].size());
  PheneCounts d(np, l);
  for (int t = 1; t <= l; ++t) d.phenes(t) = static_cast<std::int16_t>(counts[0][t - 1].size());
  for (int p = 1; p <= np; ++p)
    for (int t = 1; t <= l; ++t) {
      double n = 0;
      for (int k = 1; k <= d.phenes(t); ++k) {
        d.x(k, p, t) = counts[p - 1][t - 1][k - 1];
        n += d.x(k, p, t);
      }
      d.size(t, p) = static_cast<float>(n);
    }
  // Must come after the sizes are filled in, because the counts are divided by them. From here on
  // x() holds frequencies, not counts.
  convertToFrequencies(d);
  return d;
}

TEST(FullIndices, EqualCountsGiveMuEqualToK) {
  for (int k = 2; k <= kMostPhenes; ++k) {
    for (float count : {1.f, 3.f, 7.f, 13.f}) {
      // One population with one trait of k equal counts. Each frequency is 1/k, so mu = (k ·
      // √(1/k))² = k, though 1/k is often not exact as a float, for example 1/3.
      const PheneCounts d = countsOf({{std::vector<float>(static_cast<std::size_t>(k), count)}});
      const FullTraitIndex v = fullTraitIndex(d, 1, 1);
      EXPECT_EQ(v.mu, static_cast<float>(k)) << k << " x " << count;
      EXPECT_EQ(v.smu, 0.f) << k << " x " << count;
      EXPECT_EQ(v.h, 0.f) << k << " x " << count;
      EXPECT_EQ(v.sh, 0.f) << k << " x " << count;
    }
  }
}

TEST(FullIndices, AllCountsOnOnePhene) {
  const PheneCounts d = countsOf({{{0, 12, 0, 0}}});
  const FullTraitIndex v = fullTraitIndex(d, 1, 1);
  expectNear(v.mu, 1);
  expectNear(v.smu, 0.5);  // √((4 - 1)·1/12)
  expectNear(v.h, 0.75);
  expectNear(v.sh, 0.125);  // √(0.25·0.75/12)
}

TEST(FullIndices, MeanNumberOfPhenesPerTraitRoundsHalfToEven) {
  // Mu of counts 1, 2 is (√(1/3) + √(2/3))² = 1.942809; of 1, 2, 3 it is
  // (√(1/6) + √(2/6) + √(3/6))² = 2.865251. The mean h is 1 - mean Mu/mk.
  struct Case {
    std::vector<std::vector<float>> traits;
    int mk;
    double mu, h;
  } cases[] = {
      {{{1, 2}, {1, 2, 3}, {1, 2, 3}}, 3, 2.557771, 0.1474098},  // 8/3
      {{{1, 2}, {1, 2}, {1, 2, 3}}, 2, 2.250290, -0.1251449},    // 7/3
      {{{1, 2}, {1, 2, 3}}, 2, 2.404030, -0.2020151},            // 2.5
  };
  for (const Case& c : cases) {
    const PheneCounts d = countsOf({c.traits});
    FullPopulationSums sums;
    for (int t = 1; t <= d.traits(); ++t) sums.add(fullTraitIndex(d, 1, t));
    const FullPopulationMeans m = sums.means(d.traits(), d.totalPhenes());
    EXPECT_EQ(m.meanPhenes, c.mk);
    expectNear(m.mu, c.mu);
    expectNear(m.h, c.h);
  }
}

TEST(FullIndices, PairValuesWorkedByHand) {
  const PheneCounts d = countsOf({{{5, 5, 0}}, {{3, 4, 3}}});
  // Frequencies .5 .5 0 and .3 .4 .3 of 10 each: r = √.15 + √.2, the third
  // phene only in the second (S2 = 0.3), I = 8·10·10·(1 - r - 0.3/4)/20,
  // Sr = 0.5·√((1 - 0.3 - r²)/10 + (1 - r²)/10).
  const FullPairTrait v = fullPairTrait(d, 1, 2, 1);
  expectNear(v.r, 0.8345119);
  expectNear(v.onlyFirst, 0);
  expectNear(v.onlySecond, 0.3);
  expectNear(v.identity, 3.619523);
  expectNear(v.sr, 0.08763271);
  EXPECT_EQ(v.degreesOfFreedom, 2);
}

TEST(FullIndices, IdenticalPopulationsGiveRIsOne) {
  for (const std::vector<float>& c : std::vector<std::vector<float>>{
           {1, 1, 1}, {1, 2, 4}, {3, 0, 7, 11, 2}, {1, 1, 1, 1, 1, 1, 1}, std::vector<float>(19, 5)}) {
    const PheneCounts d = countsOf({{c}, {c}});
    const FullPairTrait v = fullPairTrait(d, 1, 2, 1);
    EXPECT_EQ(v.r, 1.f);
    EXPECT_EQ(v.sr, 0.f);
    EXPECT_EQ(v.identity, 0.f);
    // The list with a zero count covers a phene missing from both populations, which belongs to
    // neither of these shares.
    EXPECT_EQ(v.onlyFirst + v.onlySecond, 0.f);
  }
}

TEST(FullIndices, PairSummaryDegreesOfFreedom) {
  const PheneCounts d = countsOf({{{1, 2}, {1, 2, 3}, {1, 2, 3, 4}}, {{2, 1}, {1, 2, 3}, {4, 3, 2, 1}}});
  FullPairSums sums;
  std::vector<int> rows;
  for (int t = 1; t <= 3; ++t) {
    const FullPairTrait v = fullPairTrait(d, 1, 2, t);
    rows.push_back(v.degreesOfFreedom);
    sums.add(v, 3);
  }
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 3}));
  const FullPairSummary s = sums.summary(d.totalPhenes() - d.traits());
  EXPECT_EQ(s.degreesOfFreedom, 6);
  // r of the traits: 2·√(2/9) = 0.942809, 1, and .2 + 2·√.06 + .2 = 0.889898.
  expectNear(s.r, 0.9442357);
}

TEST(FullIndices, Failures) {
  // Counts that sum to 0 stop at the conversion.
  PheneCounts zero(1, 1);
  zero.phenes(1) = 2;
  EXPECT_EQ(failureOf([&] { convertToFrequencies(zero); }), ErrorKind::DivisionByZero);
  // A negative K(t): no counts, a size of 0, the first division stops.
  PheneCounts negative(2, 1);
  negative.phenes(1) = -3;
  convertToFrequencies(negative);
  EXPECT_EQ(failureOf([&] { fullTraitIndex(negative, 1, 1); }), ErrorKind::DivisionByZero);
  EXPECT_EQ(failureOf([&] { fullPairTrait(negative, 1, 2, 1); }), ErrorKind::DivisionByZero);
  // A negative count: the square root of a negative frequency.
  const PheneCounts neg = countsOf({{{-1, 3}}, {{-1, 3}}});
  EXPECT_EQ(failureOf([&] { fullTraitIndex(neg, 1, 1); }), ErrorKind::IllegalFunctionCall);
  // Both populations hold -0.5, whose product 0.25 is positive. The expected failure shows that
  // the sign is not lost in the product.
  EXPECT_EQ(failureOf([&] { fullPairTrait(neg, 1, 2, 1); }), ErrorKind::IllegalFunctionCall);
  EXPECT_EQ(failureOf([] { PheneCounts(1, 1).x(21, 1, 1); }), ErrorKind::SubscriptOutOfRange);
}

}  // namespace
}  // namespace lum::indices

namespace lum::indices {
namespace {

// Every frequency k/n up to n = 60, and every pair of them: no value passes
// its bound and no error formula fails on valid data.
TEST(ShortIndices, ValidFrequenciesStayInsideTheirBounds) {
  // Up to n = 20 every k is taken, above that every seventh, so n = 21 gives 0, 7, 14 and 21. This
  // makes 485 cells and 235225 pairs.
  std::vector<std::pair<float, float>> cells;
  for (int n = 1; n <= 60; ++n)
    for (int k = 0; k <= n; k += (n > 20 ? 7 : 1))
      cells.emplace_back(static_cast<float>(k), static_cast<float>(n));
  for (const auto& [a, b] : cells) {
    const ShortTraitIndex v = shortTraitIndex(table({{a}}), table({{b}}), 1, 1);
    // ASSERT stops at the first bad cell, where EXPECT could print a message for each of thousands
    // of pairs.
    ASSERT_LE(v.mu, v.phenes) << a << "/" << b;
    ASSERT_GE(v.h, 0.f) << a << "/" << b;
  }
  for (const auto& [a1, b1] : cells)
    for (const auto& [a2, b2] : cells) {
      const ShortPairTrait v = shortPairTrait(table({{a1}, {a2}}), table({{b1}, {b2}}), 1, 2, 1);
      ASSERT_LE(v.r, 1.f) << a1 << "/" << b1 << " " << a2 << "/" << b2;
      ASSERT_GE(v.identity, 0.f) << a1 << "/" << b1 << " " << a2 << "/" << b2;
    }
}

TEST(FullIndices, ValidCountsStayInsideTheirBounds) {
  std::vector<std::vector<float>> traits;
  for (int k = 2; k <= 6; ++k)
    for (int seed = 0; seed < 40; ++seed) {
      std::vector<float> c;
      // Repeatable counts from 0 to 10: seed 0 with three phenes gives 0, 2, 4. Neighbouring
      // counts differ by 2 modulo 11, so a list is never all zeros and no size is 0.
      for (int i = 0; i < k; ++i) c.push_back(static_cast<float>((seed * 7 + i * 13) % 11));
      if (c[0] + c[1] == 0) c[0] = 1;
      traits.push_back(c);
    }
  for (std::size_t i = 0; i < traits.size(); ++i)
    for (std::size_t j = 0; j < traits.size(); j += 7) {
      // Both lists become the same trait in two populations, so they must have equally many
      // phenes.
      if (traits[i].size() != traits[j].size()) continue;
      const PheneCounts d = countsOf({{traits[i]}, {traits[j]}});
      const FullTraitIndex v = fullTraitIndex(d, 1, 1);
      ASSERT_LE(v.mu, static_cast<float>(d.phenes(1)));
      ASSERT_LE(fullPairTrait(d, 1, 2, 1).r, 1.f);
    }
}

}  // namespace
}  // namespace lum::indices
