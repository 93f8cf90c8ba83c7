// The terminal's edges in a real terminal: a signal while a file that never
// ends is read, and the terminals a program cannot use.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "testing/session.h"
#include "tmux_driver.h"

namespace lum::e2e {
namespace {

namespace fs = std::filesystem;

// test reads its numerator file from a FIFO that `yes` feeds line ends for
// ever: the data never end, and the first Ctrl+C or SIGTERM ends the
// program at once with the terminal restored, as at a key wait.
TEST(TerminalE2E, FirstSignalEndsTheReadingOfAFileThatNeverEnds) {
  struct Case {
    int signal;
    const char* status;
  };
  for (const Case c : {Case{SIGINT, "EXIT=130"}, Case{SIGTERM, "EXIT=143"}}) {
    SCOPED_TRACE(c.status);
    fs::path work = scratchDir();
    ASSERT_EQ(mkfifo((work / "endless.dat").c_str(), 0600), 0);
    std::ofstream(work / "n.txt") << "5\r\n5\r\n5\r\n5\r\n";
    TmuxPane pane(work, "yes '' >endless.dat & " + quote((packageDir() / "test.ovx").string()));
    ASSERT_TRUE(pane.play({{"ENTER", "", {"Enter"}},
                           {"Введите число выбоpок", "2", {"Enter"}},
                           {"Введите число пpизнаков", "2", {"Enter"}},
                           {"файла-числителей", "endless.dat", {"Enter"}},
                           {"файла-знаменателей", "n.txt", {"Enter"}},
                           {"?(N/Y)", "", {"n"}}}));
    ASSERT_TRUE(pane.waitGone("?(N/Y)")) << pane.screen();
    if (c.signal == SIGINT)
      pane.keys({"C-c"});
    else
      pane.signalProgram(c.signal);
    // Two seconds: well under what a second signal or a stuck program's
    // alarm would take, as the reading itself ends.
    EXPECT_TRUE(pane.waitFor(c.status, std::chrono::seconds(2))) << pane.screen();
    EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
  }
}

// A terminal that cannot place the cursor, and a program started without a
// terminal: the message and status 1, and no escape sequence written.
TEST(TerminalE2E, TerminalsThatCannotBeUsedGetTheMessageAndNothingElse) {
  struct Case {
    const char* redirect;
    const char* why;
  };
  const Case cases[] = {
      {"", "(TERM=dumb)"},
      {">out.txt", "(standard output is not a terminal)"},
      {"</dev/null >out.txt", "(standard input is not a terminal)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fs::path work = scratchDir();
    const std::string term = *c.redirect ? "" : "TERM=dumb ";
    TmuxPane pane(work,
                  term + quote((packageDir() / "lummenu.ovx").string()) + " " + c.redirect + " 2>err.txt");
    ASSERT_TRUE(pane.waitFor("EXIT=1")) << pane.screen();
    EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
    EXPECT_EQ(testing::readFileBytes(work / "err.txt"),
              std::string("cannot use the terminal ") + c.why + "\n");
    // Nothing but the pane's own lines: no frame, no escape sequence.
    EXPECT_EQ(pane.screen().find("ЛУМ"), std::string::npos) << pane.screen();
    if (*c.redirect) {
      EXPECT_EQ(testing::readFileBytes(work / "out.txt"), "");
    }
  }
}

// The sixteen backgrounds reach the terminal as sixteen colours: 8 to 15
// are the bright ones, never folded into 0-7.
TEST(TerminalE2E, BrightBackgroundsShowAsTheirBrightColours) {
  TmuxPane pane(scratchDir(), quote(LUM_COLOUR_PROBE_PATH));
  ASSERT_TRUE(pane.waitFor("0123456789ABCDEF")) << pane.screen();
  const std::string shown = pane.screenWithColours();
  // DOS colour numbers to the terminal's (red 1, blue 4); 100 + n is bright.
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int bg = 0; bg < 16; ++bg) {
    const int code = bg < 8 ? 40 + kAnsi[bg] : 100 + kAnsi[bg - 8];
    const std::string cell = "\x1b[" + std::to_string(code) + "m" + "0123456789ABCDEF"[bg];
    EXPECT_NE(shown.find(cell), std::string::npos) << "background " << bg << ": " << shown.substr(0, 200);
  }
  pane.keys({"x"});
  EXPECT_TRUE(pane.waitFor("EXIT=0")) << pane.screen();
}

}  // namespace
}  // namespace lum::e2e
