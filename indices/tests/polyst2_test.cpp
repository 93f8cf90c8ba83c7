#include "polyst2.h"

#include <gtest/gtest.h>

#include "platform/testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

Outcome runPolyst2(Session& s) { return s.run(RunPolyst2, "POLYST2"); }

TEST(Polyst2, EscOnTheStartScreenStartsPolymix) {
  Session s;
  s.keys({Esc});
  const Outcome o = runPolyst2(s);
  EXPECT_EQ(o.kind, Outcome::Started);
  EXPECT_EQ(o.program, "polymix.ovx");
}

}  // namespace
}  // namespace lum
