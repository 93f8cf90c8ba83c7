// calkit's statistics start screen, the choice of the two-variable mode and
// the entry of one variable, typed or read from file.dat.
#include "calc_reports.h"
#include "calkit.h"
#include "calkit_pieces.h"
#include "common/colours.h"
#include "common/fields.h"
#include "common/key_choices.h"
#include "common/screen_pieces.h"
#include "common/shell_routines.h"
#include "data_file.h"

namespace lum::calkit {

// --- The statistics start screen.

void Calkit::ShowStatisticsStart() {
  // cls uses the colour that is current, so the reports set CalcDisplay before they come here.
  con_.cls();
  Put(con_, 1, 11, Role::CalcHeading, "  С Т A T И C Т И К A  "_cp);
  DrawDateAndTime();
  DrawCalculatorFrame();
  DrawStatisticsChoice();
  ReadKeyChoices(con_, {
                           {{CharKey('1')}, [this] { RunOneVariableEntry(); }},
                           {{CharKey('2')}, [this] { ChooseTwoVariableMode(); }},
                           {{CharKey('c'), kEscKey}, [this] { RedrawCalculator(); }},
                       });
}

void Calkit::DrawStatisticsChoice() {
  const std::string legend1 = ": M" + kPlusMinus + "m , Lim, STD, VAR";
  WriteHelpLines(con_, {
                           {10, 9, {{Role::CalcNote, "Выбеpите число пеpеменных:"_cp}}},
                           {12, 9, {{Role::CalcHeading, " 1 "}}},
                           {12, 14, {{Role::CalcDim, legend1}}},
                           {13, 14, {{Role::CalcDim, " Cv%, Excess, As, ..."}}},
                           {16, 9, {{Role::CalcHeading, " 2 "}}},
                           {16, 14, {{Role::CalcDim, ":REGR, CORR, Index..."}}},
                           {1, 54, {{Role::Highlight, " П О М О Щ Ь "_cp}}},
                           {21, 29, {{Role::Highlight, "C"}, {Role::KeyLabel, "lear "}}},
                       });
  DrawHelpBox();
  WriteHelpLines(con_, {
                           {4, 49, {{Role::CalcDisplay, " Нажмите [1] или [2]"_cp}}},
                           {9, 49, {{Role::CalcDisplay, "Для выхода в калькуля-"_cp}}},
                           {10, 49, {{Role::CalcDisplay, "тоp нажмите [c] или Esc"_cp}}},
                       });
}

void Calkit::ChooseTwoVariableMode() {
  // Rows 9 to 17 hold the choices 1 and 2. The Clear label on row 21 lies below them and stays, as
  // 'c' still works in this menu.
  BlankRows(con_, 9, 17, 9, 26);
  con_.write(6, 10, blanks(23));
  constexpr Role H = Role::CalcHeading, L = Role::KeyLabel, D = Role::CalcDisplay;
  WriteHelpLines(con_, {
                           {10, 9, {{H, " R"}, {L, "EGR/CORR "}}},
                           {10, 21, {{H, " I"}, {L, "ndex "}}},
                           {10, 29, {{H, " t"}, {L, "_st "}}},
                           {4, 49, {{D, blanks(21)}}},
                           {4, 49, {{D, "Нажмите нужную букву   "_cp}}},
                           {5, 49, {{D, "<r>-pасчет коppеляции  "_cp}}},
                           {6, 49, {{D, "и pегpессии (ввод X,Y);"_cp}}},
                           {7, 49, {{D, "<i>-pасчет индексов x/y"_cp}}},
                           {8, 49, {{D, "и их общей cтатистики; "_cp}}},
                           {9, 49, {{D, "<t>- t-кpитеpий        "_cp}}},
                           {10, 49, {{D, blanks(23)}}},
                       });
  ReadKeyChoices(con_, {
                           {{CharKey('r'), CharKey('R')}, [this] { RunRegression(); }},
                           {{CharKey('i'), CharKey('I')}, [this] { RunIndexStatistics(); }},
                           {{CharKey('t')}, [this] { RunStudentTest(); }},
                           {{CharKey('c'), kEscKey}, [this] { RedrawCalculator(); }},
                       });
}

// --- One-variable entry.

void Calkit::RunOneVariableEntry() {
  // The entry is started before anything is typed or read, because both ways add to data_ one
  // value at a time. The index statistics fill the same data_, so one entry replaces the other's
  // set.
  data_.startEntry();
  EnterOneVariableData();
  ComputeOneVariableStatistics();
}

// Blanks rows 10 to 21, columns 9 to 35, in the current colour: the space under the display where
// the modes put their labels.
void Calkit::ClearLegendArea() { BlankRows(con_, 10, 21, 9, 27); }

void Calkit::EnterOneVariableData() {
  Put(con_, 4, 49, Role::CalcHelpBox, " Ввод из файла?(N/Y)"_cp);
  WriteHelpLines(con_, {
                           {5, 49, {{Role::CalcDisplay, "В начале pаботы, когда"_cp}}},
                           {6, 49, {{Role::CalcDisplay, "файл еще не создан, вы-"_cp}}},
                           {7, 49, {{Role::CalcDisplay, "биpайте [n]. Детальные"_cp}}},
                           {8, 49, {{Role::CalcDisplay, "испpавления файла лучше"_cp}}},
                           {9, 49, {{Role::CalcDisplay, "пpоизводить в любом из"_cp}}},
                           {10, 49, {{Role::CalcDisplay, "текстовых peдактоpов.  "_cp}}},
                       });
  if (AskYesNo(con_, EitherCaseAnswers(false)))
    ReadOneVariableFile();
  else
    TypeOneVariableData();
}

// Runs after a value has been added, so sum and count include it: after 2 and 3 they are 5 and 2.
// Blanking row 6 at the end clears the typed number for the next one.
void Calkit::ShowEntryProgress() {
  con_.write(8, 49, blanks(23));
  con_.write(8, 49, cat({" Sum X=", num(data_.s1), "n=", whole(data_.count)}));
  con_.write(6, 10, blanks(23));
}

void Calkit::ReadOneVariableFile() {
  BlankRows(con_, 4, 10, 49, 21);
  // The callback shows the progress after each value taken as data. For a file with 5, 7 and 0 it
  // runs twice: the 0, after which the file ends, goes to slot 3 as the end marker, and count
  // stays 2.
  readDataFile(data_, [this] { ShowEntryProgress(); });
}

// Redraws the left edge from row 7 to lastRow: columns 1 to 6 blank, the frame in column 7, and on
// rows 7 and 8 the lower corner of the display. The entry loops call it after each line read, and
// it leaves CalcDisplay current.
void Calkit::RepaintEntryLeft(int lastRow) {
  for (int r = 7; r <= lastRow; ++r) {
    Put(con_, r, 1, Role::CalcDisplay, blanks(6));
    Put(con_, r, 7, Role::CalcFrame, "║"_cp);
    Put(con_, r, 8, Role::CalcDisplay,
        r == 7   ? std::string(" │          "_cp)
        : r == 8 ? std::string(" └─────────"_cp)
                 : blanks(8));
  }
}

void Calkit::TypeOneVariableData() {
  ClearLegendArea();
  WriteHelpLines(con_, {
                           {4, 49, {{Role::CalcDisplay, "1)Введите pяд чисел  "_cp}}},
                           {5, 49, {{Role::CalcDisplay, "(после каждого<ENTER>) "_cp}}},
                           {6, 49, {{Role::CalcDisplay, "2)Последним ввести: end"_cp}}},
                           {7, 49, {{Role::CalcDisplay, blanks(23)}}},
                           {8, 49, {{Role::CalcNote, "Пpимеp ввода: .12 и <─┘"_cp}}},
                           {9, 49, {{Role::CalcDisplay, blanks(23)}}},
                           {10, 49, {{Role::CalcDisplay, "Экстp.выход<Ctrl+Break>"_cp}}},
                           {17, 8, {{Role::CalcDisplay, blanks(27)}}},
                       });
  // A full set of kMaxValues ends the entry without an end text; the question about saving follows
  // either way.
  for (int i = 1; i <= kMaxValues; ++i) {
    UseColour(con_, Role::CalcDisplay);
    con_.locate(6, 10);
    const std::string line = trimBlanks(con_.editLine());
    RepaintEntryLeft(10);
    const float value = leadingValue(line);
    // More than 12 characters only sound a beep; the value is still added.
    if (line.size() > 12) con_.beep();
    // Tested before add, so that the end text does not become a value. An empty line is not an end
    // text.
    if (isEndText(line)) break;
    data_.add(value);
    UseColour(con_, Role::CalcDisplay);
    ShowEntryProgress();
  }
  Put(con_, 4, 49, Role::CalcNote, " Записать в файл? (N/Y)"_cp);
  Put(con_, 5, 49, Role::CalcDisplay, blanks(23));
  con_.write(6, 49, blanks(23));
  // The file gets one line more than there are values: three values make four lines, the last
  // being the end marker that readDataFile sets apart.
  if (AskYesNo(con_, EitherCaseAnswers(false))) writeDataFile(data_);
}

// Shared end of the one-variable and the index entry. The results must be there before the screen
// opens, since its key table copies numbers out of results_.
void Calkit::ComputeOneVariableStatistics() {
  results_ = computeOneVariableResults(data_);
  ShowOneVariableScreen();
}

}  // namespace lum::calkit
