#include "calkit.h"

#include <cmath>

#include "calc_reports.h"
#include "common/colours.h"
#include "common/fields.h"
#include "common/key_choices.h"
#include "common/print.h"
#include "common/report_file.h"
#include "common/screen_pieces.h"
#include "common/shell_routines.h"
#include "data_file.h"
#include "platform/cp866.h"
#include "platform/files.h"

namespace lum::calkit {

namespace {

const std::string kPlusMinus = cpChar(241);
const std::string kSquared = cpChar(253);
const std::string kRootSign = cpChar(251);

constexpr std::string_view kErrorText = "   E R R O R !!!!      ";

// A typed text is "end" or "e" once its blanks are dropped.
bool isEndText(std::string_view text) { return text == "end" || text == "e"; }

// A letter key in either case.
std::vector<Key> EitherCase(char lower) {
  return {CharKey(lower), CharKey(static_cast<char>(lower - 'a' + 'A'))};
}

// The lines of a box alone: no shadow, and the inside keeps what the
// screen holds.
void DrawLinesBox(Console& con, ShadowBox box) {
  box.shadowWidth = 0;
  box.bottomShadow = false;
  box.blankInside = false;
  DrawShadowBox(con, box);
}

// Rounds to the nearest whole number, halves to the even one.
long roundHalfEven(float v) { return std::lrint(static_cast<double>(v)); }

}  // namespace

// --- The calculator face.

void Calkit::StartCalculator() {
  UseColour(con_, Role::CalcDisplay);
  RedrawCalculator();
}

void Calkit::DrawDateAndTime() {
  Put(con_, 22, 42, Role::CalcDateLabel, " CЕГОДНЯ: "_cp);
  con_.write(22, 66, " СЕЙЧAС: "_cp);
  Put(con_, 23, 42, Role::CalcHeading, m_.clock().date());
  con_.write(23, 66, m_.clock().time());
}

void Calkit::DrawCalculatorFrame() {
  DrawLinesBox(con_, {.top = 3, .left = 7, .inner = 28, .height = 19, .box = Role::CalcFrame});
  DrawLinesBox(
      con_, {.top = 4, .left = 9, .inner = 24, .height = 3, .box = Role::CalcDisplay, .doubleLines = false});
}

void Calkit::DrawHelpBox() {
  DrawLinesBox(
      con_, {.top = 3, .left = 48, .inner = 23, .height = 7, .box = Role::CalcHelpBox, .doubleLines = false});
}

void Calkit::DrawCalculatorFace() {
  con_.cls();
  Put(con_, 16, 43, Role::CalcBrand, "NUMERIKA");
  Put(con_, 17, 43, Role::CalcNote, "VERSION 1.5 (1995)");
  Put(con_, 1, 11, Role::CalcHeading, " К A Л Ь К У Л Я T O Р "_cp);
  DrawDateAndTime();
  DrawCalculatorFrame();
  // The key legend: the key's letter in CalcHeading, the rest in KeyLabel.
  constexpr Role H = Role::CalcHeading, L = Role::KeyLabel;
  WriteHelpLines(con_, {
                           {10, 12, {{H, " + "}}},
                           {10, 18, {{H, " - "}}},
                           {10, 24, {{H, " * "}}},
                           {10, 30, {{H, " / "}}},
                           {12, 9, {{H, " E"}, {L, "xp "}}},
                           {12, 16, {{H, " R"}, {L, "oot "}}},
                           {12, 16, {{L, kRootSign}}},
                           {12, 24, {{H, " L"}, {L, "og "}}},
                           {12, 31, {{L, " L"}, {H, "n "}}},
                           {14, 9, {{H, " F"}, {L, "actorial"}}},
                           {14, 21, {{H, " D"}}},
                           {14, 23, {{L, "egree"}}},
                           {14, 30, {{H, " A"}}},
                           {14, 32, {{L, "rc "}}},
                           {16, 9, {{L, " s"}}},
                           {16, 11, {{H, "i"}}},
                           {16, 12, {{L, "n "}}},
                           {16, 16, {{L, " c"}}},
                           {16, 18, {{H, "o"}}},
                           {16, 19, {{L, "s "}}},
                           {16, 23, {{H, " t"}}},
                           {16, 25, {{L, "g  "}}},
                           {16, 30, {{L, " ct"}}},
                           {16, 33, {{H, "g "}}},
                           {18, 9, {{H, "TAB│-│"_cp}}},
                           {18, 17, {{H, " F1 "}}},
                           {18, 23, {{H, " F2 "}}},
                           {18, 29, {{H, "  P"}}},
                           {18, 32, {{L, "I  "}}},
                           {19, 17, {{Role::CalcDim, " ЗAП "_cp}}},
                           {19, 23, {{Role::CalcDim, " ИП "_cp}}},
                           {21, 9, {{H, "C"}, {L, "lear "}}},
                           {21, 19, {{H, " S"}}},
                           {21, 21, {{L, "TAT "}}},
                           {21, 29, {{L, " e"}}},
                           {21, 31, {{Role::CalcExitLetter, "X"}}},
                           {21, 32, {{L, "it "}}},
                       });
  Put(con_, 1, 54, Role::CalcHeading, " П О М О Щ Ь "_cp);
  DrawHelpBox();
  WriteHelpLines(con_, {
                           {4, 49, {{Role::CalcDisplay, "Введите:1)число;<ENTER>"_cp}}},
                           {5, 49, {{Role::CalcDisplay, "2) нажмите знак нужной"_cp}}},
                           {6, 49, {{Role::CalcDisplay, "   опеpации;"_cp}}},
                           {7, 49, {{Role::CalcDisplay, "3) читайте подсказку:"_cp}}},
                           {8, 49, {{Role::CalcNote, "Пpимеp ввода:12.3 и <─┘"_cp}}},
                           {9, 49, {{Role::CalcDim, "Выход в DOS: <─┘ и [x]"_cp}}},
                           {10, 49, {{Role::CalcDim, "В СТAТИСТИКУ: <─┘ и [s]"_cp}}},
                           {12, 49, {{Role::CalcDim, "Экстpенн.вых.CTRL+BREAK"_cp}}},
                       });
  UseColour(con_, Role::CalcDisplay);
}

void Calkit::RedrawCalculator() {
  DrawCalculatorFace();
  con_.goTo([this] { DrawCalculatorKeys(); });
}

void Calkit::BindMemoryKeys() {
  con_.armResuming(Slot::F1, [this] { StoreMemory(); });
  con_.armResuming(Slot::F2, [this] { RecallMemory(); });
}

void Calkit::DrawCalculatorKeys() {
  UseColour(con_, Role::CalcDisplay);
  con_.locate(6, 10);
  const std::string line = trimBlanks(con_.editLine());
  BindMemoryKeys();
  if (line.size() > 12) ShowCalcError();
  calc_.current = leadingValue(line);
  DispatchCalculatorKey();
}

void Calkit::StoreMemory() {
  calc_.memory = calc_.current;
  Put(con_, 19, 17, calc_.memory == 0 ? Role::CalcHidden : Role::CalcMemoryMark, cpChar(2));
  UseColour(con_, Role::CalcDisplay);
}

void Calkit::RecallMemory() {
  calc_.current = calc_.memory;
  // Over the whole display, so that nothing of a longer number stays.
  Put(con_, 6, 10, Role::CalcDisplay, blanks(23));
  con_.write(6, 10, num(calc_.current));
}

void Calkit::DispatchCalculatorKey() {
  Put(con_, 8, 49, Role::CalcPrompt, " Введите символ/букву  "_cp);
  UseColour(con_, Role::CalcDisplay);
  BindMemoryKeys();
  const auto unary = [this](UnaryOp op) -> Target { return [this, op] { RunUnary(op); }; };
  const auto binary = [this](BinaryOp op) -> Target { return [this, op] { EnterSecondOperand(op); }; };
  ReadKeyChoices(con_, {
                           {{CharKey('+')}, binary(BinaryOp::Add)},
                           {{CharKey('-')}, binary(BinaryOp::Subtract)},
                           {{CharKey('*')}, binary(BinaryOp::Multiply)},
                           {{CharKey('/')}, binary(BinaryOp::Divide)},
                           {EitherCase('e'), unary(UnaryOp::Exponent)},
                           {EitherCase('r'), unary(UnaryOp::SquareRoot)},
                           {EitherCase('l'), unary(UnaryOp::DecimalLog)},
                           {EitherCase('n'), unary(UnaryOp::NaturalLog)},
                           {EitherCase('d'), [this] { RaiseToPower(); }},
                           {EitherCase('f'), unary(UnaryOp::Factorial)},
                           {EitherCase('i'), unary(UnaryOp::Sine)},
                           {EitherCase('o'), unary(UnaryOp::Cosine)},
                           {EitherCase('t'), unary(UnaryOp::Tangent)},
                           {EitherCase('g'), unary(UnaryOp::Cotangent)},
                           {{CharKey('\t')}, unary(UnaryOp::ChangeSign)},
                           {EitherCase('p'), unary(UnaryOp::Pi)},
                           {EitherCase('a'), [this] { DispatchInverseKey(); }},
                           {EitherCase('s'), [this] { ShowStatisticsStart(); }},
                           {{CharKey('c'), CharKey('C'), kEscKey}, [this] { RedrawCalculator(); }},
                           {EitherCase('x'), [this] { LeaveCalculator(); }},
                       });
}

void Calkit::DispatchInverseKey() {
  const auto unary = [this](UnaryOp op) -> Target { return [this, op] { RunUnary(op); }; };
  ReadKeyChoices(con_, {
                           {EitherCase('i'), unary(UnaryOp::Arcsine)},
                           {EitherCase('o'), unary(UnaryOp::Arccosine)},
                           {EitherCase('t'), unary(UnaryOp::Arctangent)},
                           {EitherCase('g'), unary(UnaryOp::Arccotangent)},
                       });
}

void Calkit::RunUnary(UnaryOp op) {
  const auto result = applyUnary(op, calc_.current);
  if (!result) ShowCalcError();
  ShowCalcResult(*result);
}

void Calkit::ShowOperandHint() {
  Put(con_, 8, 49, Role::CalcNote, "Введите число, <ENTER> "_cp);
  UseColour(con_, Role::Dos);
}

void Calkit::EnterSecondOperand(BinaryOp op) {
  ShowOperandHint();
  const char* prompt = op == BinaryOp::Add        ? "+  "
                       : op == BinaryOp::Subtract ? "-  "
                       : op == BinaryOp::Multiply ? "*  "
                                                  : ":  ";
  con_.write(6, 20, prompt);
  const std::string line = trimBlanks(con_.editLine());
  calc_.operand = leadingValue(line);
  if (static_cast<int>(line.size()) > operandLineLimit(op)) ShowCalcError();
  const auto result = applyBinary(op, calc_.current, calc_.operand);
  if (!result) ShowCalcError();
  calc_.result = *result;
  ShowCalcResult(calc_.result);
}

void Calkit::RaiseToPower() {
  con_.write(6, 20, "степень ="_cp);
  calc_.operand = inputReal(con_);
  const auto result = applyBinary(BinaryOp::Power, calc_.current, calc_.operand);
  if (!result) ShowCalcError();
  ShowCalcResult(*result);
}

void Calkit::ShowCalcResult(float result) {
  calc_.result = result;
  Put(con_, 9, 49, Role::CalcDim, "Сбpoc числа-> C        "_cp);
  // C or Esc starts anew, = or Enter takes the result on.
  if (ReadAnswer(con_, {{CharKey('c'), kEscKey}, {CharKey('='), kEnterKey}}) == 0) RedrawCalculator();
  UseColour(con_, Role::CalcDisplay);
  calc_.current = calc_.result;
  con_.write(6, 10, blanks(23));
  con_.write(6, 10, num(calc_.current));
  con_.write(7, 10, blanks(18));
  con_.goTo([this] { DispatchCalculatorKey(); });
}

void Calkit::SoundErrorDisplay() {
  UseColour(con_, Role::CalcError);
  con_.locate(8, 49);
  PlayJingle(m_);
  con_.write(8, 49, kErrorText);
  con_.waitAnyKey();
}

void Calkit::ShowCalcError() {
  SoundErrorDisplay();
  UseColour(con_, Role::CalcDisplay);
  RedrawCalculator();
}

void Calkit::LeaveCalculator() {
  UseColour(con_, Role::Dos);
  ReturnToMainMenu(m_);
}

// --- The statistics start screen.

void Calkit::ShowStatisticsStart() {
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
  data_.startEntry();
  EnterOneVariableData();
  ComputeOneVariableStatistics();
}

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

void Calkit::ShowEntryProgress() {
  con_.write(8, 49, blanks(23));
  con_.write(8, 49, cat({" Sum X=", num(data_.s1), "n=", whole(data_.count)}));
  con_.write(6, 10, blanks(23));
}

void Calkit::ReadOneVariableFile() {
  BlankRows(con_, 4, 10, 49, 21);
  readDataFile(data_, [this] { ShowEntryProgress(); });
}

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
  for (int i = 1; i <= kMaxValues; ++i) {
    UseColour(con_, Role::CalcDisplay);
    con_.locate(6, 10);
    const std::string line = trimBlanks(con_.editLine());
    RepaintEntryLeft(10);
    const float value = leadingValue(line);
    if (line.size() > 12) con_.beep();
    if (isEndText(line)) break;
    data_.add(value);
    UseColour(con_, Role::CalcDisplay);
    ShowEntryProgress();
  }
  Put(con_, 4, 49, Role::CalcNote, " Записать в файл? (N/Y)"_cp);
  Put(con_, 5, 49, Role::CalcDisplay, blanks(23));
  con_.write(6, 49, blanks(23));
  if (AskYesNo(con_, EitherCaseAnswers(false))) writeDataFile(data_);
}

