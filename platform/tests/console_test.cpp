#include "platform/console.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "platform/cp866.h"
#include "platform/interrupt.h"
#include "platform/step_gate.h"
#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

// A tiny program: screen A arms F2 to screen B and waits; B notes its visit
// and waits; F3 is armed by A only.
struct TwoScreens {
  Machine& m;
  std::vector<std::string> visits;
  std::string typed;

  // F3 leads back to this same screen, so each arrival adds another "A" to the visits and arms
  // both slots afresh.
  void screenA() {
    visits.push_back("A");
    m.console().arm(Slot::F2, [this] { screenB(); });
    m.console().arm(Slot::F3, [this] { screenA(); });
    for (;;) {
      Key k = m.console().readKey();
      if (k.is('e')) edit();
      if (k.is('r')) {
        // The slots are cleared before the jump, so screen B starts with no target left from here.
        m.console().resetSlots();
        m.console().goTo([this] { screenB(); });
      }
      if (k.is('q')) return;
    }
  }
  // Arms nothing itself: a slot that jumps from here was left armed by screen A.
  void screenB() {
    visits.push_back("B");
    for (;;) {
      Key k = m.console().readKey();
      if (k.is('q')) return;
      if (k.is('d')) m.console().disable(Slot::F3);
      // No target is given here, so F3 can only jump again if disable() kept the one screen A
      // armed.
      if (k.is('n')) m.console().enable(Slot::F3);
      if (k.is('x')) typed += "x";
    }
  }
  void edit() {
    m.console().locate(5, 10);
    typed = m.console().editLine();
    // Reached only when the line is finished. A jump out of editLine() skips it, so a missing
    // "edited:" entry shows that the line was abandoned.
    visits.push_back("edited:" + typed);
  }
};

Outcome runTwo(Session& s, TwoScreens& p) {
  return s.run([&](Machine& m) { m.run([&] { p.screenA(); }); });
}

TEST(KeySlots, ArmedKeyJumpsAndStaysArmedOnLaterScreens) {
  Session s;
  // F2 goes from A to B, F3 back to A, F2 to B again, and q ends the program there. F3 works in B
  // although only A armed it.
  s.keys({F2, F3, F2, ch('q')});
  TwoScreens p{s.machine(), {}, {}};
  auto out = runTwo(s, p);
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(p.visits, (std::vector<std::string>{"A", "B", "A", "B"}));
}

// The three states of a slot as a key wait sees them: untouched, the key is
// an ordinary key; on, it jumps; off, it does nothing there.
TEST(KeySlots, UntouchedOnAndOffAtAKeyWait) {
  using SetUp = std::function<void(Console&, const Target&)>;
  struct Case {
    const char* name;
    SetUp setUp;
    const char* seen;  // what the wait took: "F5", "jump", or "x" when F5 did nothing
  } cases[] = {
      {"untouched", [](Console&, const Target&) {}, "F5"},
      {"armed", [](Console& c, const Target& t) { c.arm(Slot::F5, t); }, "jump"},
      {"disarmed", [](Console& c, const Target&) { c.disable(Slot::F5); }, "x"},
      {"disabled after arming",
       [](Console& c, const Target& t) {
         c.arm(Slot::F5, t);
         c.disable(Slot::F5);
       },
       "x"},
      {"enabled again",
       [](Console& c, const Target& t) {
         c.arm(Slot::F5, t);
         c.disable(Slot::F5);
         c.enable(Slot::F5);
       },
       "jump"},
      {"reset",
       [](Console& c, const Target& t) {
         c.arm(Slot::F5, t);
         c.resetSlots();
       },
       "x"},
      {"enabled without a target", [](Console& c, const Target&) { c.enable(Slot::F5); }, "x"},
      {"target only", [](Console& c, const Target& t) { c.setTarget(Slot::F5, t); }, "x"},
      {"target only, then enabled",
       [](Console& c, const Target& t) {
         c.setTarget(Slot::F5, t);
         c.enable(Slot::F5);
       },
       "jump"},
      {"released after a reset",
       [](Console& c, const Target&) {
         c.resetSlots();
         c.releaseSlots();
       },
       "F5"},
  };
  for (const auto& c : cases) {
    Session s;
    // The x behind F5 is for the cases where F5 is swallowed: the same wait then goes on and takes
    // the x.
    s.keys({F5, ch('x')});
    std::string seen;
    s.run([&](Machine& m) {
      m.run([&] {
        c.setUp(m.console(), [&] { seen = "jump"; });
        Key k = m.console().readKey();
        // Must not run after a jump, or it would overwrite "jump"; that result therefore also
        // shows that readKey() did not return.
        seen = k.isChar() ? std::string(1, static_cast<char>(k.ch)) : "F5";
      });
    });
    EXPECT_EQ(seen, c.seen) << c.name;
  }
}

