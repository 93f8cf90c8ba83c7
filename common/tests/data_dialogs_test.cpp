#include "common/data_dialogs.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "common/program_screens.h"
#include "platform/cp866.h"
#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

TEST(ReportFile, HeadFormsAreWrittenAsCp866LinesWithCrLf) {
  std::tm moment{};
  FixedClock::parse("1995-03-14 09:26:53", moment);
  const FixedClock clock(moment);
  Session scratch;
  const auto path = scratch.dir() / "head.txt";
  for (HeadForm form :
       {HeadForm::DatedBanner, HeadForm::ZonedBanner, HeadForm::ZonedShortBanner, HeadForm::BannerOverRule}) {
    SCOPED_TRACE(static_cast<int>(form));
    {
      ReportFile file;
      file.open(path.string());
      WriteReportHead(file, form, clock);
    }
    std::string want;
    for (const std::string& line : reportHeadLines(form, "03-14-1995", "09:26:53")) want += line + "\r\n";
    EXPECT_EQ(readFileBytes(path), want);
  }
  const std::string a = readFileBytes(path);  // BannerOverRule, the last written
  EXPECT_EQ(a.substr(0, 2), "\r\n");
}

TEST(ReportFile, KeepsWhatItHeldWhenAbandonedOrReplaced) {
  Session scratch;
  const auto dir = scratch.dir();
  const auto first = dir / "first.txt";
  const auto second = dir / "second.txt";
  // A report abandoned by a jump: the unwinding closes the file whole.
  try {
    ReportFile file;
    file.open(first.string());
    file.put("one");
    file.endLine();
    file.put("half");
    throw Jump{};
  } catch (const Jump&) {
  }
  EXPECT_EQ(readFileBytes(first), "one\r\nhalf");

  // Opening another file closes the first; Append adds to a file.
  ReportFile file;
  file.open(first.string());
  file.put("new");
  file.endLine();
  file.open(second.string(), ReportFile::Mode::Append);
  EXPECT_EQ(readFileBytes(first), "new\r\n");
  file.put("a");
  file.endLine();
  file.close();
  file.open(second.string(), ReportFile::Mode::Append);
  file.put("b");
  EXPECT_EQ(file.column(), 2);
  file.close();
  EXPECT_EQ(readFileBytes(second), "a\r\nb");
  EXPECT_FALSE(file.isOpen());
}

// Pieces written straight into the buffer and through put() alike, across
// more than one block: every byte lands in order, the column counts them,
// and a closed file takes nothing more.
TEST(ReportFile, PiecesAcrossBlocksKeepTheirOrderAndTheColumn) {
  Session scratch;
  const auto path = scratch.dir() / "long.txt";
  ReportFile file;
  file.open(path.string());
  std::string expected;
  for (int line = 0; line < 40000; ++line) {
    const std::string piece = std::to_string(line) + std::string(static_cast<std::size_t>(line % 19), '.');
    file.write(piece);
    if (line % 3 == 0) file.put(piece);
    expected += piece;
    if (line % 3 == 0) expected += piece;
    ASSERT_EQ(file.at(), static_cast<int>(piece.size() * (line % 3 == 0 ? 2 : 1)) + 1) << line;
    ASSERT_EQ(file.column(), file.at());
    file.endLine();
    expected += "\r\n";
  }
  ASSERT_GT(expected.size(), std::size_t{2} << 18);
  EXPECT_EQ(file.rowWidth(), 0);
  file.close();
  file.write("after");
  EXPECT_EQ(file.at(), 1);
  EXPECT_EQ(readFileBytes(path), expected);
}

TEST(ReportFile, AFailedAllocationIsOutOfMemoryWithTheFileClosedWhole) {
  // However the program runs out of memory: operator new, or a table the
  // library cannot make at all.
  // (More bytes than an address space holds: refused however the system
  // commits memory.)
  static volatile std::size_t bytes = std::size_t{1} << 62;
  const std::function<void()> allocations[] = {
      [] { ::operator delete(::operator new(bytes)); },
      [] { std::vector<double>().reserve(bytes); },
  };
  for (const auto& allocate : allocations) {
    Session s;
    const auto path = s.dir() / "report.txt";
    auto out = s.run(
        [&](Machine&) {
          ReportFile file;
          file.open(path.string());
          file.put("one");
          file.endLine();
          allocate();
        },
        "MMDIV");
    EXPECT_EQ(out.kind, Outcome::Failed);
    EXPECT_EQ(out.error, ErrorKind::OutOfMemory);
    EXPECT_EQ(s.trimmed(1), "Out of memory");
    EXPECT_EQ(s.trimmed(3), "Hit any key to return to system");
    EXPECT_EQ(readFileBytes(path), "one\r\n");
  }
}

TEST(ReportFile, NamesThatCannotBeOpened) {
  Session scratch;
  const auto dir = scratch.dir();
  ReportFile file;
  EXPECT_EQ(file.tryOpen("   "), ErrorKind::BadFileName);
  EXPECT_EQ(file.tryOpen((dir / "no-such-dir" / "r.txt").string()), ErrorKind::PathNotFound);
  EXPECT_EQ(file.tryOpen(dir.string()), ErrorKind::PermissionDenied);
  EXPECT_FALSE(file.isOpen());
  EXPECT_THROW(file.open(""), RuntimeFailure);
  // Blanks around a typed name are dropped; the name is kept as typed.
  EXPECT_EQ(file.tryOpen("  " + (dir / "r.txt").string() + " "), std::nullopt);
  EXPECT_EQ(file.name(), (dir / "r.txt").string());
}