void Calkit::ComputeOneVariableStatistics() {
  results_ = computeOneVariableResults(data_);
  ShowOneVariableScreen();
}

// --- The one-variable result screen.

void Calkit::ShowOneVariableScreen() {
  ClearLegendArea();
  constexpr Role H = Role::CalcHeading, L = Role::KeyLabel;
  WriteHelpLines(con_, {
                           {10, 10, {{H, " M "}, {L, kPlusMinus}, {L, " m "}}},
                           {10, 20, {{H, "  L"}, {L, "im "}}},
                           {10, 29, {{L, " ST"}, {H, "D "}}},
                           {12, 10, {{L, "  VA"}, {H, "R  "}}},
                           {12, 20, {{L, " C"}, {H, "v"}, {L, "%  "}}},
                           {12, 29, {{H, " E"}, {L, "rr "}}},
                           {14, 10, {{L, " S"}, {H, "u"}, {L, "m X"}, {L, kSquared}}},
                           {14, 20, {{H, "  A"}, {L, "s  "}}},
                           {14, 29, {{L, "  E"}, {H, "x "}}},
                           {19, 10, {{Role::CalcGo, "  G"}, {L, "O  "}}},
                           {21, 10, {{H, " N"}, {L, "EW  "}}},
                           {21, 29, {{Role::Highlight, "C"}, {L, "lear "}}},
                       });
  DrawOneVariableHelp();
  DispatchOneVariableKey();
}

