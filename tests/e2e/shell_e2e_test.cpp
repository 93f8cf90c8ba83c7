// The package shell in a real terminal: start-up, a program started from the
// menu, F7, Ctrl+C and the failure screen, each ending with the terminal
// back in its normal mode.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "tmux_driver.h"

namespace lum::e2e {
namespace {

namespace fs = std::filesystem;

// A package directory of its own: lummenu and a stand-in for one program.
fs::path packageWith(const std::string& standIn) {
  fs::path dir = scratchDir();
  fs::copy_file(binDir() / "lummenu.ovx", dir / "lummenu.ovx");
  fs::copy_file(binDir() / "lumstart", dir / "lumstart");
  if (!standIn.empty()) {
    std::ofstream(dir / standIn) << "#!/bin/sh\necho STAND-IN " << standIn << " in $(pwd)\nexit 7\n";
    fs::permissions(dir / standIn, fs::perms::owner_all);
  }
  return dir;
}

TEST(ShellE2E, StartUpThroughThreeScreensToTheMainMenuAndF7) {
  fs::path work = scratchDir();
  TmuxPane pane(work, quote((packageDir() / "lumstart").string()));
  ASSERT_TRUE(pane.play({{"Нажмите любую клавишу", "", {"Escape"}},
                         {"Нажмите клавишу", "", {"F1"}},
                         {"нажмите любую", "", {"x"}},
                         {"ПОМОЩЬ", "", {"F7"}}}));
  ASSERT_TRUE(pane.waitFor("EXIT=0")) << pane.screen();
  EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
}

TEST(ShellE2E, MenuItemStartsItsProgramInTheCurrentDirectory) {
  fs::path pkg = packageWith("test.ovx");
  fs::path work = scratchDir();
  TmuxPane pane(work, quote((pkg / "lummenu.ovx").string()));
  ASSERT_TRUE(pane.waitFor("ПОМОЩЬ")) << pane.screen();
  pane.keys({"F2", "3"});
  ASSERT_TRUE(pane.waitFor("STAND-IN test.ovx in " + work.string())) << pane.screen();
  EXPECT_TRUE(pane.waitFor("EXIT=7")) << pane.screen();
  EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
}

TEST(ShellE2E, MissingProgramIsTheFileNotFoundFailure) {
  fs::path pkg = packageWith("");
  TmuxPane pane(scratchDir(), quote((pkg / "lummenu.ovx").string()));
  ASSERT_TRUE(pane.play({{"ПОМОЩЬ", "", {"F2", "Down", "Enter"}},
                         {"File not found: polymix.ovx"},
                         {"Hit any key to return to system", "", {"Enter"}}}));
  EXPECT_TRUE(pane.waitFor("EXIT=1")) << pane.screen();
  EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
  // The message stays on the terminal after the program has ended.
  EXPECT_NE(pane.screen().find("File not found: polymix.ovx"), std::string::npos) << pane.screen();
}

TEST(ShellE2E, EscAndAKeyTypedTogetherAreBothServed) {
  TmuxPane pane(scratchDir(), quote((packageDir() / "lummenu.ovx").string()));
  ASSERT_TRUE(pane.waitFor("ПОМОЩЬ")) << pane.screen();
  // Esc on the main screen draws it again; F3 then opens the FILE menu.
  pane.keys({"Escape", "F3"});
  ASSERT_TRUE(pane.waitFor("Ф A Й Л")) << pane.screen();
  // In the creation dialog's name field Esc clears the line and the letter
  // typed right after it is the new line.
  pane.keys({"3"});
  ASSERT_TRUE(pane.waitFor("(Y/N)")) << pane.screen();
  pane.keys({"x"});
  ASSERT_TRUE(pane.waitFor("Введите имя файла:")) << pane.screen();
  pane.text("abc");
  ASSERT_TRUE(pane.waitFor("Введите имя файла:  abc")) << pane.screen();
  pane.keys({"Escape", "d"});
  EXPECT_TRUE(pane.waitFor("Введите имя файла:  d ")) << pane.screen();
}

TEST(ShellE2E, GendistsF7LeavesItsScreenOnTheTerminal) {
  TmuxPane pane(scratchDir(), quote((packageDir() / "gendist.ovx").string()));
  ASSERT_TRUE(pane.waitFor("Введите число сpавниваемых популяций")) << pane.screen();
  // Two populations and one locus, monomorphic: nothing to type after it.
  for (const char* count : {"2", "1", "1"}) pane.keys({count, "Enter"});
  ASSERT_TRUE(pane.waitFor("Ввод закончен!")) << pane.screen();
  pane.keys({"F7"});
  EXPECT_TRUE(pane.waitFor("EXIT=0")) << pane.screen();
  EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
  EXPECT_NE(pane.screen().find("Ввод закончен!"), std::string::npos) << pane.screen();
}

TEST(ShellE2E, ADeletePatternLongerThanItsFieldRemovesOnlyWhatMatches) {
  fs::path work = scratchDir();
  const std::string dir = "delete_test_dir_123456";
  fs::create_directory(work / dir);
  for (const char* n : {"a.bak", "b.bak", "keep.dat", "keep.txt"}) std::ofstream(work / dir / n) << "1";
  TmuxPane pane(work, quote((packageDir() / "lummenu.ovx").string()));
  ASSERT_TRUE(pane.play({{"ПОМОЩЬ", "", {"F3", "6"}}, {"ВЫ ХОТИТЕ УДAЛИТЬ ФАЙЛ", "", {"y"}}}));
  ASSERT_TRUE(pane.waitFor("Введите имя удаляемого файла:")) << pane.screen();
  // Longer than the 43 columns left of the field's row: the line goes on
  // at the next row, and the whole pattern is used.
  const std::string pattern = (work / dir).string() + "/*.bak";
  ASSERT_GT(pattern.size(), 43u);
  pane.text(pattern);
  pane.keys({"Enter"});
  ASSERT_TRUE(pane.waitFor("Файл удален!")) << pane.screen();
  EXPECT_FALSE(fs::exists(work / dir / "a.bak"));
  EXPECT_FALSE(fs::exists(work / dir / "b.bak"));
  EXPECT_TRUE(fs::exists(work / dir / "keep.dat"));
  EXPECT_TRUE(fs::exists(work / dir / "keep.txt"));
  pane.keys({"n"});
  EXPECT_TRUE(pane.waitFor("ПОМОЩЬ")) << pane.screen();
}

// Ctrl+C at three kinds of step: a key wait (the FILE menu), a line being
// edited (a name half typed) and a report's page pause (the screen listing
// of a data file after its 22nd sample).
TEST(ShellE2E, CtrlCAtAKeyWaitALineEditOrAReportPauseRestoresTheTerminal) {
  struct Case {
    const char* step;
    std::vector<TmuxPane::Step> road;
    const char* shown;  // the step reached
  };
  const Case cases[] = {
      {"key wait", {{"ПОМОЩЬ", "", {"F3"}}}, "Ф A Й Л"},
      {"line edit",
       {{"ПОМОЩЬ", "", {"F3"}}, {"Ф A Й Л", "", {"3"}}, {"(Y/N)", "", {"y"}}, {"Введите имя файла:", "abc"}},
       "Введите имя файла:  abc"},
      {"report pause",
       {{"ПОМОЩЬ", "", {"F3", "2"}},
        {"Введите имя файла", "d.dat", {"Enter"}},
        {"", "30", {"Enter"}},
        {"", "2", {"Enter"}},
        {"Ваpианты вывода", "", {"F5"}}},
       "Выбоpка 22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    fs::path work = scratchDir();
    {
      std::ofstream data(work / "d.dat");
      for (int i = 0; i < 30 * 2; ++i) data << "12\r\n";
    }
    TmuxPane pane(work, quote((packageDir() / "lummenu.ovx").string()));
    ASSERT_TRUE(pane.play(c.road));
    ASSERT_TRUE(pane.waitFor(c.shown)) << pane.screen();
    pane.keys({"C-c"});
    EXPECT_TRUE(pane.waitFor("EXIT=130")) << pane.screen();
    EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
  }
}

// The check service of the FILE menu up to its waiting screen.
void checkDataFile(TmuxPane& pane, const std::string& name, const std::string& samples = "1",
                   const std::string& traits = "1") {
  ASSERT_TRUE(pane.waitFor("ПОМОЩЬ")) << pane.screen();
  pane.keys({"F3", "2"});
  ASSERT_TRUE(pane.waitFor("Введите имя файла")) << pane.screen();
  pane.text(name);
  pane.keys({"Enter"});
  pane.text(samples);
  pane.keys({"Enter"});
  pane.text(traits);
  pane.keys({"Enter"});
  ASSERT_TRUE(pane.waitFor("Ваpианты вывода")) << pane.screen();
}

TEST(ShellE2E, CtrlCEndsAProgramBlockedOpeningAFifo) {
  fs::path work = scratchDir();
  ASSERT_EQ(mkfifo((work / "fifo.dat").c_str(), 0600), 0);
  TmuxPane pane(work, quote((packageDir() / "lummenu.ovx").string()));
  checkDataFile(pane, "fifo.dat");
  // Opening the FIFO waits for a writer that never comes; without the
  // signal interrupting it, nothing but a second signal would end it.
  pane.keys({"F5"});
  pane.keys({"C-c"});
  EXPECT_TRUE(pane.waitFor("EXIT=130")) << pane.screen();
  EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
}

TEST(ShellE2E, SigtermEndsAReportWaitingForAPrinterCommand) {
  // A printer command that never reads: the report waits for it to finish
  // (one sample), or blocks writing once the pipe is full (2000 samples).
  for (const char* samples : {"1", "2000"}) {
    fs::path work = scratchDir();
    {
      std::ofstream data(work / "d.dat");
      for (int i = 0; i < 2000 * 10; ++i) data << "12\r\n";
    }
    TmuxPane pane(work, "LUM_PRINTER='|sleep 60' " + quote((packageDir() / "lummenu.ovx").string()));
    checkDataFile(pane, "d.dat", samples, "10");
    pane.keys({"F6"});
    ASSERT_TRUE(pane.waitFor("Включите ПРИНТЕР")) << pane.screen();
    pane.keys({"Enter"});
    // The wait line shows while the program is blocked, without asking.
    ASSERT_TRUE(pane.waitFor("Подождите немного")) << pane.screen();
    pane.signalProgram(SIGTERM);
    EXPECT_TRUE(pane.waitFor("EXIT=143")) << samples << pane.screen();
    EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
  }
}

TEST(ShellE2E, TerminationSignalsRestoreTheTerminal) {
  for (int sig : {SIGTERM, SIGHUP}) {
    TmuxPane pane(scratchDir(), quote((packageDir() / "lummenu.ovx").string()));
    ASSERT_TRUE(pane.waitFor("ПОМОЩЬ")) << pane.screen();
    pane.keys({"F4"});
    pane.signalProgram(sig);
    EXPECT_TRUE(pane.waitFor("EXIT=" + std::to_string(128 + sig))) << pane.screen();
    EXPECT_TRUE(pane.waitFor("TTY=icanon")) << pane.screen();
  }
}

}  // namespace
}  // namespace lum::e2e