TEST(KeySlots, AnOffKeyDoesNothingInALineEdit) {
  Session s;
  s.keys({ch('a'), F5, ch('b'), Enter});
  std::string typed;
  s.run([&](Machine& m) {
    m.run([&] {
      m.console().disable(Slot::F5);
      typed = m.console().editLine();
    });
  });
  EXPECT_EQ(typed, "ab");
}

TEST(Failure, AnyKeyEndsTheFailureScreenFunctionKeysIncluded) {
  Session s;
  s.keys({F2});
  auto out = s.run([](Machine& m) {
    // After a reset F2 would do nothing at an ordinary key wait, so the failure screen has to
    // accept it in spite of the slots.
    m.console().resetSlots();
    fail(ErrorKind::DivisionByZero);
  });
  EXPECT_EQ(out.kind, Outcome::Failed);
  // The one scripted key must have been taken, not left over.
  EXPECT_TRUE(s.backend().scriptDone());
}

TEST(KeySlots, DisabledKeyDoesNothingAndEnableKeepsTheTarget) {
  Session s;
  // In B, d switches F3 off and the first F3 is lost; n switches it on and the second F3 reaches
  // A, where q ends the program. That gives A, B, A.
  s.keys({F2, ch('d'), F3, ch('n'), F3, ch('q')});
  TwoScreens p{s.machine(), {}, {}};
  runTwo(s, p);
  EXPECT_EQ(p.visits, (std::vector<std::string>{"A", "B", "A"}));
}

TEST(KeySlots, ResetForgetsEveryTarget) {
  Session s;
  // The r clears the slots and goes to B. F2 and F3 do nothing there, and F3 stays dead after n
  // because enabling finds no target, so no third visit is recorded.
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
  // The abandoned text is not wiped from the screen, although the program never received it.
  EXPECT_EQ(s.text(5, 10, 2), "12");
}

TEST(KeySlots, LineEditBackspaceAndEsc) {
  Session s;
  s.keys({ch('e'), ch('a'), ch('b'), Key::character(8), ch('c'), Enter, ch('q')});
  TwoScreens p{s.machine(), {}, {}};
  runTwo(s, p);
  EXPECT_EQ(p.visits.back(), "edited:ac");
  // The third cell is included to show that nothing is left behind the shortened text.
  EXPECT_EQ(s.text(5, 10, 3), "ac ");
}