void Calkit::DrawOneVariableHelp() {
  // In the calculator's colour: the legend above leaves its blue current.
  UseColour(con_, Role::CalcDisplay);
  BlankRows(con_, 4, 10, 49, 21);
  WriteHelpLines(con_, {
                           {4, 49, {{Role::CalcMenu, "Полный вывод инфоpм.[g]"_cp}}},
                           {5, 49, {{Role::CalcMenu, "Пpовеpить/испpавить [?]"_cp}}},
                           {6, 49, {{Role::CalcMenu, "Пеpеименовать файл  [!]"_cp}}},
                           {7, 49, {{Role::CalcNote, "Нажмите нужную букву  "_cp}}},
                           {9, 49, {{Role::CalcDisplay, blanks(22)}}},
                           {10, 49, {{Role::CalcDisplay, blanks(23)}}},
                           {6, 10, {{Role::CalcDisplay, blanks(23)}}},
                       });
}

void Calkit::ClearDisplay() {
  UseColour(con_, Role::CalcDisplay);
  con_.write(6, 10, blanks(22));
  con_.write(7, 10, blanks(22));
}

void Calkit::ShowSelectedValue(float value) {
  Put(con_, 7, 49, Role::CalcHint, " Нажмите дpугую букву "_cp);
  UseColour(con_, Role::CalcDisplay);
  con_.write(6, 10, blanks(24));
  con_.locate(6, 10);
  printPicture(con_, "#######.#####", value);
  con_.write(7, 10, blanks(24));
}

