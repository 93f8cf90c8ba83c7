#include "calkit.h"

#include <gtest/gtest.h>

#include "platform/testing/session.h"

namespace lum::calkit {
namespace {

using namespace lum::testing;

TEST(CalkitFace, DrawnAtStart) {
  Session s;
  auto out = s.run(RunCalkit, "CALKIT");
  EXPECT_EQ(out.kind, Outcome::WaitingForKey);
  std::cout << s.snapshot();
}

}  // namespace
}  // namespace lum::calkit