TEST(KeySlots, KeyPressedDuringAStepIsServedAtTheNextBoundary) {
  Session s;
  int linesWritten = 0;
  // F5 arrives at step 20 and its target ends the program with status 5. The jump has to come
  // before the twentieth line is counted, so at most 19 are.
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

// A signal's end (noted by the terminal's handlers) is taken at the next
// step boundary, once: a step taken while the program unwinds goes on.
TEST(Interrupt, ASignalsEndIsTakenAtTheNextStepAndOnlyOnce) {
  Session s;
  int linesWritten = 0;
  auto out = s.run([&](Machine& m) {
    struct WritesWhileUnwinding {
      Console& con;
      ~WritesWhileUnwinding() { con.print("bye"); }
    } last{m.console()};
    for (int i = 0; i < 100; ++i) {
      if (i == 10) requestEnd(SIGTERM);
      m.console().println("line");
      ++linesWritten;
    }
  });
  EXPECT_EQ(out.kind, Outcome::Aborted);
  EXPECT_EQ(linesWritten, 10);
  EXPECT_TRUE(endTaken());
  clearEndRequest();
}

// A tone or a pause ends as soon as the end is asked for, not at its end.
TEST(Interrupt, TonesAndPausesEndAtTheSignal) {
  const auto t0 = std::chrono::steady_clock::now();
  std::thread signal([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    requestEnd(SIGINT);
  });
  std::optional<int> abortedBy;
  try {
    SilentSpeaker(false).tone(440, 10 * kTicksPerSecond);
  } catch (const ProgramAbort& a) {
    abortedBy = a.signal;
  }
  signal.join();
  clearEndRequest();
  EXPECT_EQ(abortedBy, SIGINT);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
  requestEnd(SIGTERM);
  EXPECT_THROW(Clock().sleepSeconds(10), ProgramAbort);
  clearEndRequest();
}

TEST(KeySlots, OrdinaryKeysTypedBeforeAnArmedOneWaitInTheTypeAhead) {
  Session s;
  // The z comes first, but the armed F5 is served ahead of it; the read inside the target then
  // finds the z still waiting.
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

TEST(KeySlots, KeysTypedTogetherAtAKeyReadComeInTheirOrder) {
  Session s;
  // Esc ends the wait; F3 arrives with it, at the next look at the input.
  s.keys({Esc}).pressDuring(F3, 2);
  std::vector<std::string> seen;
  s.run([&](Machine& m) {
    m.run([&] {
      m.console().arm(Slot::F3, [&] { seen.push_back("F3"); });
      // The loop has no exit of its own: the run ends when F3 jumps out of it and its target
      // returns.
      for (;;) {
        Key k = m.console().readKey();
        seen.push_back(k.isEsc() ? "Esc" : "other");
      }
    });
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"Esc", "F3"}));
}

TEST(KeySlots, ResumingSlotLetsTheStepGoOn) {
  Session s;
  // Each F1 runs its action inside the wait, which then goes on to the letter. Two reads therefore
  // return a and b, with two actions counted.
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

TEST(KeySlots, ResumingPressesInALineWaitForItsEnd) {
  Session s;
  s.keys({ch('1'), F1, ch('2'), F2, F1, ch('3'), Enter});
  std::vector<std::string> served;
  std::string typed;
  s.run([&](Machine& m) {
    m.run([&] {
      Console& con = m.console();
      // Each press is served after the line, in order, with the text so far.
      auto note = [&](const char* name) {
        return [&, name] {
          served.push_back(name + std::string(":") + std::to_string(typed.size()));
          // Changes the colour and writes elsewhere on purpose, so that the checks after the line
          // can tell whether both cursor and colour were put back.
          con.colour(14, 0);
          con.write(19, 17, "*");
        };
      };
      con.armResuming(Slot::F1, note("F1"));
      con.armResuming(Slot::F2, note("F2"));
      con.locate(6, 10);
      con.colour(3, 0);
      // Until editLine() returns, typed still holds this one character. A recorded size of 1 means
      // the press was served before the call returned; after the assignment it would be 3.
      typed = "?";
      typed = con.editLine();
      // The cursor and colour are where the line left them.
      EXPECT_EQ(con.screen().row(), 6);
      // Three characters typed from column 10 leave the cursor at column 13.
      EXPECT_EQ(con.screen().column(), 13);
      EXPECT_EQ(con.screen().colour(), (Colour{3, 0}));
    });
  });
  EXPECT_EQ(typed, "123");
  EXPECT_EQ(served, (std::vector<std::string>{"F1:1", "F2:1", "F1:1"}));
  EXPECT_EQ(s.text(19, 17, 1), "*");
}

// The line editor at (row, col) with a script of keys; the typed line.
std::string editAt(Session& s, int row, int col, const std::vector<Key>& keys,
                   const std::function<void(Console&)>& before = {}) {
  s.keys(keys);
  // Enter is added here, so callers pass only the keys of the line itself.
  s.keys({Enter});
  std::string typed;
  s.run([&](Machine& m) {
    // Runs ahead of locate(), so it may move the cursor without shifting the field.
    if (before) before(m.console());
    m.console().locate(row, col);
    typed = m.console().editLine();
  });
  return typed;
}

// The same, the edit still running when the keys are used up: the screen as
// it is while the line is typed.
void typeAt(Session& s, int row, int col, const std::vector<Key>& keys,
            const std::function<void(Console&)>& before = {}) {
  s.keys(keys);
  s.run([&](Machine& m) {
    if (before) before(m.console());
    m.console().locate(row, col);
    m.console().editLine();
  });
}

std::vector<Key> typing(const std::string& text) {
  std::vector<Key> keys;
  for (char c : text) keys.push_back(ch(c));
  return keys;
}

// Repeats the alphabet, so neighbouring characters differ and a lost or shifted one shows in a
// comparison.
std::string letters(int n) {
  std::string t;
  for (int i = 0; i < n; ++i) t += static_cast<char>('a' + i % 26);
  return t;
}

TEST(LineEditor, ALongLineGoesOnAtColumnOneOfTheNextRowAndIsUsedWhole) {
  Session s;
  const std::string name = letters(100);
  typeAt(s, 5, 10, typing(name));
  EXPECT_EQ(s.text(5, 10, 71), name.substr(0, 71));
  EXPECT_EQ(s.text(6, 1, 29), name.substr(71));
  EXPECT_EQ(s.screen().row(), 6);
  EXPECT_EQ(s.screen().column(), 30);
  Session taken;
  EXPECT_EQ(editAt(taken, 5, 10, typing(name)), name);
}

TEST(LineEditor, TakesUpTo255CharactersAndBeepsAtTheNext) {
  Session s;
  const std::string text = letters(260);
  typeAt(s, 1, 1, typing(text));
  EXPECT_EQ(s.backend().bells(), 5);
  EXPECT_EQ(s.text(4, 1, 16), text.substr(240, 15) + " ");
  Session taken;
  EXPECT_EQ(editAt(taken, 1, 1, typing(text)), text.substr(0, 255));
}

// A field at (5,10) in a box whose sides stand at columns 1 and 80 of rows 4
// to 8, with a prompt on row 6 under the field.
void drawBox(Console& c) {
  c.colour(1, 7);
  c.cls();
  for (int row = 4; row <= 8; ++row) {
    c.write(row, 1, "|");
    c.write(row, 80, "|");
  }
  c.write(6, 3, "prompt");
  c.colour(0, 3);
}

void expectBoxRows(const Session& s, int from, int to) {
  for (int row = from; row <= to; ++row) {
    EXPECT_EQ(s.text(row, 1, 1), "|") << row;
    EXPECT_EQ(s.text(row, 80, 1), "|") << row;
    EXPECT_EQ(s.colourAt(row, 1), (Colour{1, 7})) << row;
    EXPECT_EQ(s.colourAt(row, 40), (Colour{1, 7})) << row;
  }
  EXPECT_EQ(s.text(6, 1, 10), "| prompt  ");
}

TEST(LineEditor, TheRowsALineWentOnOverShowAgainWhatTheyShowed) {
  const std::string text = letters(160);  // rows 5 to 7
  // Taken: the text stays on the field's row, the cursor after it there.
  Session taken;
  EXPECT_EQ(editAt(taken, 5, 10, typing(text), drawBox), text);
  EXPECT_EQ(taken.text(5, 10, 71), text.substr(0, 71));
  expectBoxRows(taken, 6, 8);
  EXPECT_EQ(taken.screen().row(), 5);
  EXPECT_EQ(taken.screen().column(), 81);
  // Erased after it was taken (asked again): the field's row too.
  Session erased;
  erased.keys(typing(text)).keys({Enter});
  erased.run([&](Machine& m) {
    drawBox(m.console());
    m.console().locate(5, 10);
    m.console().editLine();
    EXPECT_EQ(m.console().eraseLastEdit(), (std::pair{5, 10}));
  });
  expectBoxRows(erased, 4, 8);
  EXPECT_EQ(erased.text(5, 2, 78), std::string(78, ' '));
  // Esc, and Backspace back over the row boundary.
  Session esc;
  typeAt(
      esc, 5, 10,
      [&] {
        auto keys = typing(text);
        keys.push_back(Esc);
        return keys;
      }(),
      drawBox);
  expectBoxRows(esc, 6, 8);
  Session back;
  typeAt(
      back, 5, 10,
      [&] {
        auto keys = typing(text);
        keys.insert(keys.end(), 90, Key::character(8));
        return keys;
      }(),
      drawBox);
  expectBoxRows(back, 6, 8);
  EXPECT_EQ(back.text(5, 10, 71), text.substr(0, 70) + "|");
}

// Backspace on the field's row: the field's own cells (from the start, in
// the colour typed in: here "77  ", an old value) become blanks in that
// colour; past them the row shows again what it showed, the box's side at
// column 80 too, while the line is still being edited.
TEST(LineEditor, BackspaceBlanksTheFieldAndGivesBackTheRowPastIt) {
  Session s;
  auto keys = typing(letters(200));
  keys.insert(keys.end(), 198, Key::character(8));
  typeAt(s, 5, 10, keys, [](Console& c) {
    drawBox(c);
    c.write(5, 10, "77  ");
  });
  EXPECT_EQ(s.text(5, 10, 4), "ab  ");
  EXPECT_EQ(s.colourAt(5, 13), (Colour{0, 3}));
  EXPECT_EQ(s.colourAt(5, 14), (Colour{1, 7}));
  expectBoxRows(s, 4, 8);
}

TEST(LineEditor, ALineThatScrolledGivesBackTheRowsUnderItsFieldRow) {
  Session s;
  const std::string text = letters(100);
  EXPECT_EQ(editAt(s, 24, 70, typing(text), [](Console& c) { c.write(25, 1, "bottom"); }), text);
  // Two scrolls: the field's row is now row 22, the rows under it the
  // blank rows the scrolls brought, row 25 as it was.
  EXPECT_EQ(s.text(22, 70, 11), text.substr(0, 11));
  EXPECT_EQ(s.trimmed(23), "");
  EXPECT_EQ(s.trimmed(24), "");
  EXPECT_EQ(s.trimmed(25), "bottom");
  EXPECT_EQ(s.screen().row(), 22);
}

TEST(LineEditor, BackspaceGoesBackAcrossTheRowBoundary) {
  Session s;
  // The 72nd letter is the first one on row 6. Two backspaces remove it and the letter at column
  // 80 of row 5, where the Z then lands.
  auto keys = typing(letters(72));
  keys.insert(keys.end(), {Key::character(8), Key::character(8), ch('Z')});
  EXPECT_EQ(editAt(s, 5, 10, keys), letters(70) + "Z");
  EXPECT_EQ(s.text(5, 79, 2), letters(70).substr(69) + "Z");
  EXPECT_EQ(s.text(6, 1, 1), " ");
}

TEST(LineEditor, ALineRunningPastRow24ScrollsAndBackspaceFollowsIt) {
  Session s;
  // Eleven letters fit in columns 70 to 80 and nine wrap, which scrolls the screen by one. Ten
  // backspaces clear those nine and one more on the row above, so ten letters remain before the Z.
  auto keys = typing(letters(20));
  for (int i = 0; i < 10; ++i) keys.push_back(Key::character(8));
  keys.push_back(ch('Z'));
  const std::string typed = editAt(s, 24, 70, keys, [](Console& c) { c.write(2, 1, "marker"); });
  EXPECT_EQ(typed, letters(10) + "Z");
  // One scroll: the marker moved up, the field's first row is now row 23.
  EXPECT_EQ(s.text(1, 1, 6), "marker");
  EXPECT_EQ(s.text(23, 70, 11), letters(10) + "Z");
  EXPECT_EQ(s.text(24, 1, 9), std::string(9, ' '));
}

TEST(LineEditor, EscClearsAWrappedLine) {
  Session s;
  // The 90 letters fill 71 cells of row 5 and 19 of row 6; Esc has to blank both rows and return
  // to the field's start for the Q.
  auto keys = typing(letters(90));
  keys.push_back(Esc);
  keys.push_back(ch('Q'));
  EXPECT_EQ(editAt(s, 5, 10, keys), "Q");
  EXPECT_EQ(s.text(5, 10, 2), "Q ");
  EXPECT_EQ(s.text(6, 1, 19), std::string(19, ' '));
}

TEST(Failure, ShowsTheStandardScreen) {
  Session s;
  auto out = s.run(
      [](Machine& m) {
        // Leaves the cursor in the middle of row 3, so the message is expected on the next row,
        // not behind "abc".
        m.console().locate(3, 5);
        m.console().print("abc");
        fail(ErrorKind::FileNotFound, "lumhelp.txt");
      },
      "LUMMENU");
  EXPECT_EQ(out.kind, Outcome::Failed);
  EXPECT_EQ(out.error, ErrorKind::FileNotFound);
  EXPECT_EQ(s.trimmed(4), "File not found: lumhelp.txt");
  // Compares only the beginning, since what follows "at" is not part of this check.
  EXPECT_EQ(s.trimmed(5).rfind("in module LUMMENU at ", 0), 0u);
  EXPECT_EQ(s.trimmed(6), "Hit any key to return to system");
}

TEST(Machine, StartingAMissingProgramIsFileNotFound) {
  Session s;
  // Without this check a Session accepts any program name and the start would not fail.
  s.checkProgramFiles(true);
  auto out = s.run([](Machine& m) { m.replaceWith("mmdiv.ovx"); });
  EXPECT_EQ(out.kind, Outcome::Failed);
  EXPECT_EQ(out.error, ErrorKind::FileNotFound);
  EXPECT_EQ(out.detail, "mmdiv.ovx");
}

}  // namespace
}  // namespace lum