void Calkit::ShowMeanWithError() {
  ClearDisplay();
  con_.locate(6, 10);
  printPicture(con_, "######.###", results_.M);
  con_.print("  " + kPlusMinus);
  printPicture(con_, "######.###", results_.m);
  Put(con_, 7, 49, Role::CalcHint, " Нажмите дpугую букву "_cp);
}

void Calkit::ShowLimits() {
  ClearDisplay();
  con_.write(6, 10, blanks(24));
  con_.write(7, 10, blanks(24));
  con_.locate(6, 10);
  printPicture(con_, "######.###", results_.MIN);
  con_.print("  - ");
  printPicture(con_, "######.###", results_.MAX);
  Put(con_, 7, 49, Role::CalcHint, " Нажмите дpугую букву "_cp);
}

void Calkit::DispatchOneVariableKey() {
  // A shown value keeps the keys read for the next letter.
  const auto show = [this](std::function<void()> display) -> Target {
    return [this, display] {
      display();
      DispatchOneVariableKey();
    };
  };
  const auto value = [this, &show](float v) {
    return show([this, v] {
      ClearDisplay();
      ShowSelectedValue(v);
    });
  };
  const OneVariableResults& r = results_;
  ReadKeyChoices(con_, {
                           {{CharKey('m')}, show([this] { ShowMeanWithError(); })},
                           {{CharKey('l')}, show([this] { ShowLimits(); })},
                           {{CharKey('r')}, value(r.VAR)},
                           {{CharKey('d')}, value(r.STD)},
                           {{CharKey('v')}, value(r.Cv)},
                           {{CharKey('e')}, value(r.m)},
                           {{CharKey('x')}, value(r.Ex)},
                           {{CharKey('a')}, value(r.As)},
                           {{CharKey('u')}, value(r.S2)},
                           {{CharKey('g')}, [this] { OutputOneVariableResults(); }},
                           {{CharKey('?')}, [this] { ListDataForCorrection(1); }},
                           {{CharKey('!')}, [this] { RenameDataFile(); }},
                           {{CharKey('n'), kEscKey}, [this] { ShowStatisticsStart(); }},
                           {{CharKey('c')}, [this] { RedrawCalculator(); }},
                       });
}

