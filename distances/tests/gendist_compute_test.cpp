#include "gendist_compute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/failure.h"

namespace lum::gendist {
namespace {

// A data set as the entry leaves it: the typed loci (each a list of allele
// rows, each row one frequency per population), then the monomorphic rows.
GeneticData dataSet(int populations, int loci, int monomorphic,
                    const std::vector<std::vector<AlleleRow>>& typedLoci) {
  GeneticData d;
  d.populations = populations;
  d.loci = loci;
  d.monomorphicLoci = monomorphic;
  for (const auto& locus : typedLoci) {
    d.allelesPerLocus.push_back(static_cast<int>(locus.size()));
    for (const AlleleRow& row : locus) d.rows.push_back(row);
  }
  addMonomorphicRows(d);
  return d;
}

// Plain numbers agree to within one unit of the 7th significant digit.
void expectSeven(float actual, double expected, const std::string& what) {
  const double tolerance = expected == 0 ? 1e-7 : std::fabs(expected) * 1e-6;
  EXPECT_NEAR(actual, expected, tolerance) << what;
}

struct PairCase {
  const char* name;
  GeneticData data;
  std::vector<PairDistances> expected;
};

TEST(GendistCompute, PairsWorkedByHand) {
  const PairCase cases[] = {
      // Jx = Jy = Jxy = .25 + .25 = .5; I = .5 / sqrt(.5 * .5) = 1, D = 0;
      // every allele equal, so Rogers sqrt(0 / 2) = 0.
      {"equal populations", dataSet(2, 1, 0, {{{.5f, .5f}, {.5f, .5f}}}), {{1, 2, 1, 0, 0, 1}}},
      // Jx = .5, Jy = 1 + 0 = 1, Jxy = .5 * 1 + .5 * 0 = .5;
      // I = .5 / sqrt(.5) = .7071068, D = -ln .7071068 = .3465736;
      // Rogers sqrt((.5^2 + .5^2) / 2) = .5, similarity .5.
      {"one population fixed",
       dataSet(2, 1, 0, {{{.5f, 1}, {.5f, 0}}}),
       {{1, 2, .7071068f, .3465736f, .5f, .5f}}},
      // The same with a monomorphic locus (L = 2, a row of 1s added):
      // Jx = (.5 + 1) / 2 = .75, Jy = (1 + 1) / 2 = 1, Jxy = (.5 + 1) / 2 = .75;
      // I = .75 / sqrt(.75) = .8660254, D = .1438410;
      // Rogers (.5 + 0) / 2 = .25, similarity .75.
      {"monomorphic locus halves Rogers",
       dataSet(2, 2, 1, {{{.5f, 1}, {.5f, 0}}}),
       {{1, 2, .8660254f, .1438410f, .25f, .75f}}},
      // Frequencies as typed, not rescaled (population 1 sums to .8):
      // Jx = .16 + .16 = .32, Jy = .04 + .36 = .4, Jxy = .08 + .24 = .32;
      // I = .32 / sqrt(.128) = .8944272, D = .1115718;
      // Rogers sqrt((.2^2 + .2^2) / 2) = .2, similarity .8.
      {"frequencies as typed",
       dataSet(2, 1, 0, {{{.4f, .2f}, {.4f, .6f}}}),
       {{1, 2, .8944272f, .1115718f, .2f, .8f}}},
      // Populations 1, 2, 3; locus 1: (.6 .4) (.2 .8) (1 0);
      // locus 2: (.5 .3 .2) (.1 .1 .8) (0 .5 .5); L = 2.
      // Homozygosity: H1 = (.36+.16+.25+.09+.04)/2 = .45,
      //   H2 = (.04+.64+.01+.01+.64)/2 = .67, H3 = (1+0+0+.25+.25)/2 = .75.
      // 1-2: Jxy = (.12+.32+.05+.03+.16)/2 = .34, I = .34/sqrt(.45*.67) = .6192061,
      //   D = .4793170; Rogers (sqrt(.32/2) + sqrt(.56/2))/2 = (.4 + .5291503)/2 = .4645751.
      // 1-3: Jxy = (.6+0+0+.15+.1)/2 = .425, I = .425/sqrt(.45*.75) = .7315635,
      //   D = .3125712; Rogers (sqrt(.32/2) + sqrt(.38/2))/2 = (.4 + .4358899)/2 = .4179449.
      // 2-3: Jxy = (.2+0+0+.05+.4)/2 = .325, I = .325/sqrt(.67*.75) = .4584747,
      //   D = .7798503; Rogers (sqrt(1.28/2) + sqrt(.26/2))/2 = (.8 + .3605551)/2 = .5802776.
      {"three populations, two loci",
       dataSet(3, 2, 0, {{{.6f, .2f, 1}, {.4f, .8f, 0}}, {{.5f, .1f, 0}, {.3f, .1f, .5f}, {.2f, .8f, .5f}}}),
       {{1, 2, .6192061f, .4793170f, .4645751f, .5354249f},
        {1, 3, .7315635f, .3125712f, .4179449f, .5820551f},
        {2, 3, .4584747f, .7798503f, .5802776f, .4197224f}}},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PairDistances> pairs = computeAllPairs(c.data);
    ASSERT_EQ(pairs.size(), c.expected.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      const PairDistances& got = pairs[k];
      const PairDistances& want = c.expected[k];
      EXPECT_EQ(got.first, want.first);
      EXPECT_EQ(got.second, want.second);
      expectSeven(got.identity, want.identity, "identity");
      expectSeven(got.neiDistance, want.neiDistance, "Nei's distance");
      expectSeven(got.rogers, want.rogers, "Rogers' distance");
      expectSeven(got.rogersSimilarity, want.rogersSimilarity, "1 - Rogers");
    }
  }
}

TEST(GendistCompute, HomozygosityAndMatrixCells) {
  const GeneticData d =
      dataSet(3, 2, 0, {{{.6f, .2f, 1}, {.4f, .8f, 0}}, {{.5f, .1f, 0}, {.3f, .1f, .5f}, {.2f, .8f, .5f}}});
  const std::vector<float> h = computeHomozygosity(d);
  ASSERT_EQ(h.size(), 3u);
  expectSeven(h[0], .45, "H1");
  expectSeven(h[1], .67, "H2");
  expectSeven(h[2], .75, "H3");

  const std::vector<PairDistances> pairs = computeAllPairs(d);
  // Row 2 of the reports: the identity with 1 below the diagonal, the
  // distance to 3 above it.
  EXPECT_EQ(neiMatrixCell(pairs, 2, 1), pairs[0].identity);
  EXPECT_EQ(neiMatrixCell(pairs, 1, 2), pairs[0].neiDistance);
  EXPECT_EQ(neiMatrixCell(pairs, 2, 3), pairs[2].neiDistance);
  EXPECT_EQ(rogersMatrixCell(pairs, 3, 1), pairs[1].rogersSimilarity);
  EXPECT_EQ(rogersMatrixCell(pairs, 1, 3), pairs[1].rogers);
  EXPECT_THROW(neiMatrixCell(pairs, 1, 4), std::out_of_range);
}

TEST(GendistCompute, MonomorphicRowsAreAddedOnce) {
  GeneticData d = dataSet(2, 3, 2, {{{.5f, 1}, {.5f, 0}}});
  ASSERT_EQ(d.alleleRowCount(), 4);  // 2 typed + 1 per monomorphic locus
  EXPECT_EQ(d.allelesPerLocus, (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(d.rows[3], (AlleleRow{1, 1}));
  const std::vector<PairDistances> first = computeAllPairs(d);

  // A second report on the same data set.
  addMonomorphicRows(d);
  EXPECT_EQ(d.alleleRowCount(), 4);
  const std::vector<PairDistances> second = computeAllPairs(d);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].identity, first[0].identity);
  EXPECT_EQ(second[0].neiDistance, first[0].neiDistance);
  EXPECT_EQ(second[0].rogers, first[0].rogers);
  // Rogers (.5 + 0 + 0) / 3.
  expectSeven(second[0].rogers, .5 / 3, "Rogers' distance");

  // Every locus monomorphic, M typed larger than L: L rows of 1s, equal
  // populations.
  const GeneticData all = dataSet(2, 2, 5, {});
  EXPECT_EQ(all.alleleRowCount(), 2);
  const PairDistances p = computeAllPairs(all).at(0);
  EXPECT_EQ(p.identity, 1);
  EXPECT_EQ(p.neiDistance, 0);
  EXPECT_EQ(p.rogers, 0);
}

TEST(GendistCompute, RoundingDoesNotPushTheIdentityPastOne) {
  // p = 3e-22: p*p = 9.0e-44 is stored as the single-precision 8.97e-44, so
  // Jxy / sqrt(Jx * Jy) would be 1.0035 and the distance -.0035.
  const GeneticData d = dataSet(2, 1, 0, {{{3e-22f, 3e-22f}}});
  const PairDistances p = computeAllPairs(d).at(0);
  EXPECT_EQ(p.identity, 1);
  EXPECT_EQ(p.neiDistance, 0);
  EXPECT_FALSE(std::signbit(p.neiDistance));
}

struct FailureCase {
  const char* name;
  GeneticData data;
  ErrorKind kind;
  std::string detail;
};

TEST(GendistCompute, UndefinedPairFailsAfterEveryPairIsChecked) {
  const std::string pair12 = std::string("популяции 1 и 2"_cp);
  const std::string pair13 = std::string("популяции 1 и 3"_cp);
  const FailureCase cases[] = {
      // 1 and 3 share no allele: identity 0, ln 0 undefined.
      {"no allele in common", dataSet(3, 1, 0, {{{1, .5f, 0}, {0, .5f, 1}}}), ErrorKind::IllegalFunctionCall,
       pair13},
      // Population 2 typed all zeros: homozygosity 0, the identity divides by 0.
      {"population without alleles", dataSet(3, 1, 0, {{{.5f, 0, .5f}, {.5f, 0, .5f}}}),
       ErrorKind::DivisionByZero, pair12},
      {"no loci", dataSet(2, 0, 0, {}), ErrorKind::DivisionByZero, pair12},
      // Negative frequencies: Jxy = -.25 - .25 < 0.
      {"negative identity", dataSet(2, 1, 0, {{{.5f, -.5f}, {.5f, -.5f}}}), ErrorKind::IllegalFunctionCall,
       pair12},
      // The first undefined pair in report order is named, whatever comes later:
      // 1-2 share nothing (logarithm), 1-3 and 2-3 divide by zero.
      {"first pair named", dataSet(3, 1, 0, {{{1, 0, 0}, {0, 1, 0}}}), ErrorKind::IllegalFunctionCall,
       pair12},
      // (-1e20)^2 = 1e40 is beyond single precision.
      {"homozygosity overflows", dataSet(2, 1, 0, {{{-1e20f, 1}}}), ErrorKind::Overflow,
       std::string("популяция 1"_cp)},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      computeAllPairs(c.data);
      ADD_FAILURE() << "no failure";
    } catch (const RuntimeFailure& f) {
      EXPECT_EQ(f.kind(), c.kind);
      EXPECT_EQ(f.detail(), c.detail);
    }
  }

  // One population has no pair: nothing to divide, nothing fails.
  EXPECT_TRUE(computeAllPairs(dataSet(1, 1, 0, {{{0}}})).empty());
}

TEST(GendistCompute, MonomorphicRowsBeyondTheTableFail) {
  // 148 typed rows in one locus; two monomorphic loci fill the table to 150.
  std::vector<AlleleRow> locus(148, AlleleRow{.5f, .5f});
  GeneticData full = dataSet(2, 3, 2, {locus});
  EXPECT_EQ(full.alleleRowCount(), kMaxAlleleRows);

  locus.push_back(AlleleRow{.5f, .5f});
  try {
    dataSet(2, 3, 2, {locus});
    ADD_FAILURE() << "no failure";
  } catch (const RuntimeFailure& f) {
    EXPECT_EQ(f.kind(), ErrorKind::SubscriptOutOfRange);
  }
}

}  // namespace
}  // namespace lum::gendist
