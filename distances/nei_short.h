// The short Nei and Rogers distances of the earlier distance builds: every
// trait is a locus of two alleles (the phene present, the phene absent),
// and only the present phene's frequency p = K/N enters the sums. Pure
// functions over tables, no console.
//
// Computed as these builds have always written them (the reports made with
// them rely on it): Rogers' distance multiplied by the number of loci T
// typed, not divided, and Nei's distance from the plain frequencies.
#pragma once

#include "common/matrix.h"

namespace lum::nei {

// p(s,t) = K(s,t)/N(s,t) in a table of the same shape; a zero N is the
// DivisionByZero failure naming the cell.
SampleTraitMatrix frequencies(const SampleTraitMatrix& counts, const SampleTraitMatrix& sides);

// One pair's values: the sums over the loci and the four results.
struct ShortPair {
  int loci = 0;   // n, the loci summed
  float jxy = 0;  // Σ p_i·p_j
  float jx = 0;   // Σ p_i²
  float jy = 0;   // Σ p_j²
  float sq = 0;   // Σ (p_i - p_j)²
  float in = 0;   // Nei's identity Jxy / sqrt(Jx·Jy)
  float dn = 0;   // Nei's distance -ln In
  float dr = 0;   // Rogers' distance (√2/2)·T·Sq
  float ir = 0;   // 1 - Dr
};

// The pair (first, second) over loci 1..T of p. Jx·Jy = 0 (a sample with no
// phene over the loci, or T = 0) is DivisionByZero, In <= 0 (no phene in
// common) IllegalFunctionCall, each naming the pair.
ShortPair shortPair(const SampleTraitMatrix& p, int first, int second);

}  // namespace lum::nei