void Calkit::OutputOneVariableResults() {
  ClearDisplay();
  WriteHelpLines(con_, {
                           {4, 49, {{Role::CalcMenu, "Полный вывод данных :  "_cp}}},
                           {5, 49, {{Role::CalcMenu, "  на экpaн      <1>    "_cp}}},
                           {6, 49, {{Role::CalcMenu, "  на пpинтеp    <2>    "_cp}}},
                           {7, 49, {{Role::CalcMenu, "  в файл        <3>    "_cp}}},
                           {8, 49, {{Role::CalcMenu, " Oтказ от вывода <c>   "_cp}}},
                           {9, 49, {{Role::CalcMenu, blanks(23)}}},
                           {6, 10, {{Role::CalcMenu, blanks(24)}}},
                           {19, 10, {{Role::CalcHeading, "  G"}, {Role::KeyLabel, "O  "}}},
                       });
  UseColour(con_, Role::CalcDisplay);
  ReadKeyChoices(con_, {
                           {{CharKey('1')}, [this] { ShowOneVariableReport(); }},
                           {{CharKey('2')}, [this] { PrintOneVariableReport(); }},
                           {{CharKey('3')}, [this] { WriteOneVariableFile(); }},
                           {{CharKey('c'), kEscKey}, [this] { ShowStatisticsStart(); }},
                       });
}

