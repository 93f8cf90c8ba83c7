// The computations of the index programs: Vodivizizий's mean number of
// phenes (mu) and share of rare phenes (h) with their errors per sample, and
// the similarity index (r), its error and the identity criterion (I) per
// pair of samples; the short calculation of polymix for traits of two phenes
// from the numerator and denominator tables, and the full calculation of
// polyst2 for traits of 2 to 20 phenes from typed counts. Pure functions
// over tables, no console.
//
// Arithmetic: every named quantity is stored in single precision and
// evaluated in double from the stored values; the running sums of a sample
// or a pair are kept in double and start at zero with it.
//
// Values that are bounded in exact arithmetic and pass their bound only
// through rounding are clamped to it: mu at most the trait's number of
// phenes, r at most 1, the radicands of the errors at least 0. Otherwise a
// value with no meaning ends the program with the standard failure: a zero
// divisor (DivisionByZero), the square root of a negative number, as for a
// frequency above 1 or a negative count (IllegalFunctionCall), a value
// beyond single precision (Overflow).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "common/matrix.h"

namespace lum::indices {

// The traits that the short calculation reads and reports: the typed trait
// count rounded to the nearest integer, halves to the even one. Beyond the
// 16-bit range it is the Overflow failure.
int roundedTraitCount(float typedTraits);

// --- Short calculation: traits of two phenes (phene present, absent).

// One trait of one sample.
struct ShortTraitIndex {
  float p = 0, q = 0;  // the frequency of the phene and of its absence
  int phenes = 2;      // m: 2, or 1 when p or q is 0
  float mu = 0, sm = 0, h = 0, sh = 0;
};

// counts(i,t) / sides(i,t) and the indices from it.
ShortTraitIndex shortTraitIndex(const SampleTraitMatrix& counts, const SampleTraitMatrix& sides, int sample,
                                int trait);

// The averages of one sample over its traits.
struct ShortSampleMeans {
  float phenes = 0;  // m̄ = (2M - K)/M, K the traits with one phene
  float mu = 0, sm = 0, h = 0, sh = 0;
};

// The sums of one sample; they start at zero.
class ShortSampleSums {
 public:
  void add(const ShortTraitIndex& trait);
  // The averages, divided by the trait count as typed (not rounded).
  ShortSampleMeans means(float typedTraits) const;

 private:
  double sumMu_ = 0;
  double sumSm2_ = 0;
  int monomorphic_ = 0;
};

// One trait of a pair of samples.
struct ShortPairTrait {
  float r = 0, sr = 0, identity = 0;
  bool zeroCorrected = false;  // one of the four frequencies is 0
};

ShortPairTrait shortPairTrait(const SampleTraitMatrix& counts, const SampleTraitMatrix& sides, int first,
                              int second, int trait);

struct ShortPairSummary {
  float r = 0, sr = 0, identity = 0;
  float degreesOfFreedom = 0;  // M - Z, with M as typed
};

// The sums of one pair; they start at zero.
class ShortPairSums {
 public:
  void add(const ShortPairTrait& trait);
  // With no trait taken this is the DivisionByZero failure.
  ShortPairSummary summary(float typedTraits) const;

 private:
  double sumR_ = 0;
  double sumSr2_ = 0;
  double sumI_ = 0;
  int rows_ = 0;
  int zeros_ = 0;
};

// --- Full calculation: traits of 2 to 20 phenes, typed counts.

inline constexpr int kMostPhenes = 20;

// polyst2's data: K(t), the counts X(k,P,t) (after the conversion their
// frequencies) and the sample sizes N(t,P). Index 0 is not used.
class PheneCounts {
 public:
  PheneCounts() : PheneCounts(0, 0) {}
  // All zero; the tables are made at once (OutOfMemory if they cannot be).
  PheneCounts(int populations, int traits);

  int populations() const { return populations_; }
  int traits() const { return traits_; }

  std::int16_t& phenes(int trait);  // K(t)
  std::int16_t phenes(int trait) const;
  float& x(int phene, int population, int trait);
  float x(int phene, int population, int trait) const;
  float& size(int trait, int population) { return sizes_(population, trait); }
  float size(int trait, int population) const { return sizes_(population, trait); }

  // KT = K(1) + ... + K(L); beyond the 16-bit range it is Overflow.
  int totalPhenes() const;

 private:
  int populations_, traits_;
  std::vector<std::int16_t> phenes_;
  SampleTraitMatrix x_;  // row P*21 + k, column t
  SampleTraitMatrix sizes_;
};

// Every count X(k,P,t), k from 1 to K(t), divided by N(t,P); a population
// whose counts for a trait sum to 0 is DivisionByZero.
void convertToFrequencies(PheneCounts& data);

// Part 1: one trait of one population.
struct FullTraitIndex {
  float mu = 0, smu = 0, h = 0, sh = 0;
};
FullTraitIndex fullTraitIndex(const PheneCounts& data, int population, int trait);

struct FullPopulationMeans {
  float mu = 0, smu = 0, h = 0, sh = 0;
  std::int16_t meanPhenes = 0;  // mk = KT/L rounded, halves to even
};

// The sums of one population; they start at zero.
class FullPopulationSums {
 public:
  void add(const FullTraitIndex& trait);
  FullPopulationMeans means(int traits, int totalPhenes) const;

 private:
  double sumMu_ = 0;
  double sumSmu2_ = 0;
};

// Part 2: one trait of a pair of populations.
struct FullPairTrait {
  float r = 0, sr = 0, identity = 0;
  float onlyFirst = 0, onlySecond = 0;  // S1, S2
  int degreesOfFreedom = 0;             // K(t) - 1
};
FullPairTrait fullPairTrait(const PheneCounts& data, int first, int second, int trait);

struct FullPairSummary {
  float r = 0, identity = 0;
  int degreesOfFreedom = 0;  // KT - L
};

// The sums of one pair; they start at zero.
class FullPairSums {
 public:
  void add(const FullPairTrait& trait, int traits);
  FullPairSummary summary(int totalDegrees) const;

 private:
  double meanR_ = 0;  // the sum of r/L
  double sumI_ = 0;
};

}  // namespace lum::indices
