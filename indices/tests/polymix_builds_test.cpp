// Where the builds of the index program differ, as one table over the
// builds.
#include "polymix_builds.h"

#include <gtest/gtest.h>

#include <sstream>

#include "polymix.h"
#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

// Each build and what it shows.
struct Build {
  const char* name;
  PolymixBuild build;
  std::string version, year;
  bool paged;
};
const Build kBuilds[] = {
    {"3.0", kPolymixBuild30, "♦Version 3.0♦", "1995", true},
    {"2.2", kPolymixBuild22, "♦Version 2.2♦", "1992", false},
};

Outcome runBuild(Session& s, const PolymixBuild& build) {
  return s.run([&build](Machine& m) { RunPolymixBuild(m, build); }, "POLYMIX");
}

// Two samples of 30 traits, p = 0.2, and the keys to the mu/h screen
// report or to the similarity screen report.
void screenReportOf30Traits(Session& s, bool similarity) {
  std::string a, b;
  for (int i = 0; i < 60; ++i) {
    a += "8\r\n";
    b += "40\r\n";
  }
  writeFileBytes(s.dir() / "k.txt", a);
  writeFileBytes(s.dir() / "n.txt", b);
  s.keys({ch('2'), Enter}).line("2").line("30").line("k.txt").line("n.txt").keys({ch('n')});
  if (similarity)
    s.keys({ch('n'), ch('y'), F5});
  else
    s.keys({ch('y'), F5});
}

TEST(PolymixBuilds, FrameTextsOfTheMenuAndTheTitle) {
  for (const Build& build : kBuilds)
    for (const std::vector<Key>& keys : {std::vector<Key>{}, std::vector<Key>{ch('2')}}) {
      SCOPED_TRACE(build.name);
      Session s;
      s.keys(keys);
      runBuild(s, build.build);
      EXPECT_EQ(s.text(1, 7, 13), build.version);
      EXPECT_EQ(s.text(1, 75, 4), build.year);
    }
}

// Build 3.0 pauses after 17 rows; build 2.2 writes all 30 rows and the
// averages in one run, the first rows scrolling off, and keeps the key wait
// after the averages.
TEST(PolymixBuilds, PagingOfTheScreenReports) {
  for (const Build& build : kBuilds)
    for (bool similarity : {false, true}) {
      SCOPED_TRACE(std::string(build.name) + (similarity ? " similarity" : " mu/h"));
      Session s;
      screenReportOf30Traits(s, similarity);
      runBuild(s, build.build);
      const std::string screen = s.snapshot();
      EXPECT_EQ(screen.find("< M O R E >") != std::string::npos, build.paged) << screen;
      if (build.paged) continue;
      EXPECT_EQ(s.text(16, 8, 4), " 30 ");
      EXPECT_EQ(s.trimmed(18), similarity ? "         СРЕДНИЙ ПОКAЗAТЕЛЬ СХОДСТВA        r =  1"
                                          : "               CРЕДНЕЕ Mu =  1.8");
      EXPECT_EQ(s.trimmed(23), similarity ? "                 Нажмите любую клавишу"
                                          : "               Нажмите любую клавишу");
    }
}

}  // namespace
}  // namespace lum