void Calkit::ShowOneVariableReport() {
  UseColour(con_, Role::CalcFrame);
  con_.cls();
  con_.write(2, 20, numerikaDateLine(m_.clock().date(), m_.clock().time()));
  const auto lines = oneVariableLines(results_, Wording::Screen);
  for (std::size_t i = 0; i < lines.size(); ++i) con_.write(4 + 2 * static_cast<int>(i), 10, lines[i]);
  con_.write(20, 10, normalityLine(results_, Wording::Screen));
  const std::string anomaly = anomalyLine(results_, Wording::Screen);
  if (!anomaly.empty()) con_.write(findAnomaly(results_) == Anomaly::Minimum ? 22 : 23, 10, anomaly);
  UseColour(con_, Role::CalcDisplay);
  con_.waitAnyKey();
  ShowClassDistribution();
  ShowStatisticsStart();
}

void Calkit::ShowClassDistribution() {
  const ClassTable table = computeClassTable(data_, results_.MIN, results_.MAX);
  con_.cls();
  UseColour(con_, Role::CalcFrame);
  WriteClassTable(con_, table, Wording::Screen);
  con_.waitAnyKey();
  // The results are spent: a new entry is needed for another report.
  data_.count = 0;
  results_.MIN = results_.MAX = 0;
  UseColour(con_, Role::CalcDisplay);
}

bool Calkit::AskPrinterTitle(Role fieldRole, Role afterRole) {
  Put(con_, 7, 49, Role::CalcNote, " Озаглавить печатаемый "_cp);
  con_.write(8, 49, " матеpиал ? (Y/N)      "_cp);
  if (!AskYesNo(con_, ReportFileAnswers())) {
    title_.clear();
    return false;
  }
  Put(con_, 7, 49, Role::CalcNote, "Введите заголовок для"_cp);
  con_.write(8, 49, "печатаемого матеpиала"_cp);
  Put(con_, 14, 38, fieldRole, blanks(42));
  con_.locate(14, 38);
  title_ = inputText(con_);
  UseColour(con_, afterRole);
  return true;
}

void Calkit::PrintOneVariableReport() {
  RunPrinterReport({Role::CalcBlinkRed, "Пpинтеp готов? <Enter>"_cp, false, Role::CalcFrame,
                    Role::CalcBlinkWhite, " Подождите немного !   "_cp, [this](Printer& p) {
                      WriteOneVariablePrinterReport(p, results_, m_.clock().date(), m_.clock().time(),
                                                    title_);
                    }});
}

void Calkit::RunPrinterReport(const PrinterSteps& steps) {
  Put(con_, 7, 49, steps.readyRole, steps.ready);
  if (steps.blankRow8) con_.write(8, 49, blanks(23));
  con_.waitAnyKey();
  const bool titled = AskPrinterTitle(steps.titleField, steps.afterTitle);
  if (!titled) UseColour(con_, Role::CalcNote);
  con_.write(7, 49, steps.wait);
  con_.write(8, 49, blanks(23));
  PrintJob job(m_.printer());
  steps.write(job.printer());
  job.finish();
  Put(con_, 7, 49, Role::CalcNote, " Нажмите любую клавишу "_cp);
  con_.waitAnyKey();
  UseColour(con_, Role::CalcDisplay);
  ShowStatisticsStart();
}

