// The data tables of the frequency programs and the one text format they
// are read from.
//
// A matrix file holds the S*T values of one table, sample after sample and,
// within a sample, trait after trait, with no header: S and T are typed by
// the user in every program that reads one. lummenu writes such files one
// value per line; any editor may write them with blanks, commas and line
// ends mixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lum {

// A table of single-precision values indexed by sample 0..S and trait 0..T.
// Row and column 0 exist and are not used by the programs. Every access is
// checked: an index outside the table is the SubscriptOutOfRange failure.
class SampleTraitMatrix {
 public:
  // The empty table (S = T = 0), before a program has dimensioned its data.
  SampleTraitMatrix() : SampleTraitMatrix(0, 0) {}
  // All cells zero. A negative count is SubscriptOutOfRange; a table that
  // cannot be allocated is OutOfMemory.
  SampleTraitMatrix(int samples, int traits);

  float& operator()(int s, int t) { return cells_[index(s, t)]; }
  float operator()(int s, int t) const { return cells_[index(s, t)]; }

  // The cells of sample s (checked), traits 0..T, for the loops that check
  // their trait once for several tables of one shape.
  const float* row(int s) const { return cells_.data() + index(s, 0); }
  float* row(int s) { return cells_.data() + index(s, 0); }

  int samples() const { return samples_; }
  int traits() const { return traits_; }

  // The SubscriptOutOfRange failure of the cell (s, t).
  [[noreturn]] static void failIndex(int s, int t);

 private:
  // Inline, for the loops over every cell; only a bad index leaves it.
  std::size_t index(int s, int t) const {
    if (s < 0 || s > samples_ || t < 0 || t > traits_) [[unlikely]]
      failIndex(s, t);
    return static_cast<std::size_t>(s) * (static_cast<std::size_t>(traits_) + 1) +
           static_cast<std::size_t>(t);
  }

  int samples_ = 0;
  int traits_ = 0;
  std::vector<float> cells_;  // (S+1)*(T+1), sample-major
};

// Checks the whole of what a dialog will allocate before the first table is
// made: `tables` tables of (S+1)·(T+1) cells must fit in the memory the
// process may take (three quarters of what it can have, within its
// address-space limit); otherwise the OutOfMemory failure. Each table is
// still checked on its own when it is made.
void requireTableMemory(int tables, int samples, int traits);

// Reads the values of a matrix file one at a time, for readers that show
// each value as it comes (a short file then fails after the values before
// it were shown).
//
// A value ends at a blank, a TAB, a comma or a line end (CR, LF); blanks,
// TABs and line ends before a value are skipped, and so is one comma after
// the blanks that ended a value ("1 , 2"). Two commas with nothing between
// them are an empty value, which is not a number. The end of the file or a
// byte 26 ends the data.
//
// A value is [+|-] digits [. digits] or [+|-] . digits, optionally followed
// by an exponent E, e, D or d with an optional sign and digits; it is read
// the same in every locale. Anything else (inf, nan, hex, "12x", a NUL byte,
// a run of 257 bytes without a separator) is the BadNumber failure, found
// without reading further; a value beyond single precision is Overflow;
// reading past the data is InputPastEnd. Every failure's detail names the
// file, and for a bad value the value too, control bytes by their codes:
// data.txt: "12x", zero.dat: "\x00". A signal that asks the program to end
// ends the reading at once (ProgramAbort, platform/interrupt.h).
class MatrixFileReader {
 public:
  // Opens the file by its name as typed (CP866; a path may be part of it;
  // leading and trailing blanks are dropped). An empty name or a missing
  // file is FileNotFound; other refusals are the failure of their errno.
  explicit MatrixFileReader(std::string_view nameCp866);
  ~MatrixFileReader();
  MatrixFileReader(const MatrixFileReader&) = delete;
  MatrixFileReader& operator=(const MatrixFileReader&) = delete;

  // The next value, in single precision.
  float next();
  // Whether nothing but blanks, TABs and line ends is left before the end
  // of the file or a byte 26 (a value then was the file's last one).
  bool atEndOfData();
  // Closes the file early; the destructor closes it otherwise.
  void close();

  // The name as typed, for messages.
  const std::string& name() const { return name_; }

 private:
  int get();
  [[noreturn]] void failReading();
  [[noreturn]] void failToken(std::string_view token, bool overflow);

  std::string name_;
  std::FILE* file_ = nullptr;
  unsigned sinceCheck_ = 0;    // bytes read since the last look at a signal's end
  bool ended_ = false;         // the end of the file or a byte 26 was reached
  bool endedAtBlank_ = false;  // the last value ended at a blank or TAB
};

// The values of one sample (traits 1..T) into row `sample` of the table:
// the step of every table read, the numerator's and association's too.
void ReadDenominatorRow(MatrixFileReader& in, SampleTraitMatrix& table, int sample);

// Opens the file, reads S*T values sample-major into a table (0..S, 0..T),
// closes it. Values beyond S*T are not read. The file is opened before the
// table is made, so a missing file is reported before a bad count.
SampleTraitMatrix readMatrixFile(std::string_view nameCp866, int samples, int traits);

// Names a cell of a table in a failure's message: "выборка 2, признак 3".
std::string cellName(int sample, int trait);
// Names a pair of samples: "выборки 1 - 2", and with a trait
// "выборки 1 - 2, признак 3".
std::string pairName(int first, int second);
std::string pairTraitName(int first, int second, int trait);

// The pairs of samples of the pairwise reports, in their order: (1,2),
// (1,3), ..., (1,S), (2,3), ..., (S-1,S); none for S <= 1. Walked one
// after another, never listed: S = 32767 has half a billion pairs.
class PairOrder {
 public:
  class iterator {
   public:
    using value_type = std::pair<int, int>;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    iterator(int first, int second, int samples) : pair_(first, second), samples_(samples) {}
    const value_type& operator*() const { return pair_; }
    iterator& operator++() {
      if (++pair_.second > samples_) {
        ++pair_.first;
        pair_.second = pair_.first + 1;
      }
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& o) const { return pair_ == o.pair_; }

   private:
    value_type pair_{0, 0};
    int samples_ = 0;
  };

  explicit PairOrder(int samples) : samples_(samples < 2 ? 1 : samples) {}
  iterator begin() const { return samples_ >= 2 ? iterator(1, 2, samples_) : end(); }
  // The place after the last pair (S-1, S).
  iterator end() const { return iterator(samples_, samples_ + 1, samples_); }

 private:
  int samples_;
};

inline PairOrder pairOrder(int samples) { return PairOrder(samples); }

// One line of a matrix file as lummenu's creation service writes it: the
// value's digits with "-" in front of a negative value, no blanks, no
// leading zeros, CR LF ("-3\r\n").
std::string matrixFileLine(std::int16_t value);

}  // namespace lum
