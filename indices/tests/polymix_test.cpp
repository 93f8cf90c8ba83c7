#include "polymix.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "platform/testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

Outcome runPolymix(Session& s) { return s.run(RunPolymix, "POLYMIX"); }

TEST(Polymix, MenuItemsStartPolyst2UnderItsTwoNames) {
  struct Case {
    std::vector<Key> keys;
    std::string program;
  } cases[] = {
      {{Enter}, "polyst2b.ovx"},
      {{ch('1')}, "polyst2b.ovx"},
      {{Down, ch('1')}, "polyst2.ovx"},
      {{Esc}, "lummenu.ovx"},
      {{Down, Esc}, "lummenu.ovx"},
  };
  for (const Case& c : cases) {
    Session s;
    for (const Key& k : c.keys) s.keys({k});
    const Outcome o = runPolymix(s);
    EXPECT_EQ(o.kind, Outcome::Started);
    EXPECT_EQ(o.program, c.program);
  }
}

}  // namespace
}  // namespace lum
