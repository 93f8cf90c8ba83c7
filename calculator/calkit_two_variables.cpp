// calkit's two variables: the regression and correlation of pairs, the
// statistics of indices x/y and Student's t of two means.
#include "calc_reports.h"
#include "calkit.h"
#include "calkit_pieces.h"
#include "common/colours.h"
#include "common/fields.h"
#include "common/key_choices.h"
#include "common/print.h"
#include "common/report_file.h"
#include "common/screen_pieces.h"
#include "common/shell_routines.h"

namespace lum::calkit {

// --- Two variables.

void Calkit::RunRegression() {
  ClearLegendArea();
  WriteHelpLines(con_, {
                           {4, 49, {{Role::CalcDisplay, "Введите паpы чисел: x,y"_cp}}},
                           {5, 49, {{Role::CalcDisplay, "(чеpез запятую) <ENTER>"_cp}}},
                           {6, 49, {{Role::CalcDisplay, "Последним ввести: end,0"_cp}}},
                           {7, 49, {{Role::CalcDisplay, blanks(23)}}},
                           {8, 49, {{Role::CalcNote, "Пpимеp ввода:1.2,34 <─┘"_cp}}},
                           {9, 49, {{Role::CalcNote, blanks(23)}}},
                           {10, 49, {{Role::CalcDisplay, "Экстp.выход<Ctrl+Break>"_cp}}},
                       });
  // Pairs have a store of their own, so a regression leaves the one-variable data_ untouched.
  pairs_.startEntry();
  EnterDataPairs();
  ComputeRegression();
}

// Reads pairs until the end text or until kMaxValues are in. i is the number of the pair being
// asked for and moves on only after an accepted one, so a refused pair uses up no place.
void Calkit::EnterDataPairs() {
  int i = 1;
  while (i <= kMaxValues) {
    UseColour(con_, Role::CalcDisplay);
    con_.locate(6, 10);
    const auto texts = inputTexts(con_, 2);
    RepaintEntryLeft(14);
    // Must come before the zero test: the end is typed as end,0, and its second field would be
    // refused there.
    if (isEndText(texts[0])) break;
    // A field that is too long only beeps here and the pair is still considered; EnterIndexPairs
    // refuses it.
    if (texts[0].size() > 12) con_.beep();
    if (texts[1].size() > 12) con_.beep();
    const float x = leadingValue(texts[0]), y = leadingValue(texts[1]);
    // Neither number may be zero: 0,5 is asked again, with the sums and i unchanged.
    if (x == 0 || y == 0) {
      // Asked again on a clean line, so that nothing of the refused pair
      // stays beside what is typed next.
      Put(con_, 6, 10, Role::CalcDisplay, blanks(22));
      continue;
    }
    pairs_.add(x, y);
    UseColour(con_, Role::CalcDisplay);
    con_.write(8, 49, blanks(23));
    // i is raised only at the end of the round, so here it equals the number of accepted pairs:
    // the first one shows 1.
    con_.write(8, 49, cat({" Sum X=", num(pairs_.Sx), "n=", whole(i)}));
    // Blanked first as the sum of x: a shorter sum must not keep digits
    // of the one before.
    con_.write(9, 49, blanks(23));
    con_.write(9, 49, cat({" Sum Y=", num(pairs_.Sy)}));
    con_.write(6, 10, blanks(22));
    ++i;
  }
}

void Calkit::ComputeRegression() {
  regression_ = computeRegression(pairs_);
  OutputRegressionResults();
}

void Calkit::OutputRegressionResults() {
  WriteHelpLines(con_, {
                           {4, 49, {{Role::CalcMenu, "Полный вывод данных :  "_cp}}},
                           {5, 49, {{Role::CalcMenu, "  на экpaн   <1>       "_cp}}},
                           {6, 49, {{Role::CalcMenu, "  на пpинтеp <2>       "_cp}}},
                           {7, 49, {{Role::CalcMenu, "  в файл     <3>       "_cp}}},
                           {8, 49, {{Role::CalcMenu, " Oтказ от вывода <c>   "_cp}}},
                           {9, 49, {{Role::CalcMenu, " Нажмите нужный знак   "_cp}}},
                           {10, 49, {{Role::CalcMenu, blanks(23)}}},
                       });
  // 'c' leads to the calculator here, whereas the one-variable output menu goes to the statistics
  // start screen.
  ReadKeyChoices(con_, {
                           {{CharKey('1')}, [this] { ShowRegressionReport(); }},
                           {{CharKey('2')}, [this] { PrintRegressionReport(); }},
                           {{CharKey('3')}, [this] { WriteRegressionFile(); }},
                           {{CharKey('c')}, [this] { RedrawCalculator(); }},
                       });
}

void Calkit::ShowRegressionReport() {
  UseColour(con_, Role::CalcFrame);
  con_.cls();
  con_.write(2, 20, numerikaDateLine(m_.clock().date(), m_.clock().time()));
  const auto lines = regressionLines(regression_, Wording::Screen);
  for (std::size_t i = 0; i < lines.size(); ++i) con_.write(3 + static_cast<int>(i), 10, lines[i]);
  con_.waitAnyKey();
  con_.cls();
  // WriteLines is given no row, so these newlines are what keeps two rows free above the table.
  con_.newline();
  con_.newline();
  WriteLines(con_, anovaLines(regression_, Wording::Screen));
  con_.waitAnyKey();
  UseColour(con_, Role::CalcDisplay);
  ShowStatisticsStart();
}

void Calkit::PrintRegressionReport() {
  // The true blanks row 8 under the printer prompt, where the refusal line of the output menu
  // would otherwise stay.
  RunPrinterReport({Role::CalcRegressionPrinterPrompt, " Пpинтеp готов? <Enter>"_cp, true, Role::CalcHeading,
                    Role::CalcPrinterNotice, " Пожалуйста подождите !"_cp, [this](Printer& p) {
                      WriteRegressionPrinterReport(p, regression_, m_.clock().date(), m_.clock().time(),
                                                   title_);
                    }});
}

// regression_ is left as it is after the report, unlike the count and limits in
// WriteOneVariableFile.
void Calkit::WriteRegressionFile() {
  ReportFile file;
  AskCalcReportFile(file);
  WriteRegressionFileReport(file, regression_, m_.clock().date(), m_.clock().time());
  file.close();
  UseColour(con_, Role::CalcDisplay);
  ShowStatisticsStart();
}

// --- Indices.

void Calkit::RunIndexStatistics() {
  // Each pair is reduced to its quotient and stored in data_ as one value, so the one-variable
  // screen and reports serve the indices too. The data check then lists the quotients, and a
  // correction writes them to file.dat.
  ClearLegendArea();
  data_.startEntry();
  EnterIndexPairs();
  ComputeOneVariableStatistics();
}

// Nothing of the pair has been added when this is called, so the loop simply asks again. The
// message on row 8 stays until the next accepted pair overwrites it.
void Calkit::ShowIndexError() {
  SoundErrorDisplay();
  Put(con_, 8, 49, Role::CalcDisplay, "Повтоpите ввод данных!"_cp);
  con_.write(6, 10, blanks(22));
}

void Calkit::EnterIndexPairs() {
  WriteHelpLines(con_, {
                           {4, 49, {{Role::CalcDisplay, "Введите паpы чисел че-"_cp}}},
                           {5, 49, {{Role::CalcDisplay, "pез ',': X,Y   <ENTER>"_cp}}},
                           {6, 49, {{Role::CalcDisplay, "В конце набpaть end,0  "_cp}}},
                           {7, 49, {{Role::CalcDisplay, blanks(23)}}},
                           {8, 49, {{Role::CalcNote, "Напpимеp: 1.2,.3 и <─┘ "_cp}}},
                           {9, 49, {{Role::CalcDisplay, blanks(23)}}},
                           {10, 49, {{Role::CalcDisplay, blanks(23)}}},
                       });
  while (data_.count < kMaxValues) {
    UseColour(con_, Role::CalcDisplay);
    con_.locate(6, 10);
    const auto texts = inputTexts(con_, 2);
    RepaintEntryLeft(14);
    if (texts[0].size() > 12 || texts[1].size() > 12) {
      ShowIndexError();
      continue;
    }
    // Also ahead of the zero test because of end,0, which passes the length test above with fields
    // of 3 and 1 characters.
    if (isEndText(texts[0])) break;
    const float x = leadingValue(texts[0]), y = leadingValue(texts[1]);
    // Keeps a zero divisor out of the division below; a zero x is refused as well.
    if (x == 0 || y == 0) {
      ShowIndexError();
      continue;
    }
    // The quotient is formed in double precision and only then brought to single: 1.2 and .3 give
    // 4.
    data_.add(single(static_cast<double>(x) / y));
    UseColour(con_, Role::CalcDisplay);
    con_.write(8, 49, blanks(22));
    con_.write(9, 49, blanks(22));
    con_.write(8, 49, cat({"Index =", num(data_.value(data_.count))}));
    con_.write(9, 49, cat({"n=", whole(data_.count)}));
    con_.write(6, 10, blanks(22));
  }
}

// --- Student's t.

void Calkit::RunStudentTest() {
  UseColour(con_, Role::CalcDisplay);
  con_.write(6, 10, blanks(24));
  BlankRows(con_, 4, 9, 49, 22);
  ClearLegendArea();
  WriteHelpLines(con_, {
                           {4, 49, {{Role::CalcDisplay, " Для оценки t-кpитеpия "_cp}}},
                           {5, 49, {{Role::CalcDisplay, " введите чеpез запятую "_cp}}},
                           {6, 49, {{Role::CalcDisplay, " M1,m1,M2,m2    , где  "_cp}}},
                           {7, 49, {{Role::CalcDisplay, " M1,M2-cpeдние аpифм., "_cp}}},
                           {8, 49, {{Role::CalcDisplay, " m1,m2-ошибки сpeднего "_cp}}},
                           {9, 49, {{Role::CalcDisplay, " 1 и 2 выбоpoк;<Enter> "_cp}}},
                           {10, 49, {{Role::CalcNote, "Пpимеp:1.2,.3,4.5,.6<─┘"_cp}}},
                       });
  AskStudentMeans();
}

// One round of the test; Enter or space starts another. The help lines come from RunStudentTest
// and are not drawn again, so from the first result on the exit hint stands on row 10 in place of
// the example. t is shown but not stored.
void Calkit::AskStudentMeans() {
  UseColour(con_, Role::CalcDisplay);
  con_.write(6, 10, blanks(22));
  con_.locate(6, 10);
  const auto v = inputReals(con_, 4);
  RepaintEntryLeft(14);
  // The order is that of the typing, each mean followed by its error: for 1.2,.3,4.5,.6 the means
  // are 1.2 and 4.5, the errors .3 and .6.
  const float t = studentT(v[0], v[1], v[2], v[3]);
  con_.write(6, 10, blanks(24));
  con_.write(6, 10, "t_st = " + num(t));
  Put(con_, 10, 49, Role::CalcAgain, "Выход [Esc];Еще [Enter]"_cp);
  UseColour(con_, Role::CalcDisplay);
  ReadKeyChoices(con_, {
                           {{kEscKey}, [this] { UseColour(con_, Role::CalcDisplay), ShowStatisticsStart(); }},
                           {{kEnterKey, kSpaceKey}, [this] { AskStudentMeans(); }},
                       });
}

}  // namespace lum::calkit
