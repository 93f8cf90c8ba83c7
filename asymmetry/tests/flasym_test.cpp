#include "flasym.h"

#include <gtest/gtest.h>

#include "platform/testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

Outcome runFlasym(Session& s) {
  return s.run([](Machine& m) { Flasym(m).StartAsymmetryModule(); }, "FLASYM");
}

TEST(Flasym, Menu) {
  Session s;
  EXPECT_EQ(runFlasym(s).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.text(5, 24, 34), " 1 - Качественные пpизнаки        ");
}

}  // namespace
}  // namespace lum