TEST(FrequencyTable, LinesOfTheFullForm) {
  SampleTraitMatrix k(2, 2), n(2, 2);
  k(1, 1) = 0;
  n(1, 1) = 40;
  k(1, 2) = 10;
  n(1, 2) = 40;
  k(2, 1) = 40;
  n(2, 1) = 40;
  k(2, 2) = 3;
  n(2, 2) = 7;
  LineRecorder out;
  PrintFrequencyTableBody(out, FullFrequencyTable(), k, n);
  const std::vector<std::string> want = {
      "        ----------------------------",
      "         Выбоpка  1 ",
      "         Пpизнак      P(%)   Anscombe(%)",
      "             1                    0.00         0.92   ",
      "             2                   25.00        25.46   ",
      "        ----------------------------",
      "         Выбоpка  2 ",
      "         Пpизнак      P(%)   Anscombe(%)",
      "             1                  100.00        99.08   ",
      "             2                   42.86        43.55   ",
      "         ----------------------------",
  };
  EXPECT_EQ(out.lines, want);

  n(2, 2) = 0;
  LineRecorder failing;
  expectFailure([&] { PrintFrequencyTableBody(failing, FullFrequencyTable(), k, n); },
                ErrorKind::DivisionByZero, cellName(2, 2));
}

// The data dialog's files are read by the matrix reader: a bad value ends
// the program with the reader's message, naming the file and the value.
TEST(DataDialog, FrequencyFilesAreReadByTheMatrixReader) {
  ScratchDir dir;
  writeFileBytes(dir / "k.txt", "1 2\r\n3 4\r\n");
  writeFileBytes(dir / "n.txt", "5,6 7 8x");
  FrequencyFiles files{.samples = 2,
                       .traits = 2,
                       .numerator = (dir / "k.txt").string(),
                       .denominator = (dir / "n.txt").string()};
  expectFailure([&] { ReadFrequencyFiles(files); }, ErrorKind::BadNumber, files.denominator + ": \"8x\"");
  writeFileBytes(dir / "n.txt", "5,6 7 8");
  const FrequencyTables t = ReadFrequencyFiles(files);
  EXPECT_EQ(t.counts(2, 1), 3);
  EXPECT_EQ(t.sides(1, 2), 6);
  EXPECT_EQ(t.sides(2, 2), 8);
  files.association = (dir / "none.txt").string();
  expectFailure([&] { ReadAssociationFile(files); }, ErrorKind::FileNotFound, files.association);
}

TEST(DataDialog, CountsAndNamesAtTheirFields) {
  Session s;
  s.line("x").line("3").line("12").line(" k.txt ").line("n.txt").line("");
  FrequencyFiles files;
  s.run([&](Machine& m) { AskSampleAndTraitCounts(m.console(), files, FullCountsDialog()); });
  EXPECT_EQ(files.samples, 3);
  EXPECT_EQ(files.traits, 12);
  EXPECT_EQ(files.numerator, "k.txt");
  EXPECT_EQ(files.denominator, "n.txt");
  EXPECT_TRUE(files.noAssociation);
  EXPECT_EQ(s.text(3, 4, 27), "Введите число выбоpок:   3 ");
  EXPECT_EQ(s.colourAt(3, 28), (Colour{0, 3}));
  EXPECT_EQ(s.text(5, 31, 3), "12 ");
  EXPECT_EQ(s.text(7, 4, 30), "Bведите имя файла-числителей: ");
  EXPECT_EQ(s.text(7, 36, 8), " k.txt  ");
  EXPECT_EQ(s.colourAt(11, 36), (Colour{0, 3}));
  EXPECT_EQ(s.trimmed(23), " Cтаpайтесь не ошибаться пpи вводе: пpовеpьте, испpавьте и лишь затем <Enter>");
}

// A name that cannot be created is told on the dialog's row and asked
// again; then the file gets its head. "n" goes to the dialog's no target.
TEST(DataDialog, ReportFileDialogAsksAgainForANameThatCannotBeCreated) {
  Session s;
  s.keys({ch('x'), Space, ch('y')}).line("nodir/r.txt").line("r.txt");
  bool headWritten = false;
  s.run([&](Machine& m) {
    ReportFile file;
    AskOutputFile(m, file, FullOutputFileForm([] {}));
    headWritten = file.isOpen();
    file.close();
  });
  EXPECT_TRUE(headWritten);
  EXPECT_EQ(s.backend().bells(), 1);
  EXPECT_EQ(s.text(14, 18, 44), "│ Введите имя файла для вывода инфоpмации: │");
  EXPECT_EQ(s.text(17, 20, 14), "              ");  // the message went with the good name
  EXPECT_EQ(readFileBytes(s.dir() / "r.txt"),
            reportHeadLines(HeadForm::DatedBanner, "03-14-1995", "09:26:53")[0] + "\r\n\r\n");

  Session t;
  t.line("nodir/r.txt");
  t.run([&](Machine& m) {
    ReportFile file;
    AskReportFileName(m.console(), file, FullOutputFileForm({}));
  });
  EXPECT_EQ(t.text(17, 20, 14), "Path not found");
  EXPECT_EQ(t.text(16, 20, 3), "   ");  // the field is blank again
  // A refused name that ran on over the next row leaves nothing there.
  Session l;
  l.line("nodir/" + std::string(70, 'x'));
  l.run([&](Machine& m) {
    ReportFile file;
    AskReportFileName(m.console(), file, FullOutputFileForm({}));
  });
  EXPECT_EQ(l.trimmed(17), std::string(19, ' ') + "Path not found");

  for (Key no : {ch('n'), ch('N'), Esc}) {
    Session u;
    u.keys({no});
    bool back = false;
    u.run([&](Machine& m) {
      m.run([&] {
        ReportFile file;
        AskOutputFile(m, file, FullOutputFileForm([&] { back = true; }));
      });
    });
    EXPECT_TRUE(back);
  }
}

}  // namespace
}  // namespace lum
