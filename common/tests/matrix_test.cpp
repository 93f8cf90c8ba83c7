/*
 * Tests the table of samples by traits, the reader that fills it from a text file, and the line
 * format used when such a file is created. The reading tests write bytes into a scratch directory,
 * read them back by name, and compare either the values from row and column 1 on or the failure's
 * kind and text. Further tests cover what surrounds the parsing: devices and a FIFO that never
 * end, an end request from another thread, exhausted memory, and descriptors left open.
 */
#include "common/matrix.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "platform/cp866.h"
#include "platform/failure.h"
#include "platform/interrupt.h"
#include "testing/session.h"

namespace lum {
namespace {

namespace fs = std::filesystem;

using testing::expectFailure;

int openFileCount() {
  int n = 0;
  // Listing the directory opens a descriptor that is counted too. It adds the same to each call,
  // so two counts can be compared, but a single count is not exact.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// ---- The table --------------------------------------------------------------

TEST(SampleTraitMatrixTest, HoldsRowAndColumnZeroAndChecksEveryIndex) {
  SampleTraitMatrix m(2, 3);
  EXPECT_EQ(m.samples(), 2);
  EXPECT_EQ(m.traits(), 3);
  for (int s = 0; s <= 2; ++s)
    for (int t = 0; t <= 3; ++t) EXPECT_EQ(m(s, t), 0.0f);
  // The cells are chosen to expose a wrong row length. With four columns, 0 to 3, (1,3) and (2,0)
  // are neighbours at offsets 7 and 8; with a row length of 3 both would fall on offset 6 and
  // overwrite each other.
  m(2, 3) = 7.5f;
  m(0, 0) = 1.0f;
  m(1, 3) = 2.0f;
  m(2, 0) = 3.0f;
  const SampleTraitMatrix& c = m;
  EXPECT_EQ(c(2, 3), 7.5f);
  EXPECT_EQ(c(1, 3), 2.0f);
  EXPECT_EQ(c(2, 0), 3.0f);
  // Each index must be checked by itself, not just the combined offset: in rows of four, (1,4)
  // gives offset 8, which is the valid cell (2,0), and (1,-1) gives 3, which is (0,3).
  for (auto [s, t] : {std::pair{3, 0}, {0, 4}, {-1, 1}, {1, -1}, {1, 4}}) {
    SCOPED_TRACE(std::to_string(s) + "," + std::to_string(t));
    expectFailure([&] { m(s, t) = 1; }, ErrorKind::SubscriptOutOfRange);
    expectFailure([&] { (void)c(s, t); }, ErrorKind::SubscriptOutOfRange);
  }
}

TEST(SampleTraitMatrixTest, ZeroCountsGiveAnEmptyTable) {
  // Zero samples still keep the trait count, and row 1 is out of range.
  SampleTraitMatrix m(0, 5);
  EXPECT_EQ(m.samples(), 0);
  EXPECT_EQ(m.traits(), 5);
  expectFailure([&] { m(1, 1) = 0; }, ErrorKind::SubscriptOutOfRange);
  SampleTraitMatrix empty;
  EXPECT_EQ(empty.samples(), 0);
  EXPECT_EQ(empty.traits(), 0);
}

TEST(SampleTraitMatrixTest, NegativeCountIsSubscriptOutOfRange) {
  expectFailure([] { SampleTraitMatrix(-1, 3); }, ErrorKind::SubscriptOutOfRange);
  expectFailure([] { SampleTraitMatrix(3, -1); }, ErrorKind::SubscriptOutOfRange);
}

TEST(SampleTraitMatrixTest, TableBeyondMemoryIsOutOfMemory) {
  // With row and column zero this is 2^31 by 2^31 floats, or 2^64 bytes, which wraps to 0 in a
  // 64-bit size; even INT_MAX + 1 does not fit an int. The next request, 2^48 bytes, does not wrap
  // and must be refused for its size.
  expectFailure([] { SampleTraitMatrix(INT_MAX, INT_MAX); }, ErrorKind::OutOfMemory);
  expectFailure([] { SampleTraitMatrix(32767, INT_MAX); }, ErrorKind::OutOfMemory);
}

// Makes a 400 MB table with the address space limited to a little more
// than the process uses; exits 0 on the OutOfMemory failure.
void allocateUnderLimit() {
  // The first number in statm is the process's total virtual size in pages, the quantity that
  // RLIMIT_AS limits.
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  const rlim_t limit = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGE_SIZE) + (64 << 20);
  rlimit lim{};
  // The hard limit goes down too, and an unprivileged process cannot raise it again, so this must
  // run in a process of its own.
  lim.rlim_cur = lim.rlim_max = limit;
  ::setrlimit(RLIMIT_AS, &lim);
  try {
    // 10001 by 10001 floats take about 400 MB, far over the 64 MB of headroom.
    SampleTraitMatrix m(10000, 10000);
    std::_Exit(1);
  } catch (const RuntimeFailure& f) {
    // The exit code tells the outcomes apart: 0 for the expected failure, 1 if the table was made,
    // 2 for another kind of failure. _Exit runs no destructors or exit handlers, which might need
    // memory under the limit.
    std::_Exit(f.kind() == ErrorKind::OutOfMemory ? 0 : 2);
  }
}

// Where the allocator itself refuses, the program still ends with its own
// failure, not a signal.
TEST(SampleTraitMatrixDeathTest, RefusedAllocationIsOutOfMemory) {
  // The death test runs the call in a child process, so the lowered limit does not reach the other
  // tests.
  EXPECT_EXIT(allocateUnderLimit(), ::testing::ExitedWithCode(0), "");
}

// ---- Reading ----------------------------------------------------------------

class MatrixFileTest : public ::testing::Test {
 protected:
  // Writes a file and returns the name to type for it.
  std::string write(const std::string& bytes, const std::string& name = "data.txt") {
    const fs::path path = dir_ / name;
    // Calls that keep the default name replace the same file, so a test must read one version
    // before writing the next.
    testing::writeFileBytes(path, bytes);
    return path.string();
  }