namespace lum {
namespace {

// The gate of a step boundary's timed work opens at once, then not again
// until its interval has passed.
TEST(StepGate, OpensOnceAnInterval) {
  // An hour cannot pass during the test, so the second call has to find the gate shut.
  StepGate gate(std::chrono::hours(1));
  EXPECT_TRUE(gate.due());
  EXPECT_FALSE(gate.due());
  StepGate never(std::chrono::hours(1));
  // Starts the interval without opening the gate, so even the first call is refused.
  never.restart();
  EXPECT_FALSE(never.due());
  StepGate always(std::chrono::milliseconds(0));
  EXPECT_TRUE(always.due());
  EXPECT_TRUE(always.due());
}

// After a long fast run of calls, which read the clock only now and then,
// the gate still opens within a stride of calls once the interval is over.
TEST(StepGate, AFastRunOfCallsStillOpensOnTime) {
  StepGate gate(std::chrono::milliseconds(20));
  EXPECT_TRUE(gate.due());
  for (int i = 0; i < 100000; ++i) gate.due();  // well within the interval
  // Three times the interval, so the gate is overdue when the counting starts.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  // Starts at 1 for the call in the loop's condition: a gate opening at the n-th call leaves n
  // here, and one still shut after kMaxStride calls leaves kMaxStride + 1, which fails the check.
  int calls = 1;
  while (!gate.due() && calls <= StepGate::kMaxStride) ++calls;
  EXPECT_LE(calls, StepGate::kMaxStride);
}

}  // namespace
}  // namespace lum
