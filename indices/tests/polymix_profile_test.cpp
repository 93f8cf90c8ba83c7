// What the build profile of the index program changes, tested in every
// build against the profile it is compiled with (polymix_tests and
// polymix22_tests run the same table).
#include "polymix_profile.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/testing/session.h"
#include "polymix.h"

namespace lum {
namespace {

using namespace lum::testing;

struct Build {
  std::string version, year;
  bool paged;
};

// The builds and what each shows.
Build expectedBuild() {
#ifdef LUM_POLYMIX_BUILD_22
  return {"♦Version 2.2♦", "1992", false};
#else
  return {"♦Version 3.0♦", "1995", true};
#endif
}

// One sample of 30 traits, p = 0.2, and the keys to its mu/h screen report.
void screenReportOf30Traits(Session& s) {
  std::string a, b;
  for (int i = 0; i < 30; ++i) {
    a += "8\r\n";
    b += "40\r\n";
  }
  writeFileBytes(s.dir() / "k.txt", a);
  writeFileBytes(s.dir() / "n.txt", b);
  s.keys({ch('2'), Enter}).line("1").line("30").line("k.txt").line("n.txt").keys({ch('n'), ch('y'), F5});
}

TEST(PolymixBuild, FrameTextsOfTheMenuAndTheTitle) {
  const Build build = expectedBuild();
  for (const std::vector<Key>& keys : {std::vector<Key>{}, std::vector<Key>{ch('2')}}) {
    Session s;
    for (const Key& k : keys) s.keys({k});
    s.run(RunPolymix, "POLYMIX");
    EXPECT_EQ(s.text(1, 7, 13), build.version);
    EXPECT_EQ(s.text(1, 75, 4), build.year);
  }
}

// Build 3.0 pauses after 17 rows; build 2.2 writes all 30 rows and the
// averages in one run, the first rows scrolling off, and keeps the key wait
// after the averages.
TEST(PolymixBuild, PagingOfTheScreenReports) {
  const Build build = expectedBuild();
  Session s;
  screenReportOf30Traits(s);
  s.run(RunPolymix, "POLYMIX");
  const std::string screen = s.snapshot();
  EXPECT_EQ(screen.find("< M O R E >") != std::string::npos, build.paged) << screen;
  if (!build.paged) {
    EXPECT_EQ(s.text(1, 8, 4), " 15 ");
    EXPECT_EQ(s.text(16, 8, 4), " 30 ");
    EXPECT_EQ(s.trimmed(18), "               CРЕДНЕЕ Mu =  1.8");
    EXPECT_EQ(s.trimmed(23), "               Нажмите любую клавишу");
  }
}

}  // namespace
}  // namespace lum