void Calkit::AskCalcReportFile(ReportFile& file) {
  UseColour(con_, Role::CalcNameScreen);
  con_.cls();
  Put(con_, 11, 26, Role::Field, blanks(27));
  Put(con_, 11, 4, Role::Dialog, " Введите имя файла:  "_cp);
  // A name that cannot be created is asked again, with the reason.
  for (;;) {
    UseColour(con_, Role::Field);
    con_.locate(11, 26);
    const std::string name = inputText(con_);
    const auto refused = file.tryOpen(name);
    if (!refused) break;
    Put(con_, 12, 26, Role::Dialog, std::string(errorMessage(*refused)) + blanks(8));
    Put(con_, 11, 26, Role::Field, blanks(std::max<int>(27, static_cast<int>(name.size()))));
  }
  UseColour(con_, Role::Dialog);
  con_.cls();
}

void Calkit::WriteOneVariableFile() {
  ReportFile file;
  AskCalcReportFile(file);
  WriteOneVariableFileReport(file, data_, results_, m_.clock().date(), m_.clock().time());
  file.close();
  data_.count = 0;
  results_.MIN = results_.MAX = 0;
  UseColour(con_, Role::CalcDisplay);
  ShowStatisticsStart();
}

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
  pairs_.startEntry();
  EnterDataPairs();
  ComputeRegression();
}

void Calkit::EnterDataPairs() {
  int i = 1;
  while (i <= kMaxValues) {
    UseColour(con_, Role::CalcDisplay);
    con_.locate(6, 10);
    const auto texts = inputTexts(con_, 2);
    RepaintEntryLeft(14);
    if (isEndText(texts[0])) break;
    if (texts[0].size() > 12) con_.beep();
    if (texts[1].size() > 12) con_.beep();
    const float x = leadingValue(texts[0]), y = leadingValue(texts[1]);
    if (x == 0 || y == 0) {
      // Asked again on a clean line, so that nothing of the refused pair
      // stays beside what is typed next.
      Put(con_, 6, 10, Role::CalcDisplay, blanks(22));
      continue;
    }
    pairs_.add(x, y);
    UseColour(con_, Role::CalcDisplay);
    con_.write(8, 49, blanks(23));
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
  con_.newline();
  con_.newline();
  WriteLines(con_, anovaLines(regression_, Wording::Screen));
  con_.waitAnyKey();
  UseColour(con_, Role::CalcDisplay);
  ShowStatisticsStart();
}

void Calkit::PrintRegressionReport() {
  RunPrinterReport({Role::CalcBlinkBrown, " Пpинтеp готов? <Enter>"_cp, true, Role::CalcHeading,
                    Role::CalcBlinkRed, " Пожалуйста подождите !"_cp, [this](Printer& p) {
                      WriteRegressionPrinterReport(p, regression_, m_.clock().date(), m_.clock().time(),
                                                   title_);
                    }});
}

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
  ClearLegendArea();
  data_.startEntry();
  EnterIndexPairs();
  ComputeOneVariableStatistics();
}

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
    if (isEndText(texts[0])) break;
    const float x = leadingValue(texts[0]), y = leadingValue(texts[1]);
    if (x == 0 || y == 0) {
      ShowIndexError();
      continue;
    }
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

