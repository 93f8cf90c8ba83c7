/*
 * Drives the file services of the FILE menu through scripted sessions and checks what they leave
 * on the screen, on the disk, on the printer and in the speaker. A test queues all keys and typed
 * lines on a Visit, then calls go, which runs one service against them. When the script runs out
 * the service is left waiting for a key, so the last screen can be examined; a refused operation
 * ends as Failed with an error kind. Files a service needs must be written before go.
 */
#include "file_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testing/session.h"

namespace lum::shell {
namespace {

using namespace lum::testing;
namespace fs = std::filesystem;
using Service = void (*)(Machine&, const FileServiceRoutes&);

// Runs one service the way the FILE menu reaches it: F1 to F4 still carry
// the menu's targets, and where the service goes on is noted.
struct Visit {
  Session s;
  // Stays empty when the service stops on one of its own screens, so "" means that it was still
  // waiting or had failed.
  std::string reached;  // "main", "farewell", or the FILE menu key taken

  Outcome go(Service service) {
    return s.run([&](Machine& m) {
      m.run([&] {
        Console& con = m.console();
        // Armed before the service starts, so a test can tell whether the service leaves a menu
        // key alive (`reached` names it) or switches it off (`reached` stays empty).
        con.arm(Slot::F1, [&] { reached = "F1"; });
        con.arm(Slot::F2, [&] { reached = "F2"; });
        con.arm(Slot::F3, [&] { reached = "F3"; });
        con.arm(Slot::F4, [&] { reached = "F4"; });
        service(m, FileServiceRoutes{[&] { reached = "main"; }, [&] { reached = "farewell"; }});
      });
    });
  }
  void file(const std::string& name, const std::string& bytes) { writeFileBytes(s.dir() / name, bytes); }
  std::string bytes(const std::string& name) { return readFileBytes(s.dir() / name); }
  // Searches the whole screen as text with line breaks between rows, so it finds only a text that
  // lies within one row.
  bool onScreen(std::string_view utf8) { return s.snapshot().find(utf8) != std::string::npos; }
};

// --- Creation of a data file.

// The creation dialog up to the first value: "x" to go on, the name, n, m.
Session& startCreation(Visit& r, const std::string& name, const std::string& n, const std::string& m) {
  // The name is followed by the number of samples and the number of traits, so n times m values
  // are then asked for. The session is returned to let the caller chain those values.
  return r.s.keys({ch('x')}).line(name).line(n).line(m);
}

TEST(CreateDataFile, WritesEachValueAsTypedAndChecksFromMemory) {
  {
    Visit r;
    startCreation(r, "num.dat", "2", "2").line("5").line("-1").line("0").line("17");
    EXPECT_EQ(r.go(StartCreateDataFile).kind, Outcome::WaitingForKey);
    // Two samples of two traits give four values, each on its own CR LF line. The file is complete
    // while the check question is still unanswered.
    EXPECT_EQ(r.bytes("num.dat"), "5\r\n-1\r\n0\r\n17\r\n");
    EXPECT_EQ(r.s.trimmed(2), "                    ║ Массив введен! Хотите пpовеpить?(Y/N)║");
  }
  {
    // The check question takes only lower-case y; the check then shows a
    // title box and, after a key, the values sample by sample.
    Visit r;
    startCreation(r, "num.dat", "2", "2").line("5").line("-1").line("0").line("17");
    // The title box on the screen proves that both capitals were ignored: had Y counted, the next
    // key would have closed the box, and had N counted, the check would have been skipped.
    r.s.keys({ch('Y'), ch('N'), ch('y')});
    r.go(StartCreateDataFile);
    EXPECT_EQ(r.s.text(4, 21, 25), "Файл называется:  num.dat");
    EXPECT_EQ(r.s.colourAt(4, 39), (Colour{1, 7}));
    EXPECT_EQ(r.s.text(23, 22, 37), "Для пpодолжения нажмите любую клавишу");
  }
  {
    Visit r;
    startCreation(r, "num.dat", "2", "2").line("5").line("-1").line("0").line("17");
    r.s.keys({ch('y'), Space});
    r.go(StartCreateDataFile);
    std::string shown = r.s.snapshot();
    // Compares the screen down to the first two empty rows. A value is shown as a sign place, its
    // digits and a blank: 5 and -1 make " 5 " and "-1 ", joined as " 5 -1"; 0 and 17 make " 0
    // 17".
    EXPECT_EQ(shown.substr(0, shown.find("\n\n\n")),
              "                        М A С С И В : num.dat\n"
              "\n"
              "  Выбоpка  1\n"
              " 5 -1\n"
              "  Выбоpка  2\n"
              " 0  17");
  }
  {
    // "n" skips the check; the last box waits for a key and goes back.
    Visit r;
    startCreation(r, "num.dat", "1", "1").line("3");
    r.s.keys({ch('n')});
    r.go(StartCreateDataFile);
    EXPECT_TRUE(r.onScreen("║ Если нужно ввести еще один файл, повтоpите всю  ║"));
    // The closing box is up but has had no key, so the service has not gone back yet.
    EXPECT_EQ(r.reached, "");
    r.s.keys({Space});
  }
}

TEST(CreateDataFile, AHundredCharacterNameIsUsedWhole) {
  Visit r;
  // 24 times "long" is 96 characters, and the extension brings the name to 100. Reading the file
  // back under that full name shows that nothing was cut off on the way.
  std::string name;
  while (name.size() < 96) name += "long";
  name += ".dat";
  startCreation(r, name, "1", "1").line("7");
  EXPECT_EQ(r.go(StartCreateDataFile).kind, Outcome::WaitingForKey);
  EXPECT_EQ(r.bytes(name), "7\r\n");
}

TEST(CreateDataFile, CheckPausesAfterEvery22SamplesAndAtTheEnd) {
  // 44 samples of no traits: pauses after 22, after 44 and at the end, then
  // the last box's key.
  for (int extra : {3, 4}) {
    Visit r;
    // With 0 traits no value is asked for, so the y of the next line already answers the check
    // question.
    startCreation(r, "e.dat", "44", "0");
    r.s.keys({ch('y'), Space});
    for (int i = 0; i < extra; ++i) r.s.keys({Space});
    r.go(StartCreateDataFile);
    // Both counts are needed to pin the number of waits: one pause fewer and three keys would
    // already reach the main screen, one more and four would not be enough.
    EXPECT_EQ(r.reached, extra == 4 ? "main" : "");
  }
}

TEST(CreateDataFile, RedoFromStartForTextFractionsAndBeyond16Bits) {
  Visit r;
  startCreation(r, "v.dat", "1", "1").line("abc");
  r.go(StartCreateDataFile);
  EXPECT_EQ(r.s.text(5, 15, 15), "Redo from start");

  Visit all;
  // Only one value is wanted, so any entry wrongly taken would end the input and appear in the
  // file. 40000 and -32769 lie outside -32768 to 32767, and the last entry is the lowest value
  // allowed.
  startCreation(all, "v.dat", "1", "1").line("abc").line("1.5").line("40000").line("-32769").line("-32768");
  all.go(StartCreateDataFile);
  EXPECT_EQ(all.bytes("v.dat"), "-32768\r\n");
}

TEST(CreateDataFile, BoxKeysAndWhatIsKeptWhenTheEntryStops) {
  for (Key k : {ch('n'), ch('N'), Esc}) {
    Visit r;
    r.s.keys({k});
    r.go(StartCreateDataFile);
    EXPECT_EQ(r.reached, "main");
  }
  // Before the entry the FILE menu's keys still act; during it none does.
  Visit menu;
  // Enter passes the opening box as any key but n, N and Esc does, and F4 then acts at the name
  // field.
  menu.s.keys({Enter, F4});
  menu.go(StartCreateDataFile);
  EXPECT_EQ(menu.reached, "F4");

  Visit r;
  // One of two values is typed, then two menu keys that must do nothing while the second is
  // awaited. The first value is already in the file although the entry was never finished.
  startCreation(r, "part.dat", "2", "1").line("7").keys({F4, F1});
  EXPECT_EQ(r.go(StartCreateDataFile).kind, Outcome::WaitingForKey);
  EXPECT_EQ(r.reached, "");
  EXPECT_EQ(r.bytes("part.dat"), "7\r\n");
}

TEST(CreateDataFile, RefusedNamesAndWritesFail) {
  struct Case {
    std::string name;
    ErrorKind kind;
  } cases[] = {
      {"", ErrorKind::BadFileName},       {"a*.dat", ErrorKind::BadFileName},
      {"a?.dat", ErrorKind::BadFileName}, {"nodir/a.dat", ErrorKind::PathNotFound},
      {"/dev/full", ErrorKind::DiskFull},  // every write fails with ENOSPC
  };
  for (const auto& c : cases) {
    Visit r;
    // The name /dev/full can be opened and fails only when data is written, so the success text
    // must wait for the result of the writing. The y is there to answer the check question if a
    // service wrongly got that far.
    startCreation(r, c.name, "1", "1").line("5").keys({ch('y')});
    Outcome out = r.go(StartCreateDataFile);
    EXPECT_EQ(out.kind, Outcome::Failed) << c.name;
    EXPECT_EQ(out.error, c.kind) << c.name;
    EXPECT_FALSE(r.onScreen("Массив введен")) << c.name;
  }
}

TEST(CreateDataFile, ANegativeCountIsAskedAgainOnItsRow) {
  Visit r;
  r.s.keys({ch('x')}).line("neg.dat").line("-1");
  EXPECT_EQ(r.go(StartCreateDataFile).kind, Outcome::WaitingForKey);
  EXPECT_EQ(r.s.text(5, 33, 23), "Нужно число не меньше 0");
  // The refused entry is wiped from its field, and the message stands beside it in the same row.
  EXPECT_EQ(r.s.text(5, 29, 3), "   ");
  EXPECT_EQ(r.s.text(3, 24, 7), "neg.dat");  // nothing typed before is lost
  EXPECT_FALSE(fs::exists(r.s.dir() / "neg.dat"));

  // Both counts asked again until they are taken; the message goes then.
  Visit t;
  // The answers are used in the order of the questions, not by parameter: -1 and then -3 are both
  // refused as the number of samples, 1 is taken for it and 2 for the traits. That leaves two
  // values, 5 and 6.
  startCreation(t, "neg.dat", "-1", "-3").line("1").line("2").line("5").line("6");
  EXPECT_EQ(t.go(StartCreateDataFile).kind, Outcome::WaitingForKey);
  EXPECT_EQ(t.bytes("neg.dat"), "5\r\n6\r\n");
}

// --- Directory listing.

TEST(ListDirectory, NamesInColumnsThenFreeBytes) {
  Visit r;
  // Created out of order to show that the listing sorts: "a-" comes before "a." because the hyphen
  // has the lower code.
  r.file("b.dat", "1");
  r.file("a.dat", "1");
  r.file("a-rather-long-name.txt", "1");
  fs::create_directory(r.s.dir() / "sub");
  r.s.keys({Space});
  r.go(ListDirectory);
  EXPECT_EQ(r.reached, "main");
  EXPECT_EQ(r.s.trimmed(1), r.s.dir().string());
  // Names stand in cells of 16 columns. The long one has 22 characters and takes two cells, so
  // a.dat begins 32 columns after it; a.dat is followed by 11 blanks.
  EXPECT_EQ(r.s.trimmed(2), "a-rather-long-name.txt          a.dat           b.dat           sub <DIR>");
  EXPECT_TRUE(r.s.trimmed(3).ends_with(" Bytes free"));
  EXPECT_EQ(r.s.trimmed(4), "");
  EXPECT_EQ(r.s.trimmed(5), "               Для пpодолжения нажмите любую клавишу");
  EXPECT_EQ(r.s.colourAt(2, 1), (Colour{1, 7}));
}

// --- Check of a data file.

// The check dialog with its three fields typed.
Session& startCheck(Visit& r, const std::string& name, int samples, int traits) {
  return r.s.line(name).line(std::to_string(samples)).line(std::to_string(traits));
}

// Writes 1 to n, three to a line, with commas inside a line and CR LF at its end. Samples
// therefore need not match lines: with two traits the second sample is 3 and 4, from two different
// lines. Each value equals its position, which makes a skipped or repeated one visible.
std::string valuesFile(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += std::to_string(i) + (i % 3 ? ", " : "\r\n");
  return s;
}

TEST(CheckDataFile, WaitingScreenKeys) {
  {
    Visit r;
    // No d.dat exists in this test: the waiting screen comes up without it, and a missing file
    // matters only once F5 or F6 is pressed.
    startCheck(r, "d.dat", 1, 1);
    r.go(CheckDataFileDialog);
    EXPECT_EQ(r.s.text(4, 20, 23), "Файл называется:  d.dat");
    EXPECT_EQ(r.s.text(3, 30, 19), "* П Р О В Е Р К A *");
    EXPECT_EQ(r.s.trimmed(23), "                Ваpианты вывода инфоpмации : F5 ЭКРAН F6ПРИНТЕР  F7 ВЫХ☺Д");
    // Column 72 is the face glyph inside the last word: 16 blanks and 55 characters precede it.
    EXPECT_EQ(r.s.colourAt(23, 72), (Colour{23, 1}));
  }
  struct Case {
    std::vector<Key> keys;
    std::string reached;
  } cases[] = {
      {{F1, F2, F3, ch('x'), Esc}, "main"},
      {{F4}, "F4"},
      {{F7}, "farewell"},
  };
  for (const auto& c : cases) {
    Visit r;
    startCheck(r, "d.dat", 1, 1);
    for (Key k : c.keys) r.s.keys({k});
    r.go(CheckDataFileDialog);
    EXPECT_EQ(r.reached, c.reached);
  }
}

TEST(CheckDataFile, ScreenListingPausesAfter22SamplesAndReadsOnlySTimesT) {
  Visit r;
  r.file("d.dat", valuesFile(60));
  startCheck(r, "d.dat", 23, 2).keys({F5});
  r.go(CheckDataFileDialog);
  // Sample k holds the values 2k-1 and 2k, so 43 and 44 belong to sample 22, and the listing has
  // stopped before sample 23.
  EXPECT_EQ(r.s.trimmed(22), "   Выбоpка 22 :");
  EXPECT_EQ(r.s.trimmed(23), "  43   44");
  EXPECT_EQ(r.s.trimmed(24), "");

  Visit on;
  on.file("d.dat", valuesFile(60));
  startCheck(on, "d.dat", 23, 2).keys({F5, Space});
  on.go(CheckDataFileDialog);
  EXPECT_EQ(on.s.trimmed(19), "   Выбоpка 23 :");
  // 23 samples of two traits use 46 of the 60 values in the file. The closing box follows at once,
  // so 47 to 60 are left unread without an error.
  EXPECT_EQ(on.s.trimmed(20), "  45   46");
  EXPECT_EQ(on.s.trimmed(21), "            ╔═════════════════════════════════════════════════╗");
  EXPECT_EQ(on.s.trimmed(22), "            ║       Для пpодолжения нажмите любую клавишу.    ║");
  EXPECT_EQ(on.reached, "");
  on.s.keys({Space});
}

TEST(CheckDataFile, ScreenListingEndsAtTheMainScreen) {
  Visit r;
  // Unlike the creation dialog, the check accepts a fraction. On the screen one more blank goes
  // before each value than in the creation's own check: " " and " 1.5 ", then " " and "-2 ".
  r.file("d.dat", "1.5 -2\r\n");
  startCheck(r, "d.dat", 1, 2).keys({F5, Space});
  r.go(CheckDataFileDialog);
  EXPECT_EQ(r.reached, "main");
  EXPECT_EQ(r.s.text(1, 29, 20), " М A С С И В : d.dat");
  EXPECT_EQ(r.s.trimmed(2), "   Выбоpка 1 :");
  EXPECT_EQ(r.s.trimmed(3), "  1.5  -2");
}

TEST(CheckDataFile, PrinterListing) {
  Visit r;
  r.file("d.dat", valuesFile(10));
  startCheck(r, "d.dat", 2, 3).keys({F6, Enter, Space});
  r.go(CheckDataFileDialog);
  EXPECT_EQ(r.reached, "main");
  // Two samples of three traits take six of the ten values. The lines are compared with their
  // trailing blanks, and without the extra blank of the screen listing. The date and time match
  // only because the session supplies a fixed clock.
  EXPECT_EQ(r.s.printedLines(), (std::vector<std::string>{
                                    "                    ПAKET  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М ",
                                    "                Пpовеpка массива данных в файле: d.dat",
                                    "03-14-1995" + std::string(55, '-') + "09:26:53",
                                    "   Выбоpка 1 :",
                                    " 1  2  3 ",
                                    "   Выбоpка 2 :",
                                    " 4  5  6 ",
                                }));
  EXPECT_EQ(r.s.trimmed(2), "            ║       Для пpодолжения нажмите любую клавишу.    ║");
}

TEST(CheckDataFile, ANegativeCountIsAskedAgainOnItsRow) {
  Visit r;
  // -2 is refused and 1 taken for the samples; -1 is then refused for the traits. So the message
  // must be gone from row 5, where the accepted 1 stays, and stand in row 7.
  r.s.line("d.dat").line("-2").line("1").line("-1");
  r.go(CheckDataFileDialog);
  EXPECT_EQ(r.s.text(5, 30, 3), "1  ");
  EXPECT_EQ(r.s.text(7, 33, 23), "Нужно число не меньше 0");
  EXPECT_EQ(r.s.text(5, 33, 23), std::string(23, ' '));
}

TEST(CheckDataFile, FileFailures) {
  struct Case {
    std::string name;
    Key target;
    ErrorKind kind;
  } cases[] = {
      {"short.dat", F5, ErrorKind::InputPastEnd},
      {"short.dat", F6, ErrorKind::InputPastEnd},
      {"none.dat", F5, ErrorKind::FileNotFound},
      {"", F5, ErrorKind::FileNotFound},
  };
  for (const auto& c : cases) {
    Visit r;
    r.file("short.dat", "1 2 3");
    startCheck(r, c.name, 2, 2).keys({c.target, Enter});
    Outcome out = r.go(CheckDataFileDialog);
    EXPECT_EQ(out.kind, Outcome::Failed) << c.name;
    EXPECT_EQ(out.error, c.kind) << c.name;
  }
}

// --- Move, rename, delete.

TEST(MoveFile, OnlyLowerCaseYesAndNo) {
  Visit no;
  // The capitals and Esc are passed over, and only the final n leads back.
  no.s.keys({ch('Y'), ch('N'), Esc, ch('n')});
  no.go(MoveFileDialog);
  EXPECT_EQ(no.reached, "main");

  Visit r;
  r.file("a.dat", "A");
  fs::create_directory(r.s.dir() / "sub");
  r.s.keys({ch('Y'), ch('y')}).line("a.dat").line("sub/b.dat").keys({Space});
  r.go(MoveFileDialog);
  EXPECT_EQ(r.reached, "main");
  EXPECT_EQ(r.bytes("sub/b.dat"), "A");
  EXPECT_FALSE(fs::exists(r.s.dir() / "a.dat"));
  EXPECT_EQ(r.s.text(19, 4, 36), "    Файл a.dat пеpенесен в sub/b.dat");
  // The melody is the sign of success: one here, and none in the failure cases of MoveAndRename.
  EXPECT_EQ(r.s.speaker().melodies.size(), 1u);
}

TEST(RenameFile, OnlyLowerCaseYesAndNoThenTheListing) {
  Visit no;
  no.s.keys({ch('Y'), ch('N'), ch('n')});
  no.go(RenameFileDialog);
  EXPECT_EQ(no.reached, "main");

  Visit r;
  r.file("a.dat", "A");
  r.s.keys({ch('N'), ch('y')}).line("a.dat").line("b.dat");
  r.go(RenameFileDialog);
  EXPECT_EQ(r.bytes("b.dat"), "A");
  // The directory is listed again after the rename, and its only entry carries the new name.
  EXPECT_EQ(r.s.trimmed(2), "b.dat");
  EXPECT_EQ(r.s.trimmed(5), "   Файл a.dat тепеpь называется b.dat");
  EXPECT_EQ(r.s.trimmed(7), "   Для пpодолжения нажмите любую клавишу");
  EXPECT_EQ(r.s.speaker().melodies.size(), 1u);
}

TEST(MoveAndRename, NeverReplaceAndReportTheFailure) {
  struct Case {
    Service service;
    std::string from, to;
    ErrorKind kind;
  } cases[] = {
      {MoveFileDialog, "a.dat", "sub/b.dat", ErrorKind::FileAlreadyExists},
      {RenameFileDialog, "a.dat", "c.dat", ErrorKind::FileAlreadyExists},
      {MoveFileDialog, "none.dat", "x.dat", ErrorKind::FileNotFound},
      {MoveFileDialog, "a.dat", "nodir/x.dat", ErrorKind::PathNotFound},
      {RenameFileDialog, "a.dat", "*.dat", ErrorKind::BadFileName},
      {RenameFileDialog, "a.dat", "", ErrorKind::BadFileName},
      {MoveFileDialog, "", "x.dat", ErrorKind::BadFileName},
  };
  for (const auto& c : cases) {
    Visit r;
    r.file("a.dat", "A");
    r.file("c.dat", "C");
    fs::create_directory(r.s.dir() / "sub");
    r.file("sub/b.dat", "B");
    r.s.keys({ch('y')}).line(c.from).line(c.to);
    Outcome out = r.go(c.service);
    EXPECT_EQ(out.kind, Outcome::Failed) << c.from << " " << c.to;
    EXPECT_EQ(out.error, c.kind) << c.from << " " << c.to;
    // Every case starts with the same three files, so this one comparison shows that neither the
    // source nor an existing target was changed: A, C and B, each still in its place.
    EXPECT_EQ(r.bytes("a.dat") + r.bytes("c.dat") + r.bytes("sub/b.dat"), "ACB");
    EXPECT_TRUE(r.s.speaker().melodies.empty());
  }
}

TEST(DeleteFile, WildCardsTakeRegularFilesOnly) {
  Visit r;
  for (const char* n : {"x1.dat", "x2.dat", "y1.dat", ".x3.dat"}) r.file(n, "1");
  fs::create_directory(r.s.dir() / "x4.dat");
  // The pattern must match the whole name, with ? for one character. x1.dat and x2.dat fit;
  // .x3.dat fails at its first character; x4.dat fits but is a directory and stays.
  r.s.keys({Esc, ch('y')}).line("x?.dat");
  r.go(DeleteFileDialog);
  EXPECT_FALSE(fs::exists(r.s.dir() / "x1.dat"));
  EXPECT_FALSE(fs::exists(r.s.dir() / "x2.dat"));
  EXPECT_TRUE(fs::exists(r.s.dir() / "y1.dat"));
  EXPECT_TRUE(fs::exists(r.s.dir() / ".x3.dat"));
  EXPECT_TRUE(fs::is_directory(r.s.dir() / "x4.dat"));
  EXPECT_EQ(r.s.text(6, 9, 11), "*** Erase *");
  EXPECT_EQ(r.s.text(9, 6, 39), "Файл удален! Пpодолжать удаление? (N/Y)");
  EXPECT_EQ(r.s.colourAt(9, 6), (Colour{12, 7}));
  // One bell for the whole pattern, although two files were removed.
  EXPECT_EQ(r.s.backend().bells(), 1);
}

TEST(DeleteFile, APatternLongerThanTheFieldRemovesOnlyWhatMatches) {
  Visit r;
  const std::string dir = "delete_test_dir_with_a_rather_long_name_123456";
  fs::create_directory(r.s.dir() / dir);
  for (const char* n : {"a.bak", "b.bak", "c.dat", "d.txt"}) r.file(dir + "/" + n, "1");
  r.s.keys({ch('y')}).line(dir + "/*.bak");
  r.go(DeleteFileDialog);
  EXPECT_FALSE(fs::exists(r.s.dir() / dir / "a.bak"));
  EXPECT_FALSE(fs::exists(r.s.dir() / dir / "b.bak"));
  EXPECT_TRUE(fs::exists(r.s.dir() / dir / "c.dat"));
  EXPECT_TRUE(fs::exists(r.s.dir() / dir / "d.txt"));
}

TEST(DeleteFile, YesNoKeysOfBothQuestions) {
  struct Case {
    std::vector<Key> first;
    std::string reached;
  } firsts[] = {{{ch('n')}, "main"}, {{ch('N')}, "main"}, {{Esc, ch('x')}, ""}};
  for (const auto& c : firsts) {
    Visit r;
    for (Key k : c.first) r.s.keys({k});
    r.go(DeleteFileDialog);
    EXPECT_EQ(r.reached, c.reached);
  }
  for (Key first : {ch('Y'), ch('y')}) {
    Visit r;
    r.file("a.dat", "1");
    r.file("b.dat", "1");
    // The second question ignores Y and N. The first y returns to the opening question, the next
    // one answers it, and b.dat is then typed; had Y counted, N would have left for the main
    // screen with b.dat still there.
    r.s.keys({first}).line("a.dat").keys({ch('Y'), ch('N'), ch('y'), ch('y')}).line("b.dat").keys({ch('n')});
    r.go(DeleteFileDialog);
    EXPECT_EQ(r.reached, "main");
    EXPECT_FALSE(fs::exists(r.s.dir() / "a.dat"));
    EXPECT_FALSE(fs::exists(r.s.dir() / "b.dat"));
  }
}

TEST(DeleteFile, NothingMatchedOrNotEveryFileRemoved) {
  struct Case {
    std::string name;
    bool anyError;  // the kind depends on the file system
    ErrorKind kind;
  } cases[] = {
      {"", false, ErrorKind::FileNotFound},
      {"z*.dat", false, ErrorKind::FileNotFound},
      {"nodir/*", false, ErrorKind::PathNotFound},
      // Files that even the superuser cannot remove.
      {"/proc/self/stat*", true, {}},
  };
  for (const auto& c : cases) {
    Visit r;
    r.s.keys({ch('y')}).line(c.name);
    Outcome out = r.go(DeleteFileDialog);
    EXPECT_EQ(out.kind, Outcome::Failed) << c.name;
    if (!c.anyError) {
      EXPECT_EQ(out.error, c.kind) << c.name;
    }
    EXPECT_FALSE(r.onScreen("Файл удален!")) << c.name;
  }
}

}  // namespace
}  // namespace lum::shell
