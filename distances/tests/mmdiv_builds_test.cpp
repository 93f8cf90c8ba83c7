// The earlier builds of the distance program (2.2 and 2.1) beside build 3.0:
// what each build shows and which keys are live where, and the reports of
// build 2.2 with its short Nei and Rogers block.
#include <gtest/gtest.h>

#include "mmdiv.h"
#include "platform/cp866.h"
#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

// Two samples of three traits, K 10 0 40 / 20 5 38, N = 40 everywhere.
void writeFiles(const Session& s) {
  writeFileBytes(s.dir() / "k.txt", "10\r\n0\r\n40\r\n20\r\n5\r\n38\r\n");
  writeFileBytes(s.dir() / "n.txt", "40\r\n40\r\n40\r\n40\r\n40\r\n40\r\n");
  writeFileBytes(s.dir() / "f.txt", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

Outcome run(Session& s, const MmdivBuild& build) {
  return s.run([&build](Machine& m) { RunMmdivBuild(m, build); }, "MMDIV");
}

// The data dialog of a build: 3.0 asks the association file too, 2.1 both
// counts on one line.
void typeCounts(Session& s, const MmdivBuild& b) {
  if (b.countsOnOneLine)
    s.line("2,3");
  else
    s.line("2").line("3");
  s.line("k.txt").line("n.txt");
  if (b.associationFile) s.line("f.txt");
}

const MmdivBuild* const kBuilds[] = {&Build30(), &Build22(), &Build21()};

// The differences of each build from build 3.0, screen by screen: what the
// frame says, and what a key does there.
TEST(MmdivBuilds, FramesAndLiveKeys) {
  struct Expected {
    const char* version;
    const char* year;
    bool downOnTitleLightsItemTwo;  // the cursor keys keep the menu's targets
    bool f4OnTheBar;                // report files
    bool f1InMethodMenuShowsHelp;   // the title's F1 left on
    const char* standardGenetic;    // the program that the genetic box starts
    Key standardKey;                // and its key there
    bool exitClears;                // F7 on the bar clears the screen
    int transformationBeeps;        // the beep as the transformation starts
  };
  const Expected expected[] = {
      {"Version 3.0", "1995", false, true, false, "gendist.ovx", ch('1'), true, 0},
      {"Version 2.2", "1992", true, true, false, "gendist.ovx", ch('2'), true, 1},
      {"Version 2.1", "1991", true, false, true, "genold.ovx", ch('2'), false, 1},
  };
  for (int i = 0; i < 3; ++i) {
    const MmdivBuild& b = *kBuilds[i];
    const Expected& e = expected[i];
    SCOPED_TRACE(e.version);
    {
      Session s;
      run(s, b);
      EXPECT_EQ(s.text(1, 8, 11), e.version);
      EXPECT_EQ(s.text(1, 75, 4), e.year);
    }
    {
      Session s;
      s.keys({Enter, Down});
      run(s, b);
      EXPECT_EQ(s.colourAt(6, 24) == (Colour{11, 0}), e.downOnTitleLightsItemTwo);
    }
    {
      Session s;
      writeFiles(s);
      s.keys({Enter, Enter});
      typeCounts(s, b);
      s.keys({ch('n'), F1});
      run(s, b);
      EXPECT_EQ(s.trimmed(1).find("[ H E L P ]") != std::string::npos, e.f1InMethodMenuShowsHelp);
    }
    {
      Session s;
      writeFiles(s);
      s.keys({Enter, Enter});
      typeCounts(s, b);
      s.keys({ch('n'), ch('1'), F4});
      run(s, b);
      EXPECT_EQ(s.text(14, 20, 33) == "Будете выводить pезультаты в файл", e.f4OnTheBar);
    }
    {
      Session s;
      writeFiles(s);
      s.keys({Enter, Enter});
      typeCounts(s, b);
      s.keys({ch('n'), ch('1'), F7});
      const Outcome o = run(s, b);
      EXPECT_EQ(o.kind, Outcome::Ended);
      EXPECT_EQ(s.trimmed(1).empty(), e.exitClears) << s.snapshot();
      EXPECT_EQ(s.backend().bells(), e.transformationBeeps);
    }
    {
      Session s;
      s.keys({Down, Enter, Enter, e.standardKey});
      const Outcome o = run(s, b);
      EXPECT_EQ(o.kind, Outcome::Started);
      EXPECT_EQ(o.program, e.standardGenetic);
    }
  }
}

// Build 2.2's file reports, MMD after Berry and Smith and the short block,
// line by line against the expected file.
TEST(MmdivBuilds, Build22FileReports) {
  Session s;
  writeFiles(s);
  s.keys({Enter, Enter});
  typeCounts(s, Build22());
  s.keys({ch('n'), ch('1'), F4, ch('y')}).line("mmd.txt");
  EXPECT_EQ(run(s, Build22()).program, "lummenu.ovx");

  Session t;
  writeFiles(t);
  t.keys({Down, Enter, Enter, ch('1')});
  t.line("2").line("3").line("k.txt").line("n.txt");
  t.keys({ch('n'), F4, ch('y')}).line("nei.txt");
  EXPECT_EQ(run(t, Build22()).program, "lummenu.ovx");

  std::vector<std::string> both = reportLines(s.dir() / "mmd.txt");
  for (const std::string& l : reportLines(t.dir() / "nei.txt")) both.push_back(l);
  expectLinesEqual(both, goldenLines("distances/tests/golden/mmdiv22_file_reports.txt"));
}

// The short block computes every pair before a printer or file report
// starts: two samples with no phene in common end the program with the
// standard failure before a line is printed or an existing file replaced.
TEST(MmdivBuilds, ShortBlockChecksItsPairsBeforeWriting) {
  for (const Key target : {F6, F4}) {
    Session s;
    writeFileBytes(s.dir() / "k.txt", "10\r\n0\r\n0\r\n10\r\n");
    writeFileBytes(s.dir() / "n.txt", "10\r\n10\r\n10\r\n10\r\n");
    writeFileBytes(s.dir() / "old.txt", "kept\r\n");
    s.keys({Down, Enter, Enter, ch('1')});
    s.line("2").line("2").line("k.txt").line("n.txt");
    s.keys({ch('n'), target, ch('y')}).line("old.txt");
    const Outcome o = run(s, Build22());
    EXPECT_EQ(o.kind, Outcome::Failed);
    EXPECT_EQ(o.error, ErrorKind::IllegalFunctionCall);
    EXPECT_TRUE(s.printedLines().empty());
    EXPECT_EQ(readFileBytes(s.dir() / "old.txt"), "kept\r\n");
  }
}

// A negative count in the data dialogs (build 3.0's and 2.2's MMD dialog,
// 2.2's short block) is answered on its row and asked again: what follows is
// typed on, and the program does not end when its tables are made.
TEST(MmdivBuilds, NegativeCountsAreAskedAgain) {
  struct Case {
    const char* name;
    const MmdivBuild& build;
    std::vector<Key> toDialog;
    int traitsCol;  // where the count of traits (loci) is typed, on row 5
  };
  for (const Case& c :
       {Case{"3.0 MMD", Build30(), {Enter, Enter}, 31}, Case{"2.2 MMD", Build22(), {Enter, Enter}, 31},
        Case{"2.2 short block", Build22(), {Down, Enter, Enter, ch('1')}, 29}}) {
    SCOPED_TRACE(c.name);
    Session s;
    writeFiles(s);
    s.keys(c.toDialog);
    s.line("-2").line("2").line("-3").line("3").line("k.txt").line("n.txt");
    if (c.build.associationFile && c.traitsCol == 31) s.line("f.txt");
    const Outcome o = run(s, c.build);
    EXPECT_NE(o.kind, Outcome::Failed) << s.snapshot();
    EXPECT_EQ(s.text(3, 29, 2), "2 ");
    EXPECT_EQ(s.text(5, c.traitsCol, 2), "3 ");
    // The dialog went on to the printed-table question.
    EXPECT_NE(s.snapshot().find("(N/Y)"), std::string::npos) << s.snapshot();
  }
}

// Build 2.1 has no report-file dialog and starts genold.ovx, which the
// package does not deliver: the standard failure.
TEST(MmdivBuilds, Build21StandardGeneticProgramIsNotDelivered) {
  Session s;
  s.checkProgramFiles(true);
  s.keys({Down, Enter, Enter, ch('2')});
  const Outcome o = run(s, Build21());
  EXPECT_EQ(o.kind, Outcome::Failed);
  EXPECT_EQ(o.error, ErrorKind::FileNotFound);
}

// Build 2.1's counts on one line: written again as plain integers joined by
// a comma; a line that is not two counts is asked again.
TEST(MmdivBuilds, Build21CountsOnOneLine) {
  Session s;
  s.keys({Enter, Enter}).line("5").line("5,12");
  run(s, Build21());
  EXPECT_EQ(s.text(3, 54, 8), " 5 , 12 ");
  EXPECT_EQ(s.text(4, 54, 15), std::string(15, ' '));
}

}  // namespace
}  // namespace lum