  // Must stay declared before dir_, which is initialised from it; members are initialised in the
  // order of declaration.
  testing::ScratchDir scratch_;
  fs::path dir_ = scratch_.path();
};

std::vector<float> valuesOf(const SampleTraitMatrix& m) {
  std::vector<float> v;
  // Starts at 1 because data from a file fills samples and traits from 1 on; row and column zero
  // are left out.
  for (int s = 1; s <= m.samples(); ++s)
    for (int t = 1; t <= m.traits(); ++t) v.push_back(m(s, t));
  return v;
}

TEST_F(MatrixFileTest, ReadsSampleAfterSampleAcrossAnyMixOfSeparators) {
  struct Case {
    const char* what;
    std::string bytes;
    int samples, traits;
    std::vector<float> values;
  };
  // In the single precision row, 16777217 is 2^24 + 1, which no float holds, so it becomes
  // 16777216. 1e-50 is too small and becomes 0 without a failure, unlike a value that is too
  // large.
  const Case cases[] = {
      {"commas, then blanks", "1,2,3\r\n4 5 6\r\n", 2, 3, {1, 2, 3, 4, 5, 6}},
      {"values beyond S*T ignored", "1,2,3\r\n4 5 6\r\n", 2, 2, {1, 2, 3, 4}},
      {"one per line as created", "5\r\n-1\r\n0\r\n17\r\n", 2, 2, {5, -1, 0, 17}},
      {"everything on one line", "1 2 3 4", 2, 2, {1, 2, 3, 4}},
      {"a point with no digits after it", "5. -2.,3.\r\n.5", 2, 2, {5, -2, 3, .5f}},
      {"LF only, TABs, runs of blanks", "  1\n\n\t2\t 3\n   4", 1, 4, {1, 2, 3, 4}},
      {"a comma after blanks", "1 , 2 ,3", 1, 3, {1, 2, 3}},
      {"a comma ending each line", "1,2,\r\n3,4,\r\n", 2, 2, {1, 2, 3, 4}},
      {"byte 26 after the data",
       "1 2 3 4\x1a"
       "junk",
       2,
       2,
       {1, 2, 3, 4}},
      {"byte 26 ending the last value", "1 2 3 4\x1a", 2, 2, {1, 2, 3, 4}},
      {"a bad value beyond S*T is never read", "1 2 x", 1, 2, {1, 2}},
      {"signs and fractions", "+1.5 -.25 .5 007 -0 +.125", 1, 6, {1.5f, -0.25f, 0.5f, 7, -0.0f, 0.125f}},
      {"exponents", "1E3 2.5e-1 -3D2 4d+1 1e0", 1, 5, {1000, 0.25f, -300, 40, 1}},
      {"single precision", "0.1 16777217 3.4028235e38 1e-50", 1, 4, {0.1f, 16777216.0f, FLT_MAX, 0}},
      {"no samples", "", 0, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SampleTraitMatrix m = readMatrixFile(write(c.bytes), c.samples, c.traits);
    EXPECT_EQ(m.samples(), c.samples);
    EXPECT_EQ(m.traits(), c.traits);
    EXPECT_EQ(valuesOf(m), c.values);
  }
  // -0 compares equal to 0, so the table above cannot show that the sign is kept; signbit can.
  EXPECT_TRUE(std::signbit(readMatrixFile(write("-0"), 1, 1)(1, 1)));
}

TEST_F(MatrixFileTest, TooFewValuesIsInputPastEnd) {
  // Nine values are wanted. The second text has nine in all, but byte 26 ends the data after four;
  // the last has eight, and its closing comma does not count as an empty ninth.
  for (const std::string& bytes : {std::string("1,2,3\r\n4 5 6\r\n"), std::string("1 2 3 4\x1a 5 6 7 8 9"),
                                   std::string(""), std::string("1,2,3,4,5,6,7,8,")}) {
    SCOPED_TRACE(bytes);
    const std::string name = write(bytes);
    expectFailure([&] { readMatrixFile(name, 3, 3); }, ErrorKind::InputPastEnd, name);
  }
}

TEST_F(MatrixFileTest, TextThatIsNoNumberIsBadNumberNamingFileAndValue) {
  for (const char* value : {"12x", "inf", "nan", "-inf", "0x10", "1e", "1e+", ".", "+", "-", "1.2.3", "--1",
                            "1;5", "1/2", "E5", "\"3\"", "1e5.5"}) {
    SCOPED_TRACE(value);
    // The bad text stands second of four values, with good ones around it, so the message must
    // pick out the right one.
    const std::string name = write(std::string("1 ") + value + "\r\n3 4");
    expectFailure([&] { readMatrixFile(name, 2, 2); }, ErrorKind::BadNumber, name + ": \"" + value + "\"");
  }
  // Two commas with nothing between them: a missing value, never a silent 0.
  const std::string name = write("1,,2,3");
  expectFailure([&] { readMatrixFile(name, 1, 3); }, ErrorKind::BadNumber, name + ": \"\"");
  // A long run without a separator is shown cut short.
  const std::string junk = write(std::string(5000, 'z'));
  expectFailure([&] { readMatrixFile(junk, 1, 1); }, ErrorKind::BadNumber,
                junk + ": \"" + std::string(32, 'z') + "...\"");
}

// A NUL is no separator: it is a bad value at once, and so is a run too
// long to be a number, so that a device of endless NULs ends the reading.
TEST_F(MatrixFileTest, NulBytesAndEndlessDevicesAreBadNumbersFoundAtOnce) {
  struct Case {
    std::string bytes;
    std::string shown;
  };
  // Texts with a NUL inside are built with an explicit length, since a string made from the bare
  // literal would stop at the first NUL. In the last row the run of sevens is already too long, so
  // the message shows 32 of them and never reaches the NULs.
  const Case cases[] = {
      {std::string("1 \0 3 4", 7), "\\x00"},
      {std::string("1 12\0 3 4", 9), "12\\x00"},
      {std::string("1\0", 2), "1\\x00"},
      {std::string(100000, '\0'), "\\x00"},
      {"1 " + std::string(300, '7') + std::string(100, '\0'), std::string(32, '7') + "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const std::string name = write(c.bytes);
    expectFailure([&] { readMatrixFile(name, 2, 2); }, ErrorKind::BadNumber, name + ": \"" + c.shown + "\"");
  }
  // Both devices deliver NUL bytes without end when read.
  for (const char* device : {"/dev/zero", "/dev/full"}) {
    SCOPED_TRACE(device);
    expectFailure([&] { readMatrixFile(device, 2, 2); }, ErrorKind::BadNumber,
                  std::string(device) + ": \"\\x00\"");
  }
}

// A FIFO that is fed line ends for ever never ends the data: the reading
// ends at the first signal, as a key wait does.
TEST_F(MatrixFileTest, ASignalEndsTheReadingOfAFileThatNeverEnds) {
  const fs::path fifo = dir_ / "endless";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for writing waits until a reader opens it, so the two ends need separate
  // threads.
  std::thread writer([&] {
    // The reader goes away: the write fails (EPIPE) without a SIGPIPE.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // The mask covers just this thread; the rest of the process keeps its handling of SIGPIPE.
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    const int fd = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    const std::string lines(4096, '\n');
    // 64 MB before it gives up: the reading would end there without the end.
    for (long sent = 0; fd >= 0 && sent < (64L << 20); sent += static_cast<long>(lines.size())) {
      // The equality is met exactly once, after sixteen blocks of 4096 bytes, so the request comes
      // when reading is under way.
      if (sent == (1L << 16)) requestEnd(SIGTERM);
      if (::write(fd, lines.data(), lines.size()) < 0) break;
    }
    if (fd >= 0) close(fd);
  });
  std::optional<int> abortedBy;
  try {
    readMatrixFile(fifo.string(), 1, 1);
  } catch (const ProgramAbort& a) {
    abortedBy = a.signal;
  } catch (const RuntimeFailure& f) {
    ADD_FAILURE() << "the reading ended with " << errorMessage(f.kind()) << ", not the signal";
  }
  // Joined before the request is cleared, or the writer could still set it afterwards. A leftover
  // request would end the reading in later tests.
  writer.join();
  clearEndRequest();
  EXPECT_EQ(abortedBy, SIGTERM);
}

TEST_F(MatrixFileTest, ValueBeyondSinglePrecisionIsOverflow) {
  // The limit lies half a float step above FLT_MAX, near 3.40282357e38: 3.4028235e38 still rounds
  // down to FLT_MAX, while 3.4028236e38 is over. In the last value the exponent itself is too long
  // for an integer.
  for (const char* value : {"1e39", "-3.5E38", "3.4028236e38", "1e99999999999999999999"}) {
    SCOPED_TRACE(value);
    const std::string name = write(value);
    expectFailure([&] { readMatrixFile(name, 1, 1); }, ErrorKind::Overflow, name + ": \"" + value + "\"");
  }
}

TEST_F(MatrixFileTest, NamesThatOpenNoFile) {
  expectFailure([] { readMatrixFile("", 1, 1); }, ErrorKind::FileNotFound, "");
  expectFailure([] { readMatrixFile("   ", 1, 1); }, ErrorKind::FileNotFound, "");
  const std::string missing = (dir_ / "nosuch.txt").string();
  // A table of 0 by 0 needs no values, yet the file must still exist.
  expectFailure([&] { readMatrixFile(missing, 0, 0); }, ErrorKind::FileNotFound, missing);
  expectFailure([&] { readMatrixFile(dir_.string(), 1, 1); }, ErrorKind::PermissionDenied, dir_.string());
}

TEST_F(MatrixFileTest, NameIsTypedInCp866AndBlanksAroundItAreDropped) {
  write("4 5", "данные.txt");
  // The file is created under its UTF-8 name and asked for in CP866 bytes, so it is found only if
  // the reader converts the name.
  const std::string typed = "  " + (dir_.string() + std::string("/данные.txt"_cp)) + " ";
  EXPECT_EQ(valuesOf(readMatrixFile(typed, 1, 2)), (std::vector<float>{4, 5}));
}

TEST_F(MatrixFileTest, FileIsOpenedBeforeTheTableIsMade) {
  const std::string missing = (dir_ / "nosuch.txt").string();
  // Both calls ask for -1 samples, so the kind of failure shows which step came first: the missing
  // file wins, and the count is refused once a file opens.
  expectFailure([&] { readMatrixFile(missing, -1, 2); }, ErrorKind::FileNotFound);
  expectFailure([&] { readMatrixFile(write("1"), -1, 2); }, ErrorKind::SubscriptOutOfRange);
}

TEST_F(MatrixFileTest, FileIsClosedOnEveryWayOut) {
  const int before = openFileCount();
  readMatrixFile(write("1 2 3 4"), 2, 2);
  expectFailure([&] { readMatrixFile(write("1 2"), 2, 2); }, ErrorKind::InputPastEnd);
  expectFailure([&] { readMatrixFile(write("1 x"), 2, 2); }, ErrorKind::BadNumber);
  expectFailure([&] { readMatrixFile(write("1"), -1, 2); }, ErrorKind::SubscriptOutOfRange);
  expectFailure([&] { readMatrixFile(dir_.string(), 1, 1); }, ErrorKind::PermissionDenied);
  // Covers a full reading, a short one, a bad value, a refused table and a directory; a descriptor
  // leaked on one of these paths would raise the count.
  EXPECT_EQ(openFileCount(), before);
}

// A listing shows each value as it is read: the values before a short end
// come out before the failure.
TEST_F(MatrixFileTest, ReaderGivesValuesOneAtATimeUntilTheDataEnd) {
  const std::string name = write("7,-8\r\n9");
  MatrixFileReader reader(name);
  EXPECT_EQ(reader.name(), name);
  EXPECT_EQ(reader.next(), 7);
  EXPECT_EQ(reader.next(), -8);
  EXPECT_EQ(reader.next(), 9);
  expectFailure([&] { reader.next(); }, ErrorKind::InputPastEnd, name);
  // Asking again after the end gives the same failure, so the reader stays at the end.
  expectFailure([&] { reader.next(); }, ErrorKind::InputPastEnd, name);
}

// ---- Creation format --------------------------------------------------------

TEST(MatrixFileLineTest, SignedDigitsAndCrLf) {
  EXPECT_EQ(matrixFileLine(5), "5\r\n");
  EXPECT_EQ(matrixFileLine(-1), "-1\r\n");
  EXPECT_EQ(matrixFileLine(0), "0\r\n");
  EXPECT_EQ(matrixFileLine(17), "17\r\n");
  // The ends of the 16-bit range; -32768 has no positive counterpart there, so its digits cannot
  // be had by negating it in 16 bits.
  EXPECT_EQ(matrixFileLine(-32768), "-32768\r\n");
  EXPECT_EQ(matrixFileLine(32767), "32767\r\n");
}

}  // namespace
}  // namespace lum
