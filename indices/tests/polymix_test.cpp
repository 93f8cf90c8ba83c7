#include "polymix.h"

#include <gtest/gtest.h>

#include "platform/testing/session.h"

namespace lum {
namespace {
using namespace lum::testing;
TEST(Polymix, Menu) {
  Session s;
  s.run([](Machine& m) { Polymix(m).StartProgram(); }, "POLYMIX");
  std::cout << s.snapshot();
}
}  // namespace
}  // namespace lum
