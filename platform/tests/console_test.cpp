#include "platform/console.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "platform/testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

// A tiny program: screen A arms F2 to screen B and waits; B notes its visit
// and waits; F3 is armed by A only.
struct TwoScreens {
  Machine& m;
  std::vector<std::string> visits;
  std::string typed;

  void screenA() {
    visits.push_back("A");
    m.console().arm(Slot::F2, [this] { screenB(); });
    m.console().arm(Slot::F3, [this] { screenA(); });
    for (;;) {
      Key k = m.console().readKey();
      if (k.is('e')) edit();
      if (k.is('r')) {
        m.console().resetSlots();
        m.console().goTo([this] { screenB(); });
      }
      if (k.is('q')) return;
    }
  }
  void screenB() {
    visits.push_back("B");
    for (;;) {
      Key k = m.console().readKey();
      if (k.is('q')) return;
      if (k.is('d')) m.console().disable(Slot::F3);
      if (k.is('n')) m.console().enable(Slot::F3);
      if (k.is('x')) typed += "x";
    }
  }
  void edit() {
    m.console().locate(5, 10);
    typed = m.console().editLine();
    visits.push_back("edited:" + typed);
  }
};

Outcome runTwo(Session& s, TwoScreens& p) {
  return s.run([&](Machine& m) { m.run([&] { p.screenA(); }); });
}

TEST(KeySlots, ArmedKeyJumpsAndStaysArmedOnLaterScreens) {
  Session s;
  s.keys({F2, F3, F2, ch('q')});
  TwoScreens p{s.machine(), {}, {}};
  auto out = runTwo(s, p);
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(p.visits, (std::vector<std::string>{"A", "B", "A", "B"}));
}

TEST(KeySlots, DisabledKeyIsOrdinaryAndEnableKeepsTheTarget) {
  Session s;
  s.keys({F2, ch('d'), F3, ch('n'), F3, ch('q')});
  TwoScreens p{s.machine(), {}, {}};
  runTwo(s, p);
  EXPECT_EQ(p.visits, (std::vector<std::string>{"A", "B", "A"}));
}

TEST(KeySlots, ResetForgetsEveryTarget) {
  Session s;
  s.keys({ch('r'), F2, F3, ch('n'), F3, ch('q')});
  TwoScreens p{s.machine(), {}, {}};
  auto out = runTwo(s, p);
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(p.visits, (std::vector<std::string>{"A", "B"}));
}

TEST(KeySlots, ArmedKeyAbandonsALineEditHalfTyped) {
  Session s;
  s.keys({ch('e'), ch('1'), ch('2'), F2, ch('q')});
  TwoScreens p{s.machine(), {}, {}};
  runTwo(s, p);
  EXPECT_EQ(p.visits, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(s.text(5, 10, 2), "12");
}

TEST(KeySlots, LineEditBackspaceAndEsc) {
  Session s;
  s.keys({ch('e'), ch('a'), ch('b'), Key::character(8), ch('c'), Enter, ch('q')});
  TwoScreens p{s.machine(), {}, {}};
  runTwo(s, p);
  EXPECT_EQ(p.visits.back(), "edited:ac");
  EXPECT_EQ(s.text(5, 10, 3), "ac ");
}

TEST(KeySlots, KeyPressedDuringAStepIsServedAtTheNextBoundary) {
  Session s;
  int linesWritten = 0;
  s.pressDuring(F5, 20);
  auto out = s.run([&](Machine& m) {
    m.run([&] {
      m.console().arm(Slot::F5, [&] { m.endProgram(5); });
      for (int i = 0; i < 100; ++i) {
        m.console().println("line");
        ++linesWritten;
      }
    });
  });
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(out.status, 5);
  EXPECT_LT(linesWritten, 20);
}

TEST(KeySlots, OrdinaryKeysTypedBeforeAnArmedOneWaitInTheTypeAhead) {
  Session s;
  s.pressDuring(ch('z'), 1).pressDuring(F5, 2);
  std::vector<std::string> seen;
  s.run([&](Machine& m) {
    m.run([&] {
      m.console().arm(Slot::F5, [&] {
        seen.push_back("F5");
        Key k = m.console().readKey();
        seen.push_back(std::string(1, static_cast<char>(k.ch)));
      });
      for (int i = 0; i < 10; ++i) m.console().print("x");
    });
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"F5", "z"}));
}

TEST(KeySlots, ResumingSlotLetsTheStepGoOn) {
  Session s;
  s.keys({F1, ch('a'), F1, ch('b')});
  int stored = 0;
  std::string got;
  s.run([&](Machine& m) {
    m.run([&] {
      m.console().armResuming(Slot::F1, [&] { ++stored; });
      got += static_cast<char>(m.console().readKey().ch);
      got += static_cast<char>(m.console().readKey().ch);
    });
  });
  EXPECT_EQ(stored, 2);
  EXPECT_EQ(got, "ab");
}

TEST(Failure, ShowsTheStandardScreen) {
  Session s;
  auto out = s.run(
      [](Machine& m) {
        m.console().locate(3, 5);
        m.console().print("abc");
        fail(ErrorKind::FileNotFound, "lumhelp.txt");
      },
      "LUMMENU");
  EXPECT_EQ(out.kind, Outcome::Failed);
  EXPECT_EQ(out.error, ErrorKind::FileNotFound);
  EXPECT_EQ(s.trimmed(4), "File not found: lumhelp.txt");
  EXPECT_EQ(s.trimmed(5).rfind("in module LUMMENU at ", 0), 0u);
  EXPECT_EQ(s.trimmed(6), "Hit any key to return to system");
}

TEST(Machine, StartingAMissingProgramIsFileNotFound) {
  Session s;
  s.checkProgramFiles(true);
  auto out = s.run([](Machine& m) { m.startProgram("mmdiv.ovx"); });
  EXPECT_EQ(out.kind, Outcome::Failed);
  EXPECT_EQ(out.error, ErrorKind::FileNotFound);
  EXPECT_EQ(out.detail, "mmdiv.ovx");
}

}  // namespace
}  // namespace lum
