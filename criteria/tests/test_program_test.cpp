#include "test_program.h"

#include <gtest/gtest.h>

#include "platform/testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

Outcome runTest(Session& s) {
  return s.run([](Machine& m) { TestProgram(m).StartProgram(); }, "TEST");
}

TEST(TestProgram, TitleScreen) {
  Session s;
  EXPECT_EQ(runTest(s).kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.text(3, 31, 20), " П Р О Г Р A M M A ");
}

}  // namespace
}  // namespace lum
