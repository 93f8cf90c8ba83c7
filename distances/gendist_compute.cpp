#include "gendist_compute.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/cp866.h"
#include "platform/failure.h"

namespace lum::gendist {

namespace {

// Rounds a value evaluated in double to the single precision it is stored in.
// Returns nothing where it does not fit (the caller fails with Overflow).
std::optional<float> stored(double value) {
  if (!(std::fabs(value) <= static_cast<double>(FLT_MAX))) return std::nullopt;
  return static_cast<float>(value);
}

std::string populationName(int p) { return std::string("популяция "_cp) + std::to_string(p); }

std::string pairName(int i, int j) {
  return std::string("популяции "_cp) + std::to_string(i) + std::string(" и "_cp) + std::to_string(j);
}

// The loci the table holds after the monomorphic rows were added. In every
// sound data set this is L; when M was typed negative the entry took more
// loci than L, and all of them count, so that the homozygosity and the pair
// sums run over the same rows.
int lociHeld(const GeneticData& data) { return static_cast<int>(data.allelesPerLocus.size()); }

void checkShape(const GeneticData& data) {
  if (!data.monomorphicRowsAdded)
    throw std::invalid_argument("gendist: monomorphic rows not added before the computation");
  if (data.populations > kMaxPopulations || data.alleleRowCount() > kMaxAlleleRows ||
      lociHeld(data) > kMaxLoci)
    fail(ErrorKind::SubscriptOutOfRange);
  long rowsOfLoci = 0;
  for (int count : data.allelesPerLocus) {
    if (count < 0) throw std::invalid_argument("gendist: negative allele count");
    rowsOfLoci += count;
  }
  if (rowsOfLoci != data.alleleRowCount())
    throw std::invalid_argument("gendist: allele counts do not add up to the rows");
  for (const AlleleRow& row : data.rows)
    if (static_cast<int>(row.size()) != data.populations)
      throw std::invalid_argument("gendist: allele row of the wrong length");
}

struct PairOutcome {
  PairDistances values;
  std::optional<ErrorKind> failure;
};

// Step for one pair, in the order the program has always taken it: Rogers'
// distance first, then the identity and its logarithm.
PairOutcome computePair(const GeneticData& data, const std::vector<float>& homozygosity, int i, int j) {
  PairOutcome out;
  out.values.first = i;
  out.values.second = j;
  const double loci = lociHeld(data);
  const int pi = i - 1;
  const int pj = j - 1;

  double s1 = 0;  // sum of p_i * p_j / L over all rows
  double s3 = 0;  // sum over loci of sqrt(sum of (p_i - p_j)^2 / 2)
  int row = 0;
  for (int count : data.allelesPerLocus) {
    double s2 = 0;
    for (int k = 0; k < count; ++k, ++row) {
      const double x = data.rows[row][pi];
      const double y = data.rows[row][pj];
      s1 += x * y / loci;
      s2 += (x - y) * (x - y);
    }
    s3 += std::sqrt(s2 / 2);
  }

  if (loci == 0) {
    out.failure = ErrorKind::DivisionByZero;
    return out;
  }
  auto rogers = stored(s3 / loci);
  auto similarity = stored(1 - s3 / loci);
  if (!rogers || !similarity) {
    out.failure = ErrorKind::Overflow;
    return out;
  }
  out.values.rogers = *rogers;
  out.values.rogersSimilarity = *similarity;

  const double denominator = std::sqrt(static_cast<double>(homozygosity[pi]) * homozygosity[pj]);
  if (denominator == 0) {
    out.failure = ErrorKind::DivisionByZero;
    return out;
  }
  double identity = s1 / denominator;
  // The identity is at most 1 in exact arithmetic; single-precision
  // homozygosities (of tiny frequencies) can push it past.
  if (identity > 1) identity = 1;
  auto identityStored = stored(identity);
  if (!identityStored) {
    out.failure = ErrorKind::Overflow;
    return out;
  }
  out.values.identity = *identityStored;
  if (out.values.identity <= 0) {
    out.failure = ErrorKind::IllegalFunctionCall;
    return out;
  }
  // -ln(1) is -0: keep the zero unsigned.
  out.values.neiDistance = static_cast<float>(-std::log(static_cast<double>(out.values.identity))) + 0.0f;
  return out;
}

std::vector<float> homozygosityOf(const GeneticData& data) {
  const double loci = lociHeld(data);
  std::vector<float> result;
  for (int p = 0; p < data.populations; ++p) {
    double sum = 0;
    // Each term divides by L; with no rows there is no term and no division.
    for (const AlleleRow& row : data.rows) sum += static_cast<double>(row[p]) * row[p] / loci;
    auto value = stored(sum);
    if (!value) fail(ErrorKind::Overflow, populationName(p + 1));
    result.push_back(*value);
  }
  return result;
}

const PairDistances& findPair(const std::vector<PairDistances>& pairs, int i, int j) {
  const int a = std::min(i, j);
  const int b = std::max(i, j);
  for (const PairDistances& p : pairs)
    if (p.first == a && p.second == b) return p;
  throw std::out_of_range("gendist: no such pair of populations");
}

}  // namespace

void addMonomorphicRows(GeneticData& data) {
  if (data.monomorphicRowsAdded) return;
  const int lp = data.polymorphicLoci();
  const int firstLocus = lp > 0 ? lp + 1 : 1;
  for (int q = firstLocus; q <= data.loci; ++q) {
    if (q > kMaxLoci) fail(ErrorKind::SubscriptOutOfRange, "локусов больше 150"_cp);
    if (data.alleleRowCount() >= kMaxAlleleRows)
      fail(ErrorKind::SubscriptOutOfRange, "аллелей больше 150"_cp);
    data.rows.emplace_back(static_cast<std::size_t>(std::max(data.populations, 0)), 1.0f);
    if (static_cast<int>(data.allelesPerLocus.size()) < q) data.allelesPerLocus.resize(q, 0);
    data.allelesPerLocus[q - 1] = 1;
  }
  data.monomorphicRowsAdded = true;
}

std::vector<float> computeHomozygosity(const GeneticData& data) {
  checkShape(data);
  return homozygosityOf(data);
}

std::vector<PairDistances> computeAllPairs(const GeneticData& data) {
  checkShape(data);
  const std::vector<float> homozygosity = homozygosityOf(data);
  std::vector<PairDistances> pairs;
  std::optional<ErrorKind> firstFailure;
  std::string failedPair;
  for (int i = 1; i < data.populations; ++i) {
    for (int j = i + 1; j <= data.populations; ++j) {
      PairOutcome outcome = computePair(data, homozygosity, i, j);
      if (outcome.failure && !firstFailure) {
        firstFailure = outcome.failure;
        failedPair = pairName(i, j);
      }
      pairs.push_back(outcome.values);
    }
  }
  if (firstFailure) fail(*firstFailure, failedPair);
  return pairs;
}

float neiMatrixCell(const std::vector<PairDistances>& pairs, int i, int j) {
  const PairDistances& p = findPair(pairs, i, j);
  return i < j ? p.neiDistance : p.identity;
}

float rogersMatrixCell(const std::vector<PairDistances>& pairs, int i, int j) {
  const PairDistances& p = findPair(pairs, i, j);
  return i < j ? p.rogers : p.rogersSimilarity;
}

}  // namespace lum::gendist
