// calkit's calculator: the face, its key loop, the operations and the
// error display.
#include "calkit.h"

#include "calc_reports.h"
#include "calkit_pieces.h"
#include "common/colours.h"
#include "common/fields.h"
#include "common/key_choices.h"
#include "common/screen_pieces.h"
#include "common/shell_routines.h"
#include "platform/cp866.h"

namespace lum::calkit {

namespace {

const std::string kRootSign = cpChar(251);

// 23 characters, the inside width of the help box, so it covers the prompt that stood at (8,49)
// completely. The other messages written there have the same width for the same reason.
constexpr std::string_view kErrorText = "   E R R O R !!!!      ";

// A letter key in either case.
std::vector<Key> eitherCase(char lower) {
  // Works for a to z only, by the fixed distance between the cases: 'e' is 101, and 101 - 97 + 65
  // = 69 is 'E'. The sum is an int, hence the cast.
  return {CharKey(lower), CharKey(static_cast<char>(lower - 'a' + 'A'))};
}

// The lines of a box alone: no shadow, and the inside keeps what the
// screen holds.
void DrawLinesBox(Console& con, ShadowBox box) {
  // The box is a copy, so the caller's settings stay as they were.
  box.shadowWidth = 0;
  box.bottomShadow = false;
  box.blankInside = false;
  DrawShadowBox(con, box);
}

}  // namespace

// --- The calculator face.

void Calkit::StartCalculator() {
  // DrawCalculatorFace clears the screen before it chooses any colour, so the display colour is
  // set beforehand. ShowCalcError does the same.
  UseColour(con_, Role::CalcDisplay);
  RedrawCalculator();
}

// The clock is read once for each drawing of the face, so the time shown stands still until the
// next redraw. Put leaves its colour in force, and the plain write after it relies on that.
void Calkit::DrawDateAndTime() {
  Put(con_, 22, 42, Role::CalcDateLabel, " CЕГОДНЯ: "_cp);
  con_.write(22, 66, " СЕЙЧAС: "_cp);
  Put(con_, 23, 42, Role::CalcHeading, m_.clock().date());
  con_.write(23, 66, m_.clock().time());
}

// The inner box leaves rows 5 to 7 and columns 10 to 33 for the display. The typed number, the
// operand prompts and the results all go to row 6 inside it, so moving the box means moving those
// positions too.
void Calkit::DrawCalculatorFrame() {
  DrawLinesBox(con_, {.top = 3, .left = 7, .inner = 28, .height = 19, .box = Role::CalcFrame});
  DrawLinesBox(
      con_, {.top = 4, .left = 9, .inner = 24, .height = 3, .box = Role::CalcDisplay, .doubleLines = false});
}

// The inside is rows 4 to 10 and columns 49 to 71. Later prompts overwrite its rows 8 and 9, and a
// redraw brings the help text back.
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
  // The order matters where entries overlap: the root sign goes to column 16, onto the leading
  // blank of " Root ", and would be wiped out if it were written first. Some words are split into
  // several entries just to change colour at the key's letter.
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

// Ends the current calculation by passing the entry step to goTo, which does not come back. calc_
// is left alone, so the memory survives C, Esc and errors.
void Calkit::RedrawCalculator() {
  DrawCalculatorFace();
  con_.goTo([this] { DrawCalculatorKeys(); });
}

// Called after the first line is entered, so F1 has a number to store from the start.
void Calkit::BindMemoryKeys() {
  con_.armResuming(Slot::F1, [this] { StoreMemory(); });
  con_.armResuming(Slot::F2, [this] { RecallMemory(); });
}

// Takes the first number and goes on to the operation key.
void Calkit::DrawCalculatorKeys() {
  UseColour(con_, Role::CalcDisplay);
  con_.locate(6, 10);
  const std::string line = trimBlanks(con_.editLine());
  BindMemoryKeys();
  // The limit counts characters after trimming, with sign and point included: "123456789.12" has
  // 12 and passes, one more digit is an error. ShowCalcError does not return, so current keeps its
  // old value then.
  if (line.size() > 12) ShowCalcError();
  calc_.current = leadingValue(line);
  DispatchCalculatorKey();
}

// The mark is drawn even for zero, but in the hidden colour, so storing 0 makes an earlier mark
// disappear. The display colour is restored because the interrupted step goes on afterwards.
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

// Waits for the operation on calc_.current. It is entered after a typed number and again after
// each accepted result, so calculations can be chained without a redraw.
void Calkit::DispatchCalculatorKey() {
  Put(con_, 8, 49, Role::CalcPrompt, " Введите символ/букву  "_cp);
  UseColour(con_, Role::CalcDisplay);
  BindMemoryKeys();
  // The operation is captured by value, because the target runs after this helper has returned and
  // its parameter is gone.
  const auto unary = [this](UnaryOp op) -> Target { return [this, op] { RunUnary(op); }; };
  const auto binary = [this](BinaryOp op) -> Target { return [this, op] { EnterSecondOperand(op); }; };
  ReadKeyChoices(con_, {
                           {{CharKey('+')}, binary(BinaryOp::Add)},
                           {{CharKey('-')}, binary(BinaryOp::Subtract)},
                           {{CharKey('*')}, binary(BinaryOp::Multiply)},
                           {{CharKey('/')}, binary(BinaryOp::Divide)},
                           {eitherCase('e'), unary(UnaryOp::Exponent)},
                           {eitherCase('r'), unary(UnaryOp::SquareRoot)},
                           {eitherCase('l'), unary(UnaryOp::DecimalLog)},
                           {eitherCase('n'), unary(UnaryOp::NaturalLog)},
                           {eitherCase('d'), [this] { RaiseToPower(); }},
                           {eitherCase('f'), unary(UnaryOp::Factorial)},
                           {eitherCase('i'), unary(UnaryOp::Sine)},
                           {eitherCase('o'), unary(UnaryOp::Cosine)},
                           {eitherCase('t'), unary(UnaryOp::Tangent)},
                           {eitherCase('g'), unary(UnaryOp::Cotangent)},
                           {{CharKey('\t')}, unary(UnaryOp::ChangeSign)},
                           {eitherCase('p'), unary(UnaryOp::Pi)},
                           {eitherCase('a'), [this] { DispatchInverseKey(); }},
                           {eitherCase('s'), [this] { ShowStatisticsStart(); }},
                           {{CharKey('c'), CharKey('C'), kEscKey}, [this] { RedrawCalculator(); }},
                           {eitherCase('x'), [this] { LeaveCalculator(); }},
                       });
}

void Calkit::DispatchInverseKey() {
  const auto unary = [this](UnaryOp op) -> Target { return [this, op] { RunUnary(op); }; };
  ReadKeyChoices(con_, {
                           {eitherCase('i'), unary(UnaryOp::Arcsine)},
                           {eitherCase('o'), unary(UnaryOp::Arccosine)},
                           {eitherCase('t'), unary(UnaryOp::Arctangent)},
                           {eitherCase('g'), unary(UnaryOp::Arccotangent)},
                       });
}

// An empty result means the function can't be applied to the number. Reading *result without
// another test is valid only because ShowCalcError never returns; the binary operations rely on
// the same rule.
void Calkit::RunUnary(UnaryOp op) {
  const auto result = applyUnary(op, calc_.current);
  if (!result) ShowCalcError();
  ShowCalcResult(*result);
}

// Leaves the Dos colour set for the operand that is typed next; ShowCalcResult goes back to the
// display colour.
void Calkit::ShowOperandHint() {
  Put(con_, 8, 49, Role::CalcNote, "Введите число, <ENTER> "_cp);
  UseColour(con_, Role::Dos);
}

// Power does not come here, so the last branch of the prompt stands for division alone.
void Calkit::EnterSecondOperand(BinaryOp op) {
  ShowOperandHint();
  const char* prompt = op == BinaryOp::Add        ? "+  "
                       : op == BinaryOp::Subtract ? "-  "
                       : op == BinaryOp::Multiply ? "*  "
                                                  : ":  ";
  con_.write(6, 20, prompt);
  const std::string line = trimBlanks(con_.editLine());
  calc_.operand = leadingValue(line);
  // The permitted length depends on the operation. It is checked after the operand is stored, but
  // before anything is calculated with it.
  if (static_cast<int>(line.size()) > operandLineLimit(op)) ShowCalcError();
  const auto result = applyBinary(op, calc_.current, calc_.operand);
  if (!result) ShowCalcError();
  calc_.result = *result;
  ShowCalcResult(calc_.result);
}

// Reads the exponent with inputReal instead of a line, so no length limit is applied here.
void Calkit::RaiseToPower() {
  con_.write(6, 20, "степень ="_cp);
  calc_.operand = inputReal(con_);
  const auto result = applyBinary(BinaryOp::Power, calc_.current, calc_.operand);
  if (!result) ShowCalcError();
  ShowCalcResult(*result);
}

// Waits for a decision before the result replaces the number. ReadAnswer gives the index of the
// matching group, so 0 is C or Esc and the order of the groups matters. Once accepted, the result
// is the next first operand: 2 + 3, Enter, then * 4 gives 20.
void Calkit::ShowCalcResult(float result) {
  calc_.result = result;
  Put(con_, 9, 49, Role::CalcDim, "Сбpoc числа-> C        "_cp);
  // C or Esc starts anew, = or Enter takes the result on.
  if (ReadAnswer(con_, {{CharKey('c'), kEscKey}, {CharKey('='), kEnterKey}}) == 0) RedrawCalculator();
  UseColour(con_, Role::CalcDisplay);
  calc_.current = calc_.result;
  // Blanked first, because a short result such as " 5 " would leave the operator and the second
  // operand standing from column 20 on.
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

// Abandons the calculation from whatever depth it was reached and starts again with an empty face.
void Calkit::ShowCalcError() {
  SoundErrorDisplay();
  UseColour(con_, Role::CalcDisplay);
  RedrawCalculator();
}

void Calkit::LeaveCalculator() {
  UseColour(con_, Role::Dos);
  ReturnToMainMenu(m_);
}

// The steps capture a bare this, so the Calkit object must outlive all of them. The local pointer
// and the copy in the start step both hold it while the machine runs.
void RunCalkit(Machine& m) {
  auto program = std::make_shared<Calkit>(m);
  m.run([program] { program->StartCalculator(); });
}

}  // namespace lum::calkit
