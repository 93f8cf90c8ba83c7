#include "common/print.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "common/report_file.h"
#include "testing/helpers.h"
#include "testing/session.h"

namespace lum {
namespace {

// A report line buffer: lines end in "\n"; width 0 is a sink without rows.
class StringSink : public LineSink {
 public:
  explicit StringSink(int width = 80) : width_(width) {}
  void put(std::string_view cp866) override {
    text += cp866;
    column_ += static_cast<int>(cp866.size());
  }
  void endLine() override {
    text += '\n';
    column_ = 1;
  }
  int column() const override { return column_; }
  int width() const override { return width_; }

  std::string text;

 private:
  int width_;
  int column_ = 1;
};

TEST(NextZone, MovesToTheNextFourteenColumnZone) {
  const struct {
    int from;
    int to;  // 1 with a line end
  } cases[] = {{1, 15},  {2, 15},  {14, 15}, {15, 29}, {16, 29}, {43, 57},
               {57, 71}, {70, 71}, {71, 1},  {72, 1},  {80, 1}};
  for (const auto& c : cases) {
    StringSink out;
    out.put(std::string(c.from - 1, 'x'));
    nextZone(out);
    EXPECT_EQ(out.column(), c.to) << "from " << c.from;
    const bool ended = out.text.back() == '\n';
    EXPECT_EQ(ended, c.to == 1) << "from " << c.from;
    if (!ended) {
      EXPECT_EQ(out.text, std::string(c.from - 1, 'x') + std::string(c.to - c.from, ' '));
    }
  }
}

TEST(TabTo, BlanksUpToTheColumnOrANewLine) {
  StringSink out;
  out.put("abcd");
  tabTo(out, 10);
  EXPECT_EQ(out.text, "abcd     ");
  tabTo(out, 10);  // already there
  EXPECT_EQ(out.text, "abcd     ");
  out.put("xyz");
  tabTo(out, 4);  // past it
  EXPECT_EQ(out.text, "abcd     xyz\n   ");
  EXPECT_EQ(out.column(), 4);
}

TEST(PrintPlain, ANumberThatDoesNotFitTheRowStartsANewLine) {
  StringSink out(80);
  out.put(std::string(71, 'x'));  // column 72: " 1234568 " ends at column 80
  printPlain(out, 1234568.0f);
  EXPECT_EQ(out.column(), 81);
  EXPECT_EQ(out.text.find('\n'), std::string::npos);

  StringSink more(80);
  more.put(std::string(74, 'x'));  // column 75: would end at column 83
  printPlain(more, 1234568.0f);
  EXPECT_EQ(more.text, std::string(74, 'x') + "\n 1234568 ");

  StringSink file(0);  // a report file has no rows
  file.put(std::string(200, 'x'));
  printPlainInteger(file, -3);
  EXPECT_EQ(file.text, std::string(200, 'x') + "-3 ");
}

TEST(PrintList, ATraitLineOfAFrequencyReport) {
  // 12 blanks, the line number plain, the next zone, then two percentages.
  StringSink out;
  out.put("            ");
  printPlainInteger(out, 3);
  nextZone(out);
  printPicture(out, "    ###.##   ", 12.5f);
  printPicture(out, "    ###.##   ", 100.0f / 3.0f);
  out.endLine();
  EXPECT_EQ(out.text,
            std::string(12, ' ') + " 3 " + std::string(13, ' ') + "     12.50   " + "     33.33   \n");
}

// A report file takes the pieces straight into its block while it has room
// and through put() at the block's end: the bytes are those of a sink that
// takes every piece by put(), with CR LF line ends.
TEST(PrintList, AReportFileWritesWhatALineSinkIsGiven) {
  const Picture picture{" ###.#####    "};
  const auto lines = [&](LineSink& out) {
    for (int t = 1; t <= 12000; ++t) {  // over two blocks of the file
      out.write("      ");
      printPlainInteger(out, t);
      tabTo(out, 15);
      printPicture(out, picture, t * 0.0137f - 20);
      printPicture(out, picture, 1000.0f / t);
      out.lineEnd();
    }
  };
  StringSink expected(0);
  lines(expected);
  std::string crlf;
  for (char c : expected.text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

  testing::ScratchDir dir;
  ReportFile file;
  file.open((dir.path() / "report.txt").string());
  lines(file);
  file.close();
  EXPECT_EQ(testing::readFileBytes(dir.path() / "report.txt"), crlf);
}

// A regular file's blocks are written by a thread of the report file's own;
// a write the system refuses there (here past a file size limit) is still
// the standard failure in the program, and the file keeps every byte up to
// the refusal.
TEST(ReportFileDeathTest, AWriteRefusedOnTheWayIsTheFailure) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::ScratchDir dir;
  const auto path = dir.path() / "report.txt";
  constexpr rlim_t kLimit = 300000;
  const auto run = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kLimit, kLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string written;
    ReportFile file;
    file.open(path.string());
    bool reporting = true;
    try {
      for (int t = 1; t <= 120000; ++t) {  // about 1.5 MB
        const std::string line = "line " + std::to_string(t);
        printLine(file, line);
        written += line + "\r\n";
      }
      reporting = false;
      file.close();
    } catch (const RuntimeFailure& f) {
      // The report stops at a block soon after the refusal, not at close().
      const std::string kept = testing::readFileBytes(path);
      std::exit(reporting && f.kind() == ErrorKind::DeviceIoError && kept == written.substr(0, kLimit) ? 0
                                                                                                       : 2);
    }
    std::exit(1);  // no failure
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

// A value without meaning on the data: a dash at the picture's last digit
// place, or " - " without a picture.
TEST(PrintUndefined, DashInTheField) {
  const struct {
    const char* picture;
    const char* shown;
  } cases[] = {{"", " - "}, {"###.##", "     -"}, {"  ###.### ", "        - "}, {" #.###", "     -"}};
  for (const auto& c : cases) {
    StringSink out;
    printUndefined(out, c.picture);
    EXPECT_EQ(out.text, c.shown) << c.picture;
  }
}

}  // namespace
}  // namespace lum