void Calkit::AskStudentMeans() {
  UseColour(con_, Role::CalcDisplay);
  con_.write(6, 10, blanks(22));
  con_.locate(6, 10);
  const auto v = inputReals(con_, 4);
  RepaintEntryLeft(14);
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

// --- Data check, correction and rename.

void Calkit::ListDataForCorrection(int page) {
  UseColour(con_, Role::TextBox);
  con_.cls();
  const int first = 100 * (page - 1);
  for (int r = 1; r <= 20; ++r) {
    const int cols[] = {1, 17, 34, 51, 68};
    for (int c = 0; c < 5; ++c) {
      const int slot = first + r + 20 * c;
      con_.write(r, cols[c], whole(slot) + "= " + num(data_.value(slot)));
    }
  }
  Put(con_, 22, 20, Role::CalcCheckQuestion, " Испpавить ?(N/Y)"_cp);
  UseColour(con_, Role::CalcDisplay);
  const bool correct =
      AskYesNo(con_, YesNoKeys{{CharKey('y'), CharKey('Y')}, {CharKey('n'), CharKey('N'), kEnterKey}, {}});
  if (correct) CorrectDataValue();
  if (page == 5) ConfirmDataEdited(true);
  if (data_.count > 100 * page) con_.goTo([this, page] { ListDataForCorrection(page + 1); });
  ConfirmDataEdited(false);
}

void Calkit::ConfirmDataEdited(bool tooLarge) {
  Put(con_, 23, 2, Role::CalcCheckMessage,
      tooLarge ? "Массив cлишком велик и не может быть отpедактиpован !"_cp
               : "Массив отpедактиpован ! Нажмите любую клавишу!"_cp);
  // Both messages leave the calculator's colour, so that the start screen
  // is cleared black after either.
  UseColour(con_, Role::CalcDisplay);
  con_.waitAnyKey();
  ShowStatisticsStart();
}

void Calkit::CorrectDataValue() {
  UseColour(con_, Role::Panel);
  con_.write(21, 2, BoxLine("╔"_cp, "═"_cp, 55, "╗"_cp));
  con_.write(22, 2, "║ Введите номеp,(запятая!) веpное значение              ║"_cp);
  con_.write(23, 2, BoxLine("╚"_cp, "═"_cp, 55, "╝"_cp));
  Put(con_, 22, 45, Role::Dialog, blanks(12));
  con_.locate(22, 45);
  // A slot past the end marker is asked again; one outside the table is
  // the subscript failure.
  const auto v = inputRealsWhere(con_, 2, [this](const std::vector<float>& kv) {
    const long k = roundHalfEven(kv[0]);
    return k < 1 || k > kMaxValues || k <= data_.count + 1;
  });
  const long k = roundHalfEven(v[0]);
  if (k < 1 || k > kMaxValues) fail(ErrorKind::SubscriptOutOfRange, "K = " + std::to_string(k));
  data_.slots[static_cast<std::size_t>(k)] = v[1];
  backupAndRewriteDataFile(data_);
  con_.goTo([this] { ListDataForCorrection(1); });
}

void Calkit::RenameDataFile() {
  UseColour(con_, Role::Panel);
  con_.write(21, 2, BoxLine("╔"_cp, "═"_cp, 55, "╗"_cp));
  con_.write(22, 2, "║ Введите исходное имя файла:                или [Enter]║"_cp);
  con_.write(23, 2, BoxLine("╚"_cp, "═"_cp, 55, "╝"_cp));
  Put(con_, 22, 63, Role::Dos, "По умолчанию  "_cp);
  con_.write(23, 63, "файл: file.dat"_cp);
  Put(con_, 22, 31, Role::Dialog, blanks(15));
  con_.locate(22, 31);
  std::string from = inputText(con_);
  UseColour(con_, Role::Panel);
  if (from.empty()) from = kDataFile;
  Put(con_, 22, 3, Role::Panel, " Введите новое имя файла:  "_cp);
  Put(con_, 22, 30, Role::Dialog, blanks(12));
  con_.locate(22, 31);
  const std::string to = inputText(con_);
  UseColour(con_, Role::Window);
  con_.cls();
  renameNoReplace(from, to);
  WriteDirectoryListing(con_);
  con_.newline();
  con_.println(std::string("        Файл "_cp) + from + std::string(" тепеpь называется "_cp) + to);
  con_.newline();
  con_.print("          Для пpодолжения нажмите любую клавишу"_cp);
  con_.waitAnyKey();
  con_.cls();
  UseColour(con_, Role::CalcDisplay);
  ShowStatisticsStart();
}

void RunCalkit(Machine& m) {
  auto program = std::make_shared<Calkit>(m);
  m.run([program] { program->StartCalculator(); });
}

}  // namespace lum::calkit
