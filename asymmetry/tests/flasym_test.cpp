#include "flasym.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

Outcome runFlasym(Session& s) {
  return s.run([](Machine& m) { Flasym(m).StartAsymmetryModule(); }, "FLASYM");
}

void dump(const std::string& name, const std::vector<std::string>& lines) {
  std::ofstream f("/tmp/flasym_" + name + ".txt");
  for (auto& l : lines) f << l << "\n";
}

TEST(FlasymExplore, Dump) {
  {
    Session s;
    s.keys({Enter, Enter, ch('y')}).line("2").line("20,10,5,15").line("0,0,5,7");
    s.keys({F4, ch('y')}).line("r.txt");
    Outcome o = runFlasym(s);
    EXPECT_EQ(o.kind, Outcome::Started);
    dump("four_file", reportLines(s.dir() / "r.txt"));
  }
  {
    Session s;
    s.keys({Enter, Enter, ch('y')}).line("2").line("20,10,5,15").line("0,0,5,7");
    s.keys({F5});
    runFlasym(s);
    std::ofstream f("/tmp/flasym_four_screen.txt");
    f << s.snapshot();
  }
  {
    Session s;
    s.keys({ch('2'), Enter, Enter}).line("5");
    for (auto p : {"10,9", "12,12", "11,13", "9,8", "10,11"}) s.line(p);
    s.keys({ch('y'), Enter, Enter, F4, ch('y')}).line("q.txt");
    runFlasym(s);
    dump("quant_file", reportLines(s.dir() / "q.txt"));
  }
  {
    Session s;
    s.keys({ch('2'), Enter, Enter}).line("5");
    for (auto p : {"10,9", "12,12", "11,13", "9,8", "10,11"}) s.line(p);
    s.keys({ch('n'), Enter, F5});
    runFlasym(s);
    std::ofstream f("/tmp/flasym_quant_screen.txt");
    f << s.snapshot();
  }
  {
    Session s;
    s.keys({ch('3'), Enter, Enter}).line("6");
    for (auto p : {"0,10", "0,12", "1,15", "1,14", "0,11", "1,16"}) s.line(p);
    s.keys({ch('n'), Enter, F4, ch('y')}).line("b.txt");
    runFlasym(s);
    dump("bis_file", reportLines(s.dir() / "b.txt"));
  }
  {
    Session s;
    s.keys({ch('3'), Enter, Enter}).line("6");
    for (auto p : {"0,10", "0,12", "1,15", "1,14", "0,11", "1,16"}) s.line(p);
    s.keys({ch('n'), Enter, F5});
    runFlasym(s);
    std::ofstream f("/tmp/flasym_bis_screen.txt");
    f << s.snapshot();
  }
}

}  // namespace
}  // namespace lum
