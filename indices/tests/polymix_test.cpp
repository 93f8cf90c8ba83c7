#include "polymix.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/cp866.h"
#include "testing/key_roads.h"
#include "testing/session.h"

namespace lum {
namespace {

using namespace lum::testing;

// Runs on the keys already queued in `s`, so they must be given first. The outcome tells how the
// run stopped, for example waiting for a key or failed with an error kind.
Outcome runPolymix(Session& s) { return s.run(RunPolymix, "POLYMIX"); }

// `a` holds the phene counts and `b` the sample sizes. The file names are the ones enterData()
// types.
void writeData(const Session& s, const std::vector<double>& a, const std::vector<double>& b) {
  writeFileBytes(s.dir() / "k.txt", matrixFileText(a));
  writeFileBytes(s.dir() / "n.txt", matrixFileText(b));
}

// Three samples of two traits: A 8 0 / 5 10 / 20 40, B 40 40 / 10 50 / 40 40.
void writeThreeSamples(const Session& s) { writeData(s, {8, 0, 5, 10, 20, 40}, {40, 40, 10, 50, 40, 40}); }

// Two samples of `traits` traits, p = 0.2 in the first and 0.5 in the second.
void writeTwoSamples(const Session& s, int traits) {
  std::vector<double> a, b;
  for (int i = 0; i < 2 * traits; ++i) {
    // The values go sample by sample: all traits of the first sample, then all of the second. 8/40
    // is 0.2 and 20/40 is 0.5.
    a.push_back(i < traits ? 8 : 20);
    b.push_back(40);
  }
  writeData(s, a, b);
}

// Menu item 2, the title, the data entry and "n" to the printed table.
Session& enterData(Session& s, int samples, const std::string& traits) {
  // `traits` is text, so that a count such as "2.6" can be typed as it stands. The session comes
  // back waiting at the mu/h question, and more keys can be chained on.
  s.keys({ch('2'), Enter});
  s.line(std::to_string(samples)).line(traits).line("k.txt").line("n.txt");
  return s.keys({ch('n')});
}

// These texts mix Cyrillic letters with Latin ones of the same shape, as the screens do. A retyped
// copy can look the same and still not match, so copy them whole.
const std::string kMenuItem1 = " 1 - Cтандаpтный полный pасчет   ";
const std::string kTitle = "ПОКAЗATEЛЬ СХОДСТВA И КРИТЕРИЙ";
const std::string kTable = "Печатать таблицу встpeчаемости фенов по выбоpкам ?(N/Y)";
const std::string kMuQuestion = "│ pедких фенов (с ошибкой Sh) ?          (N/Y)   │";
const std::string kSimilarity = "│ и кpитеpия идентичности?     (Y/N)│";
const std::string kBar = " Ваpианты вывода инфоpмации :";
const std::string kFileQuestion = "│ Будете выводить pезультаты в файл ?(Y/N) │";

TEST(Polymix, KeysLeadWhereTheScreensSay) {
  // The flag after each name says whether the data entry is done before the row's keys. Without it
  // the keys start at the menu, with it at the mu/h question. Starts expects another program to be
  // started, Ends expects the program to end, and At expects a text at a row and column.
  CheckKeyRoads(
      {
          Starts("enter on item 1", false, {Enter}, "polyst2b.ovx"),
          Starts("1 on item 1", false, {ch('1')}, "polyst2b.ovx"),
          Starts("1 on item 2", false, {Down, ch('1')}, "polyst2.ovx"),
          Starts("down down 1", false, {Down, Down, ch('1')}, "polyst2b.ovx"),
          Starts("esc on item 1", false, {Esc}, "lummenu.ovx"),
          Starts("esc on item 2", false, {Down, Esc}, "lummenu.ovx"),
          Ends("f7 on the menu", false, {F7}),
          At("2 on item 1", false, {ch('2')}, 5, 25, kTitle),
          At("enter on item 2", false, {Down, Enter}, 5, 25, kTitle),
          At("up at item 1 does nothing", false, {Up, ch('x')}, 5, 24, kMenuItem1),
          At("menu help", false, {F1}, 2, 4, " В этом пpогpаммном блоке"),
          At("menu help back to the menu", false, {F1, ch('x')}, 5, 24, kMenuItem1),
          At("menu help, down is any key", false, {F1, Down, ch('x')}, 5, 24, kMenuItem1),
          At("title help back to the title", false, {ch('2'), F1, ch('x')}, 5, 25, kTitle),
          At("title esc", false, {ch('2'), Esc}, 5, 24, kMenuItem1),
          At("title other keys", false, {ch('2'), ch('x'), Space, Down}, 5, 25, kTitle),
          Ends("title f7", false, {ch('2'), F7}),
          Ends("f7 in the data entry", false, {ch('2'), Enter, F7}),
          At("f1 is off in the data entry", false, {ch('2'), Enter, F1}, 3, 4, "Введите число выбоpок: "),
          At("mu question", true, {}, 4, 16, kMuQuestion),
          At("mu question ignores other keys", true, {Enter, Esc}, 4, 16, kMuQuestion),
          At("mu question y", true, {ch('y')}, 23, 6, kBar),
          At("mu question Y", true, {ch('Y')}, 23, 6, kBar),
          At("mu question n", true, {ch('n')}, 5, 21, kSimilarity),
          At("mu question N", true, {ch('N')}, 5, 21, kSimilarity),
          Starts("mu bar esc", true, {ch('y'), Esc}, "lummenu.ovx"),
          Ends("mu bar f7", true, {ch('y'), F7}),
          At("mu bar other keys", true, {ch('y'), Enter, F1, ch('x')}, 23, 6, kBar),
          At("mu bar f4", true, {ch('y'), F4}, 12, 18, kFileQuestion),
          At("mu bar f4 no", true, {ch('y'), F4, ch('n')}, 23, 6, kBar),
          At("similarity y", true, {ch('n'), ch('y')}, 23, 6, kBar),
          At("similarity n", true, {ch('n'), ch('n')}, 5, 24, kMenuItem1),
          At("similarity ignores other keys", true, {ch('n'), Enter, Esc}, 5, 21, kSimilarity),
          At("similarity bar f4 no goes to the mu/h bar", true, {ch('n'), ch('y'), F4, Esc, F5}, 2, 16,
             "ФЕНЕТИЧЕСКИЕ ПAРAМЕТРЫ ВЫБОРОК"),
          Starts("similarity bar esc", true, {ch('n'), ch('y'), Esc}, "lummenu.ovx"),
          At("similarity screen report ends in the box", true, {ch('n'), ch('y'), F5, Space, Space, Space}, 3,
             17, "║ Для пpодолжения нажмите любую клавишу ║"),
          At("the box leads to the menu", true, {ch('n'), ch('y'), F5, Space, Space, Space, Space}, 5, 24,
             kMenuItem1),
      },
      [](Session& s, bool data) {
        // The files are written for every row, also for those that stay in the menu, so only the
        // keys differ between rows.
        writeThreeSamples(s);
        if (data) enterData(s, 3, "2");
      },
      RunPolymix, "POLYMIX");
}

TEST(Polymix, MenuAndTitleBoxesAreNarrowerWithOneColumnShadow) {
  // No keys are queued, so the run stops at the menu.
  Session s;
  runPolymix(s);
  EXPECT_EQ(s.text(3, 23, 35), "╔════════════ М Е Н Ю ════════════╗");
  EXPECT_EQ(s.text(4, 24, 32), "  ПОКAЗAТЕЛИ   Л.A.VODIVIZIZОГО:");
  EXPECT_EQ(s.colourAt(4, 24), (Colour{1, 3}));
  EXPECT_EQ(s.colourAt(5, 24), (Colour{11, 0}));
  // The menu box is 35 wide from column 23 and ends at column 57, so its shadow is column 58 alone
  // and column 59 is background again.
  EXPECT_EQ(s.colourAt(5, 58), (Colour{1, 0}));  // the shadow
  EXPECT_EQ(s.colourAt(5, 59), (Colour{1, 7}));
  EXPECT_EQ(s.text(9, 24, 35), "     Выход в главное меню - [Esc]  ");
  EXPECT_EQ(s.colourAt(9, 24), (Colour{7, 0}));

  // A second session, because the title replaces the menu on the screen.
  Session t;
  t.keys({ch('2')});
  runPolymix(t);
  EXPECT_EQ(t.text(3, 23, 34), "╔═══════ П Р О Г Р A M M A ══════╗");
  // The title box is 34 wide and ends at column 56, one column short of the menu box, so column 57
  // of the old frame has to be cleared.
  EXPECT_EQ(t.text(3, 57, 3), "   ");  // the menu box's edge erased
  EXPECT_EQ(t.colourAt(3, 57), (Colour{0, 7}));
  // The shadow moves one column to the left with the narrower box, from 58 to 57.
  EXPECT_EQ(t.colourAt(5, 57), (Colour{1, 0}));
  EXPECT_EQ(t.text(9, 24, 34), " Возвpат в пpедыдущее меню - [Esc]");
  EXPECT_EQ(t.text(7, 24, 31), " (кpаткий pасчет по двум фенам)");
  EXPECT_EQ(t.text(1, 7, 13), "♦Version 3.0♦");
  EXPECT_EQ(t.colourAt(13, 35), (Colour{16, 7}));
}

// The table question takes only lower-case letters; the printed table has
// polymix's head and one P column.
TEST(Polymix, PrintedFrequencyTable) {
  Session s;
  writeThreeSamples(s);
  // The keys are typed one by one here, because enterData() would answer "n" to the table
  // question.
  s.keys({ch('2'), Enter}).line("3").line("2").line("k.txt").line("n.txt");
  // "Y" and "N" are ignored: the table is printed on "y".
  s.keys({ch('Y'), ch('N'), ch('y'), Space});
  runPolymix(s);
  // The percentages are 100 · A / B: 8/40 and 0/40 for sample 1, 5/10 and 10/50 for sample 2,
  // 20/40 and 40/40 for sample 3.
  const std::vector<std::string> expected = {
      "                    ПAKET  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М ",
      "                Использованы файлы: k.txt и n.txt",
      "03-14-1995-------------------------------------------------------09:26:53",
      "                    ЧAСТОТЫ ВСТРЕЧAЕМОСТИ ФЕНОВ (%)",
      "",
      "             ----------------------------",
      "             Выбоpка  1 ",
      "             ПPИЗНAK          P(%)",
      "             1               20.00",
      "             2                0.00",
      "             ----------------------------",
      "             Выбоpка  2 ",
      "             ПPИЗНAK          P(%)",
      "             1               50.00",
      "             2               20.00",
      "             ----------------------------",
      "             Выбоpка  3 ",
      "             ПPИЗНAK          P(%)",
      "             1               50.00",
      "             2              100.00",
      "             ----------------------------",
  };
  EXPECT_EQ(s.printedLines(), expected);
  // The program has gone on to the mu/h question, so the space after "y" was used up on the way.
  EXPECT_EQ(s.text(4, 16, 50), kMuQuestion);
}

// A mu/h file report and a similarity file report of one pass to the same
// name: one file with two heads.
TEST(Polymix, FileReportsOfOnePassShareTheFile) {
  Session s;
  writeThreeSamples(s);
  enterData(s, 3, "2");
  // "y" takes the mu/h report, F4 asks about a file, and "y" there leads to the name.
  s.keys({ch('y'), F4, ch('y')}).line("report.txt");
  // This first "y" answers the similarity question that follows the mu/h report. Enter at the file
  // question counts as yes, like "y" above.
  s.keys({ch('y'), F4, Enter}).line("report.txt");
  const Outcome o = runPolymix(s);
  // The run has used all its keys and waits at the menu, so neither report left a question open.
  EXPECT_EQ(o.kind, Outcome::WaitingForKey);
  EXPECT_EQ(s.text(5, 24, 33), kMenuItem1);
  expectLinesEqual(reportLines(s.dir() / "report.txt"),
                   goldenLines("indices/tests/golden/polymix_file_report.txt"));
}

// To another name: two files, each with its own head; the first is created
// anew even where a file of that name exists.
TEST(Polymix, FileReportsToTwoNames) {
  Session s;
  writeThreeSamples(s);
  // Old contents that must be gone afterwards: if they stayed, the line count and the comparison
  // below would fail.
  writeFileBytes(s.dir() / "mu.txt", "old\r\n");
  enterData(s, 3, "2");
  s.keys({ch('y'), F4, ch('y')}).line("mu.txt");
  s.keys({ch('y'), F4, ch('y')}).line("r.txt");
  runPolymix(s);
  // The expected text is the same as for one shared file. It is cut where the mu/h report ends, so
  // both files together must give exactly those lines.
  const std::vector<std::string> golden = goldenLines("indices/tests/golden/polymix_file_report.txt");
  const auto mu = reportLines(s.dir() / "mu.txt");
  const auto r = reportLines(s.dir() / "r.txt");
  // ASSERT, because the iterators below are moved by mu.size() and would pass the end of `golden`
  // if that file were too long.
  ASSERT_EQ(mu.size() + r.size(), golden.size());
  expectLinesEqual(mu,
                   std::vector<std::string>(golden.begin(), golden.begin() + static_cast<long>(mu.size())));
  expectLinesEqual(r, std::vector<std::string>(golden.begin() + static_cast<long>(mu.size()), golden.end()));
}

TEST(Polymix, PrinterReports) {
  Session s;
  writeThreeSamples(s);
  // Only two of the three samples in the files are asked for, and the rest of the data is left
  // unread.
  enterData(s, 2, "2");
  // Each F6 prints a report. The space after the first leads on to the similarity question, and
  // the two after the second lead through the end box back to the menu.
  s.keys({ch('y'), F6, Space, ch('y'), F6, Space, Space});
  runPolymix(s);
  const std::vector<std::string> expected = {
      "",
      "03-14-1995      ПAКЕТ  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М       09:26:53",
      "                 Использованы файлы: k.txt и n.txt",
      "",
      "                ФЕНЕТИЧЕСКИЕ ПAРAМЕТРЫ ВЫБОРОК",
      "                     ПО Л.A.VODIVIZIZОМУ",
      "       ------------------------------------------------------",
      "       Выбоpка  1 ",
      "       ПРИЗНAK       Mu         Sm          h           Sh ",
      "         1         1.800       0.095       0.100       0.047  ",
      "         2         1.000       0.000       0.000       0.000  ",
      "",
      "        CPEДНЯЯ Mu =  1.4 ",
      "        CPEДНЯЯ Sm =  4.743417E-02 ",
      "        CPEДНЯЯ h  =  6.666669E-02 ",
      "        CPEДНЯЯ Sh =  3.162278E-02 ",
      "       ------------------------------------------------------",
      "       Выбоpка  2 ",
      "       ПРИЗНAK       Mu         Sm          h           Sh ",
      "         1         2.000       0.000       0.000       0.000  ",
      "         2         1.800       0.085       0.100       0.042  ",
      "",
      "        CPEДНЯЯ Mu =  1.9 ",
      "        CPEДНЯЯ Sm =  4.242641E-02 ",
      "        CPEДНЯЯ h  =  5.000001E-02 ",
      "        CPEДНЯЯ Sh =  2.121321E-02 ",
      "       ------------------------------------------------------",
      "03-14-1995      ПAКЕТ  ПРИКЛAДНЫХ  ПРОГРAММ  Л У М       09:26:53",
      "                 Использованы файлы: k.txt и n.txt",
      "",
      "          ПОКAЗAТЕЛЬ СХОДСТВA И КРИТЕРИЙ ИДЕНТИЧНОСТИ",
      "                    ПО Л.A.VODIVIZIZОМУ  ",
      "         ─────────────────────────────────────────────────",
      "         Выбоpка  1  - Выбоpка  2 ",
      "         ПРИЗНAК        r           Sr          Кpитеpий-I",
      "           1           0.94868      0.05590      3.28427  ",
      "           2           0.89443      0.03162      9.87961  ",
      "",
      "          CРЕДНИЙ ПОКAЗАТЕЛЬ СХОДСТВA       r  =  .9215553 ",
      "          СРЕДНЕЕ КВAДРAТИЧНОЕ ОТКЛ. r     Sr  =  3.211308E-02 ",
      "          СУММAРНЫЙ КРИТЕРИЙ ИДЕНТИЧНОСТИ   I  =  13.16388 ",
      "          Число степеней свободы для I    d.f. =  1 ",
      "         ─────────────────────────────────────────────────",
  };
  expectLinesEqual(s.printedLines(), expected);
  // The end box's key, then its tones and the menu.
  EXPECT_EQ(s.text(5, 24, 33), kMenuItem1);
  // ASSERT, because the lines below index the two tones, which would be out of range if fewer had
  // sounded.
  ASSERT_EQ(s.speaker().tones.size(), 2u);
  EXPECT_EQ(s.speaker().tones[0].hz, 4000);
  EXPECT_EQ(s.speaker().tones[0].ticks, 5);
  EXPECT_EQ(s.speaker().tones[1].hz, 100);
  EXPECT_EQ(s.speaker().tones[1].ticks, 2);
}

// A sample of 20 traits on the screen: 17 rows, the pause, "П p о д о л ж е
// н и е" and the last three rows with the averages.
TEST(Polymix, ScreenReportPausesAfterSeventeenRows) {
  Session s;
  writeTwoSamples(s, 20);
  // Twenty traits are three more than the first page holds, so the report needs exactly one pause.
  enterData(s, 2, "20");
  s.keys({ch('y'), F5});
  runPolymix(s);
  EXPECT_EQ(s.trimmed(2), "               ФЕНЕТИЧЕСКИЕ ПAРAМЕТРЫ ВЫБОРОК");
  EXPECT_EQ(s.trimmed(5), "            ВЫБОРКA  1");
  EXPECT_EQ(s.trimmed(6), "     ПРИЗНAК      Mu           Sm          h            Sh");
  EXPECT_EQ(s.trimmed(7), "        1         1.800       0.095       0.100       0.047");
  // The rows start at screen row 7, so the 17th is on row 23, directly above the pause line on row
  // 24.
  EXPECT_EQ(s.text(23, 8, 3), " 17");
  EXPECT_EQ(s.trimmed(24), "                     < M O R E >");

  // The same report with one more key, to see the page after the pause. The first session can only
  // show where its keys ended.
  Session t;
  writeTwoSamples(t, 20);
  enterData(t, 2, "20");
  t.keys({ch('y'), F5, Space});
  runPolymix(t);
  Session& s2 = t;
  EXPECT_EQ(s2.trimmed(1), "                       П p о д о л ж е н и е");
  // Below the heading on row 1 the rows go on at row 2 with trait 18, so trait 20 is on row 4 and
  // the averages start at row 6.
  EXPECT_EQ(s2.text(2, 8, 3), " 18");
  EXPECT_EQ(s2.text(4, 8, 3), " 20");
  EXPECT_EQ(s2.trimmed(6), "               CРЕДНЕЕ Mu =  1.8");
  EXPECT_EQ(s2.trimmed(10), "            -----------------------------------------");
  EXPECT_EQ(s2.trimmed(11), "               Нажмите любую клавишу");
}

// F5 pressed again at the "< M O R E >" pause starts the report afresh: its
// sums start at zero, so the averages are those of an uninterrupted report.
TEST(Polymix, ReportRestartedAtThePauseGivesTheSameAverages) {
  // Both reports are tested, because each keeps its own sums.
  for (bool similarity : {false, true}) {
    SCOPED_TRACE(similarity);
    // The report's bar, then `keys`.
    const auto report = [similarity](Session& s, const std::vector<Key>& keys) {
      writeTwoSamples(s, 20);
      enterData(s, 2, "20");
      // "y" at the first question leads to the mu/h bar; "n" there and "y" at the next lead to the
      // similarity bar.
      s.keys(similarity ? std::vector<Key>{ch('n'), ch('y')} : std::vector<Key>{ch('y')});
      s.keys(keys);
      runPolymix(s);
    };
    Session s;
    // The second F5 is pressed at the pause, after 17 of the 20 traits have been added. The space
    // then passes the pause of the new report.
    report(s, {F5, F5, Space});
    const std::string restarted = s.snapshot();

    Session t;
    report(t, {F5, Space});
    // Whole screens are compared, so a leftover row or a changed heading would show up as well as
    // a wrong average.
    EXPECT_EQ(restarted, t.snapshot());
    // Makes sure the averages are on the screen at all, since two equal screens without them would
    // pass the check above. Every trait has p = 0.2 and 0.5, so r = √0.1 + √0.4 = 0.9486833, and
    // mu in the first sample is 1.8.
    EXPECT_NE(restarted.find(similarity ? "r =  .9486833" : "CРЕДНЕЕ Mu =  1.8"), std::string::npos);
  }
}

// M as a real: 2.6 reads three traits and divides the sums by 2.6.
TEST(Polymix, FractionalTraitCount) {
  Session s;
  writeData(s, {8, 0, 20}, {40, 40, 40});
  enterData(s, 1, "2.6");
  s.keys({ch('y'), F5});
  runPolymix(s);
  // The third trait has a row of its own, although the typed count is below 3.
  EXPECT_EQ(s.text(9, 8, 3), " 3 ");
  EXPECT_EQ(s.trimmed(11), "               CРЕДНЕЕ Mu =  1.846154");  // (1.8 + 1 + 2) / 2.6
}

TEST(Polymix, FailuresOfTheData) {
  struct Case {
    std::vector<double> a, b;
    ErrorKind kind;
  } cases[] = {
      {{1}, {0}, ErrorKind::DivisionByZero},
      {{5}, {4}, ErrorKind::IllegalFunctionCall},  // p above 1
      {{1}, {}, ErrorKind::InputPastEnd},
  };
  for (const Case& c : cases) {
    Session s;
    writeData(s, c.a, c.b);
    enterData(s, 1, "1");
    // The keys for the screen report are queued in every case. If the run fails earlier, as it can
    // with the empty size file, they are simply left over.
    s.keys({ch('y'), F5});
    const Outcome o = runPolymix(s);
    // A failure of the data ends the run with its error kind, which is compared with the one in
    // the table.
    EXPECT_EQ(o.kind, Outcome::Failed);
    EXPECT_EQ(o.error, c.kind);
  }
}

// A block of 10000 samples of 10000 traits needs 400 MB a table. With 1 GiB
// of address space left, A and B (800 MB) are held and read: the short
// files end the reading. With 0.6 GiB the dialog refuses them before the
// first table is made.
TEST(Polymix, TablesAreHeldOnceAndRefusedBeforeAnyIsMade) {
  for (const auto& [quarterGiBs, kind] :
       {std::pair{4ull, ErrorKind::InputPastEnd}, std::pair{2ull, ErrorKind::OutOfMemory}}) {
    SCOPED_TRACE(quarterGiBs);
    Session s;
    writeThreeSamples(s);
    enterData(s, 10000, "10000");
    Outcome o;
    withAddressSpaceLeft(quarterGiBs << 28, [&] { o = runPolymix(s); });
    EXPECT_EQ(o.kind, Outcome::Failed);
    EXPECT_EQ(o.error, kind) << o.detail;
  }
}

// A negative count is asked again with a message beside the field; the
// message goes when a count is taken.
TEST(Polymix, NegativeCountsAreAskedAgain) {
  Session s;
  writeThreeSamples(s);
  // The keys end after the refused number, so the run stops while the count is being asked again
  // and the message is still visible.
  s.keys({ch('2'), Enter}).line("-1");
  runPolymix(s);
  EXPECT_EQ(s.text(3, 34, 17), "Не может быть < 0");
  EXPECT_EQ(s.text(3, 29, 2), "  ");

  Session t;
  writeThreeSamples(t);
  // 3 is accepted as the number of samples, which clears the message on row 3. Then -2.5 is
  // refused as the number of traits, and the message appears on row 5.
  t.keys({ch('2'), Enter}).line("-1").line("3").line("-2.5");
  runPolymix(t);
  EXPECT_EQ(t.text(3, 34, 17), std::string(17, ' '));
  EXPECT_EQ(t.text(5, 36, 17), "Не может быть < 0");

  Session u;
  writeThreeSamples(u);
  // After both refusals the entry goes on as usual, and the report on three samples of two traits
  // starts with sample 1, so the refused numbers left nothing behind.
  u.keys({ch('2'), Enter}).line("-1").line("3").line("-2.5").line("2").line("k.txt").line("n.txt");
  u.keys({ch('n'), ch('y'), F5});
  runPolymix(u);
  EXPECT_EQ(u.trimmed(5), "            ВЫБОРКA  1");
}

// One message at a time at each count: a newer message or "Redo from
// start" takes the place of the one before, and nothing is left of it.
TEST(Polymix, CountMessagesShowOneAtATime) {
  const std::string negative = "Не может быть < 0";
  struct Case {
    std::vector<std::string> lines;
    int row;             // the field's row: 3 the samples, 5 the traits
    std::string beside;  // two columns after the field, 17 columns
    std::string under;   // under the field, where typing starts
  } cases[] = {
      // clang-format off
      {{"-3", "abc"}, 3, "", "Redo from start"},
      {{"abc", "-3"}, 3, negative, ""},
      {{"3", "-2.5", "x"}, 5, "", "Redo from start"},
      {{"3", "x", "99999"}, 5, "Не больше 32767  ", ""},
      {{"3", "99999", "-1"}, 5, negative, ""},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    Session s;
    writeThreeSamples(s);
    s.keys({ch('2'), Enter});
    for (const std::string& line : c.lines) s.line(line);
    runPolymix(s);
    const int fieldCol = c.row == 3 ? 28 : 30;
    EXPECT_EQ(s.text(c.row, fieldCol, 4), "    ");
    EXPECT_EQ(s.text(c.row, fieldCol + 6, 17), c.beside.empty() ? std::string(17, ' ') : c.beside);
    EXPECT_EQ(s.colourAt(c.row, fieldCol + 6), (Colour{0, 7}));
    EXPECT_EQ(s.text(c.row + 1, fieldCol + 1, 15), c.under.empty() ? std::string(15, ' ') : c.under);
    EXPECT_EQ(s.text(c.row, 80, 1), "║");
  }
}

}  // namespace
}  // namespace lum
