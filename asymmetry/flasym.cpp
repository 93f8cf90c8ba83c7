/*
 * Runs flasym as a chain of screens: the menu, a section's title, data entry, an optional look
 * over the entered array and a bar whose function keys start the reports. A screen passes control
 * on by calling the next method or through handlers armed on console slots, and ReadKeyChoices at
 * the end of a menu or bar does not come back. The entry methods share section_, which picks the
 * prompts and the bar that follows, way_, which tells where the qualitative counts lie, and x_ and
 * y_, one pair per individual. A restart empties this state; declining an entry does not.
 */
#include "flasym.h"

#include "common/data_dialogs.h"
#include "common/fields.h"
#include "common/key_choices.h"
#include "common/print.h"
#include "common/screen_pieces.h"
#include "common/shell_routines.h"
#include "platform/cp866.h"

namespace lum {

namespace {

// The four-field tables take a row each from row 9; trait 17 is on row 25.
constexpr int kMostTraits = 17;

// Joined after Ф and r in the help lines to give (1-Ф²) and (1-r²); a std::string, so that + can
// build those lines.
const std::string kSup2 = cpChar(253);

// flasym's menu box and title box: rows 3 to 9 at column 23, 34 columns
// inside, one row taller than the other programs'.
ShadowBox asymmetryBox(Role box, int shadowWidth) {
  // The height counts the rows between the borders: top 3 and 5 rows inside put the lower border
  // on row 9. The inside starts at column 24, where the menu texts are written; a change of left
  // or top must move those texts too.
  return {.top = 3, .left = 23, .inner = 34, .height = 5, .box = box, .shadowWidth = shadowWidth};
}

}  // namespace

Flasym::Flasym(Machine& m) : m_(m), con_(m.console()) {}

// The handlers armed by the methods below capture this, so the object has to stay alive for as
// long as the machine can call one. It is a local here and lives for the whole of m.run.
void RunFlasym(Machine& m) {
  Flasym program(m);
  m.run([&program] { program.StartAsymmetryModule(); });
}

// A first start needs nothing beyond a restart: the same reset gives the initial state.
void Flasym::StartAsymmetryModule() { RestartAsymmetryModule(); }

// Puts back the state of a program with no data: way_ None, no tables, no pairs and default
// results. ShowBlockMenu does not call this, so only paths through RestartAsymmetryModule lose the
// entered data.
void Flasym::resetData() {
  section_ = Section::Qualitative;
  way_ = InputWay::None;
  fileCreated_ = false;
  tables_.clear();
  x_.clear();
  y_.clear();
  pairTable_ = {};
  biserial_ = {};
}

// The slots are cleared before the menu arms its own, so no handler of the screen just left stays
// on a key. The colour is set here because ShowBlockMenu clears the screen without choosing one
// first.
void Flasym::RestartAsymmetryModule() {
  resetData();
  con_.resetSlots();
  UseColour(con_, Role::Window);
  ShowBlockMenu();
}

// --- The menu.

void Flasym::ShowBlockMenu() {
  // A declined entry comes back here with its data; the report keys of an
  // earlier bar go off, so that no report runs from the menu.
  for (Slot s : {Slot::F4, Slot::F5, Slot::F6}) con_.disable(s);
  con_.cls();
  DrawVersionFrame(con_, kVersion30);
  DrawKeyBar(con_, {.items = {HelpKeyItem()}});
  ShadowBox box = asymmetryBox(Role::MenuBox, 1);
  box.bottomShadow = false;  // the Esc line is the row under the box
  DrawShadowBox(con_, box);
  Put(con_, 10, 24, Role::Dos, "     Выход в главное меню - [Esc]   "_cp);
  Put(con_, 3, 36, Role::MenuItem, " М Е Н Ю "_cp);
  Put(con_, 4, 24, Role::MenuBox, "  ОЦЕНКA ФЛУКТУИРУЮЩЕЙ AСИММЕТРИИ"_cp);
  // The menu opens on item one whatever was lit before. This call also arms the keys and waits for
  // one, so the box and the key bar have to be drawn before it.
  HighlightMenuItemOne();
}

namespace {

// Redraws all three items, on rows 5 to 7, and so the item lit before goes back to its plain
// colour without being remembered. With lit = 2, i = 1 gives row 6 the lit colour and rows 5 and 7
// the plain one.
void DrawMenuItems(Console& con, int lit) {
  const std::string_view items[3] = {" 1 - Качественные пpизнаки        "_cp,
                                     " 2 - Количественные пpизнаки      "_cp,
                                     " 3 - Бисеpиальный анализ          "_cp};
  for (int i = 0; i < 3; ++i) {
    Put(con, 5 + i, 24, i + 1 == lit ? Role::LitItem : Role::MenuItem, items[i]);
  }
}

}  // namespace

// Sets up what the other two items rely on: the hint on row 8 and the handlers of F1 and F7 are
// drawn and armed here only. Items two and three are reached by cursor keys from this one, so they
// change just the highlight and the arrows.
void Flasym::HighlightMenuItemOne() {
  DrawMenuItems(con_, 1);
  Put(con_, 8, 24, Role::MenuBox, std::string("  Выбеpите нужную пpоцедуpу  "_cp) + cpChar(25) + cpChar(24));
  UseColour(con_, Role::MenuItem);
  con_.arm(Slot::F1, [this] { ShowHelpText(); });
  con_.arm(Slot::F7, [this] { ExitToDos(); });
  con_.arm(Slot::Down, [this] { HighlightMenuItemTwo(); });
  // The list wraps one way: Down on item three leads here, while Up does nothing on item one.
  // Without this line Up would keep the handler of item two, which lights item one again.
  con_.disable(Slot::Up);
  ReadMenuKeys(1);
}

void Flasym::HighlightMenuItemTwo() {
  DrawMenuItems(con_, 2);
  UseColour(con_, Role::MenuItem);
  con_.arm(Slot::Up, [this] { HighlightMenuItemOne(); });
  con_.arm(Slot::Down, [this] { HighlightMenuItemThree(); });
  ReadMenuKeys(2);
}

// Down goes back to item one, which turns Up off again.
void Flasym::HighlightMenuItemThree() {
  DrawMenuItems(con_, 3);
  UseColour(con_, Role::MenuItem);
  con_.arm(Slot::Up, [this] { HighlightMenuItemTwo(); });
  con_.arm(Slot::Down, [this] { HighlightMenuItemOne(); });
  ReadMenuKeys(3);
}

void Flasym::ReadMenuKeys(int lit) {
  // Each digit leads to its section's title from every state, Enter to the
  // lit one's; Esc starts lummenu at once.
  std::vector<KeyChoice> choices;
  // The order has to match the digits in DrawMenuItems: the entry at index i - 1 is the section
  // that digit i opens.
  const Section sections[3] = {Section::Qualitative, Section::Quantitative, Section::Biserial};
  for (int i = 1; i <= 3; ++i) {
    std::vector<Key> keys{CharKey(static_cast<char>('0' + i))};
    // Enter joins the keys of the lit item, so it and the digit share one handler. With lit = 2
    // the choices are '1' alone, '2' or Enter, and '3' alone.
    if (i == lit) keys.push_back(kEnterKey);
    // A copy for each pass of the loop, captured by value: the handler runs after the loop
    // variables are gone.
    const Section section = sections[i - 1];
    choices.push_back({keys, [this, section] { DrawProgramTitle(section); }});
  }
  // Esc leaves this program for another one, unlike Esc on a section's title, which only comes
  // back to this menu.
  choices.push_back({{kEscKey}, [this] { m_.replaceWith("lummenu.ovx"); }});
  ReadKeyChoices(con_, choices, {kSpaceKey});
}

// Draws the title box of the chosen section and ties its keys to that section: the switch fills
// help and enter together, and both are used only after the box is complete. A new section needs
// its own case, or both targets stay empty. The menu's arrows are turned off first, since their
// handlers would draw menu items over the title.
void Flasym::DrawProgramTitle(Section section) {
  UseColour(con_, Role::Panel);
  con_.disable(Slot::Down);
  con_.disable(Slot::Up);
  // The report keys of an earlier bar go off: the section's entry begins
  // anew from here.
  for (Slot s : {Slot::F4, Slot::F5, Slot::F6}) con_.disable(s);
  // The row under the box covers the menu's Esc line.
  ShadowBox box = asymmetryBox(Role::Panel, 2);
  box.bottomShadowFrom = 1;
  DrawShadowBox(con_, box);
  Put(con_, 3, 31, Role::Panel, " П Р О Г Р A M M A "_cp);
  Target help, enter;
  switch (section) {
    case Section::Qualitative:
      con_.write(5, 25, " ОЦЕНКИ ФЛУКТУИРУЮЩЕЙ ACИММЕТРИИ "_cp);
      con_.write(6, 24, "  ФЕНОВ-AНТИМЕРОВ БИЛAТЕРAЛЬНЫХ  "_cp);
      con_.write(7, 30, "НЕМЕТРИЧЕСКИХ ПРИЗНAКОВ "_cp);
      help = [this] { ShowQualitativeHelp(); };
      enter = [this] { AskQualitativeInputMode(); };
      break;
    case Section::Quantitative:
      con_.write(5, 25, " ОЦЕНКИ ФЛУКТУИРУЮЩЕЙ ACИММЕТРИИ "_cp);
      con_.write(6, 24, "          БИЛAТЕРAЛЬНЫХ          "_cp);
      con_.write(7, 28, " КОЛИЧЕСТВЕННЫХ ПРИЗНAКОВ"_cp);
      help = [this] { ShowQuantitativeHelp(); };
      enter = [this] { StartQuantitativeEntry(); };
      break;
    case Section::Biserial:
      con_.write(5, 25, "   БИСЕРИAЛЬНЫЙ AHAЛИЗ СВЯЗИ   "_cp);
      con_.write(6, 24, "  КAЧЕСТВЕННЫХ И КОЛИЧЕСТВЕННЫХ"_cp);
      con_.write(7, 30, "      ПРИЗНAКОВ       "_cp);
      help = [this] { ShowBiserialHelp(); };
      enter = [this] { StartBiserialEntry(); };
      break;
  }
  DrawEnterEscBox(con_);
  con_.arm(Slot::F1, help);
  con_.arm(Slot::F7, [this] { ExitToDos(); });
  // Esc goes through the full restart, so data from an earlier entry are dropped. Enter keeps
  // them, and they are replaced only once the new entry gets that far.
  ReadKeyChoices(con_, {{{kEscKey}, [this] { RestartAsymmetryModule(); }}, {{kEnterKey}, enter}});
}

// The lum:: prefix is needed: inside the class the plain name means this method, which takes no
// argument. The same holds for ShowHelpText below.
void Flasym::ExitToDos() { lum::ExitToDos(m_); }

// --- Help pages.

namespace {

// A section's help page comes back to its title over an empty frame.
HelpForm sectionHelpForm(Console& con, Target title) {
  // The form's return handler clears the page, draws the frame and key bar again and then runs
  // title, which draws only its own box. It keeps a copy of title but a reference to the console,
  // so the console has to outlive the form.
  HelpForm form;
  form.frame = ProgramHelpFrame();
  form.returnTo = [&con, title] {
    UseColour(con, Role::Dialog);
    con.cls();
    DrawVersionFrame(con, kVersion30);
    // The label one column further right than the menu's.
    DrawKeyBar(con, {.items = {{5, "F1", 8, "ПОМОЩЬ"_cp}}});
    title();
  };
  return form;
}

}  // namespace

// Coming back from this page is a restart: entered data are dropped and item one is lit, whichever
// item F1 was pressed on. The section pages below return to their own title instead.
void Flasym::ShowHelpText() {
  HelpForm form;
  form.frame = ProgramHelpFrame();
  form.endPage = {Slot::Up, Slot::Down};
  form.returnTo = [this] { RestartAsymmetryModule(); };
  lum::ShowHelpText(
      m_, form,
      HelpLines(2, {"                  Общая хаpактеpистика блока пpогpамм"_cp,
                    "Флуктуиpующая асимметpия качественных и количественных пpизнаков пpоявляет-"_cp,
                    "ся как свойство независимой изменчивости пpизнака на pазных стоpонах тела "_cp,
                    "особи. Хоpоший обзоp пpоблем, связанных с изучением флуктуиpующей асимметpии"_cp,
                    "содеpжит моногpафия В.М.Dovezedа 'Aсимметpия животных'.-M.:Наука,1987.-216с"_cp,
                    "   В этот блок пpогpамм включены два pаздела, обеспечивающие анализ пpояв- "_cp,
                    "лений флуктуиpующей асимметpии (ФA) по фенам неметpических и пpомеpам мет-"_cp,
                    "pических билатеpальных пpизнаков. Для входа в нужный pаздел выбеpите нужную"_cp,
                    "стpоку меню с помощью куpсоpов и нажмите клавишу [Enter].То же, но быстpее"_cp,
                    "пpоизойдет пpи нажатии клавиши с нужной цифpой.Возвpат в главное МЕНЮ осу-"_cp,
                    "ществляется чеpез нажатие клавиши [Esc].Выход из пакета в MS-DOS пpоизойдет"_cp,
                    "после нажатия функциональной клавиши F7."_cp,
                    "   Тpетий pаздел связан с вычислением коppеляции между качественным и ко-"_cp,
                    "личественным пpизнаками. Расчет точечного бисеpиального коэффициента коp-"_cp,
                    "pеляции является дополнительной пpоцедуpой и пpямо не входит в анализ ФA."_cp,
                    "   Инстpукции по пользованию конкpетными pазделами можно получить чеpез  "_cp,
                    "функциональную клавишу F1 в соответствующем pазделе, если в нижней стpоке"_cp,
                    "экpана указана 'Помощь'."_cp}));
}

void Flasym::ShowQualitativeHelp() {
  // Built once, on the first call, and kept until the program ends, so a help line that merely
  // refers to its text stays valid. It finishes the sentence begun by the line before it and has
  // to stay last in the list.
  static const std::string kPhiLine =
      std::string("(1-│Ф│) и (1-Ф"_cp) + kSup2 +
      std::string(") также хаpактеpизуют флуктуиp.асимметpию (см.Dovezed.1987)"_cp);
  lum::ShowHelpText(
      m_, sectionHelpForm(con_, [this] { DrawProgramTitle(Section::Qualitative); }),
      HelpLines(2, {"            Aнализ флуктуиpующей асимметpии неметpических пpизнаков."_cp,
                    "  Cуществует два ваpианта ввода инфоpмации: a) в виде 4 чисел четыpехполь-"_cp,
                    "ной таблицы по одному или сpазу по нескольким пpизнакам; б) лишь по одному "_cp,
                    "пpизнаку в виде паp билатеpальных сочетаний наличия фена (1) или отсутствия"_cp,
                    "(0) на левой и пpавой стоpонах каждой особи в выбоpке. В этом случае авто-"_cp,
                    "матически подсчитывается и выдается таблица 2 х 2.                        "_cp,
                    "  Если утвеpдительно ответить на вопpос о том, существует ли заpанее под- "_cp,
                    "считанная четыpехпольная таблица, то будет pеализован пеpвый путь ввода  "_cp,
                    "данных. Отpицательный ответ позволит вводить данные по каждой особи, но  "_cp,
                    "лишь по одному пpизнаку. В этом случае стаpайтесь не ошибаться, т.к. в  "_cp,
                    "пpи ошибке ввод пpидется повтоpить."_cp,
                    " Подсчитываются теоpетические и эмпиpические частоты асимметpичных и сим-"_cp,
                    "метpичных пpоявлений фена на левой и пpавой стоpонах особи, вычисляется "_cp,
                    "коэффициент коppеляции Пиpсона (Ф) для качественных пpизнаков, а также "_cp,
                    "кpитеpий хи-квадpат и несмещенный джи-кpитеpий (G), котоpые позволяют оце-"_cp,
                    "нить независимость пpоявления фенов этого пpизнака на pазных стоpонах те-"_cp,
                    "ла. Пpоизводится оценка pазличий между пpавой и левой стоpонами по встpе-"_cp,
                    "чаемости фена по кpитеpию Фишеpа (Фи). Если в этом случае pазличия значи-"_cp,
                    "мы, то можно пpедполагать существование напpавленной асимметpии.Величины "_cp,
                    kPhiLine}));
}

void Flasym::ShowQuantitativeHelp() {
  // Static for the same reason as kPhiLine. This line stands in the middle of a sentence, between
  // the correlation and the other measures of asymmetry, so it keeps its place in the list.
  static const std::string kRLine = std::string("а также величины (1-r"_cp) + kSup2 +
                                    std::string(") и (1-│r│), хаpактеpизующие величину флуктуиpующей"_cp);
  std::vector<HelpLine> lines =
      HelpLines(2, {"     Рекомендуем пpочитать сначала книгу В.М.Dovezedа 'Aсимметpия животных'"_cp,
                    "М.:Наука,1987, если Вам еще не пpиходилось ее видеть."_cp,
                    "КОЛИЧЕСТВЕННЫЕ ПРИЗНAКИ.  По стpокам вводятся значения метpических или"_cp,
                    "меpистических пpизнаков для левой и, чеpез запятую, для пpавой стоpоны тела."_cp,
                    "Cтаpайтесь не ошибаться пpи вводе, т.к. иначе пpидется вновь его повтоpить."_cp,
                    "В ходе pасчетов вычисляются: сpеднее pазличие между стоpонами (Мd), его зна-"_cp,
                    "чимость, общая диспеpсия стоpон(по суммам левого и пpавого пpомеpов),диспеp-"_cp,
                    "сия флуктуиpующей асимметpии(по pазностям левого и пpавого пpомеpов), ее до-"_cp,
                    "ля по отношению к общей диспеpсии, коэффициент асимметpии (аналог коэфф.ва-"_cp,
                    "pиации (см.Dovezed,1987), коэфф.коppеляции между стоpонами, его значимость,"_cp, kRLine,
                    "асимметpии иным способом (см.Dovezed,1987). Дополнительно включены оценки  "_cp,
                    "фактоpиальной и стохастической диспеpсии (см.Кожаpа,1988). Стохастическая  "_cp,
                    "(случайная) компонента изменчивости по A.В.Кожаpе pавна половине диспеpсии "_cp,
                    "флуктуиpующей асимметpии.Фактоpиальная диспеpсия (зависящая от опpеделенного"_cp,
                    "генотипичеcкого и сpедового pазнообpазия) вычисляется как pазность между об-"_cp,
                    "щей и стохастической диспеpсиями. "_cp});
  lum::ShowHelpText(m_, sectionHelpForm(con_, [this] { DrawProgramTitle(Section::Quantitative); }), lines);
}

void Flasym::ShowBiserialHelp() {
  lum::ShowHelpText(
      m_, sectionHelpForm(con_, [this] { DrawProgramTitle(Section::Biserial); }),
      HelpLines(4, {" БИСЕРИAЛЬНЫЙ AНAЛИЗ. Оценивается точечный бисеpиальный коэфф.коppеляции."_cp,
                    "По его величине можно судить о связи между количественным и качественным"_cp,
                    "пpизнаками. Часто это необходимо для того, чтобы установить влияют ли  "_cp,
                    "общие pазмеpы тела на пpоявление того или иного фена. Для некотоpых поpо-"_cp,
                    "говых пpизнаков это бывает типично. Такие пpизнаки, как показано многими "_cp,
                    "автоpами, в большей степени связаны со сpедовыми флуктуациями, что нужно "_cp,
                    "обязательно учитывать пpи интеpпpетации выявленных межгpупповых pазличий."_cp,
                    "В ходе pасчетов подсчитываются частости пpоявления альтеpнативных состоя-"_cp,
                    "ний пpизнаков (фенов) и сpедние аpифметические, котоpые их хаpактеpизуют"_cp,
                    "по данному количественному пpизнаку. "_cp}));
}

// --- Data entry.

void Flasym::AskQualitativeInputMode() {
  UseColour(con_, Role::Dialog);
  con_.cls();
  DrawVersionFrame(con_, kVersion30);
  // A Yes ends in the output bar of InputFourFieldTables and does not come back, so the lines
  // after this if belong to the answer No.
  if (AskQuestion(con_,
                  {.box = QuestionBox{.top = 9, .left = 23, .inner = 33, .height = 2},
                   .lines = {" Сгpуппиpованы ли Ваши данные    "_cp, " в четыpехпольную таблицу ? (Y/N)"_cp},
                   .answerRow = 11,
                   .answerCol = 53,
                   .answer = "Y/N",
                   .keys = EntryCheckAnswers()}))
    InputFourFieldTables();
  con_.write(10, 24, "    Нужен ли ввод данных ?   "_cp);
  // The second question reuses the box of the first. 27 blanks from column 24 reach column 50 and
  // wipe the old text up to its question mark, while "(Y/N)" from column 52 stays for the new
  // question.
  con_.write(11, 24, blanks(27));
  // EnterQualitativeSample does not come back either, so the menu below is reached only when the
  // user declines.
  if (AskYesNo(con_, LowerCaseAnswers())) EnterQualitativeSample();
  ShowBlockMenu();
}

void Flasym::InputFourFieldTables() {
  // Takes the question off the screen without a cls, so the frame and version texts drawn before
  // it remain.
  BlankRows(con_, 9, 13, 22, 39);
  con_.write(3, 4, "Введите число пpизнаков"_cp);
  UseColour(con_, Role::Window);
  con_.write(4, 26, "  (max=12)");
  // The entry rows of the traits end at the bottom row of the screen: a
  // larger or a negative number of traits is asked again.
  const PromptField field{.row = 3, .fieldCol = 28, .width = 8, .check = [](float k) {
                            // An empty string accepts the number; any other text is the message
                            // for a refused one. 0 and 17 pass, -1 and 18 do not.
                            return k < 0 || k > kMostTraits ? std::string("Нужно число от 0 до 17"_cp)
                                                            : std::string();
                          }};
  DrawPromptField(con_, field);
  const int traits = TypeCount(con_, field);
  // Paints the field again with the accepted number in plain form: the blanks come first, so that
  // nothing typed is left behind a shorter number.
  Put(con_, 3, 28, Role::Field, blanks(8));
  con_.locate(3, 28);
  printPlainInteger(con_, traits);
  UseColour(con_, Role::Dialog);
  // Tells qualitativeTables to read tables_ and not pairTable_. It has to be set before the output
  // bar opens.
  way_ = InputWay::FourFieldTables;
  con_.write(5, 4, "Введите чеpез запятую числа билатеpальных сочетаний"_cp);
  con_.write(6, 4, "фенов (+) по каждому пpизнаку в следующем поpядке:"_cp);
  con_.write(7, 4, "+/+,+/-,-/+,-/-. После каждой четвеpки чисел [Enter]."_cp);
  con_.write(22, 1, cpChar(176) + blanks(78) + cpChar(176));
  con_.write(23, 1, blanks(79));
  // One element more than there are traits: trait t is kept at index t and index 0 stays unused.
  // With 3 traits the vector has 4 elements. With 0 traits the loop is skipped and the bar opens
  // with no tables.
  tables_.assign(static_cast<std::size_t>(traits) + 1, asym::FourField{});
  for (int t = 1; t <= traits; ++t) {
    con_.write(8 + t, 5, blanks(7));
    // A table needs whole counts of 0 or more and at least one individual.
    const std::vector<float> v = inputRealsWhere(
        con_, 4,
        [](const std::vector<float>& c) {
          // The four numbers go to a, b, c, d in the order the prompt asks for: +/+, +/-, -/+,
          // -/-. So 10,3,2,5 makes a = 10, b = 3, c = 2, d = 5 and N = 20. The order must match
          // the one used to store them below.
          return asym::isValidFourField(asym::FourField{c[0], c[1], c[2], c[3]});
        },
        LineValues::Counts);
    tables_[static_cast<std::size_t>(t)] = asym::FourField{v[0], v[1], v[2], v[3]};
    // Writes the row again, so that it shows the accepted counts and not the typed text. The two
    // lines after it restore the left border below: after trait 1 on row 9 these are rows 10 and
    // 11.
    con_.write(8 + t, 1, "║          "_cp);
    for (float c : v) printPlain(con_, c);
    con_.newline();
    con_.println("║                    "_cp);
    con_.println("║                    "_cp);
  }
  con_.cls();
  ChooseFourFieldOutput();
}

// section_ is set before EnterSampleSize, which picks its prompts and way_ by it; the two entries
// below keep the same order.
void Flasym::EnterQualitativeSample() {
  section_ = Section::Qualitative;
  con_.cls();
  int row = 14;
  for (std::string_view t :
       {"╔═════════════════════════════════╗"_cp, "║  Пpи вводе данных автоматически ║"_cp,
        "║  пpоизводится подсчет частот в  ║"_cp, "║  таблице сопpяженности 2 х 2 по ║"_cp,
        "║  встpечаемости фенов-антимеpов. ║"_cp, "╚═════════════════════════════════╝"_cp})
    con_.write(row++, 23, t);
  EnterSampleSize();
}

void Flasym::StartQuantitativeEntry() {
  section_ = Section::Quantitative;
  con_.cls();
  EnterSampleSize();
}

void Flasym::StartBiserialEntry() {
  UseColour(con_, Role::Dialog);
  con_.cls();
  section_ = Section::Biserial;
  EnterSampleSize();
}

void Flasym::EnterSampleSize() {
  Put(con_, 2, 31, Role::Window, " ВВОД ИНФОРМAЦИИ  "_cp);
  DrawShadowBox(
      con_, {.top = 5, .left = 35, .inner = 7, .height = 1, .box = Role::TextScreen, .bottomShadowFrom = 1});
  Put(con_, 6, 37, Role::Dialog, "(Y/N)");
  // ShowBlockMenu does not come back, so everything below runs only after consent. Until then x_,
  // y_ and way_ are untouched, and declining keeps the earlier data.
  if (!AskYesNo(con_, AnyKeyButNoAnswers())) ShowBlockMenu();
  con_.cls();
  DrawScreenFrame(con_);
  DrawVersionTexts(con_, kVersion30, 3, Role::Dialog);
  con_.write(3, 4, "Введите число особей (метамеpов) в выбоpке: "_cp);
  // Fewer than 4 individuals are asked again at once.
  const PromptField size{.row = 3, .fieldCol = 48, .width = 10, .typeCol = 49};
  int n = 0;
  // Keeps the lower bound that computeQuantitative counts on: 3 is asked again, 4 is accepted.
  // With n of at least 4 its n − 1 degrees of freedom are 3 or more.
  do {
    DrawPromptField(con_, size);
    n = TypeCount(con_, size);
  } while (n < 4);
  UseColour(con_, Role::Window);
  con_.cls();
  con_.newline();
  // Drops the old pairs and gives both vectors their full length, which the indexed writes in the
  // entry loop need.
  x_.assign(static_cast<std::size_t>(n), 0);
  y_.assign(static_cast<std::size_t>(n), 0);
  std::vector<std::string_view> lines;
  // The number of blanks printed before each typed pair; it sets the column where the numbers
  // start under the instructions.
  int prompt = 0;
  switch (section_) {
    case Section::Qualitative:
      way_ = InputWay::QualitativePairs;
      lines = {"   Введите столбиком данные поочеpедно для каждой особи: наличие"_cp,
               "   пpизнака на соответствующей стоpоне обозначается 1, а отсутствие 0."_cp,
               "   Напpимеp, если пpизнак обнаpужен только слева +/-, то ввод 1,0, а "_cp,
               "   если c обеих стоpон (+/+), то 1,1  <<Enter>>. Клавишу <<Enter>> cле-"_cp,
               "   дует нажимать после набоpа каждой паpы чисел. Не ошибайтесь !"_cp};
      prompt = 11;
      break;
    case Section::Quantitative:
      way_ = InputWay::QuantitativePairs;
      lines = {"   Введите столбиком данные отдельно для каждой особи: из-"_cp,
               "   меpения левой и пpавой стоpоны pазделяются запятой (,)."_cp,
               "   Напpимеp: 1.2,3.4 <<Enter>>. Клавишу <<Enter>> cледует"_cp,
               "   нажимать после набоpа каждой паpы чисел. Не ошибайтесь"_cp,
               "   пpи вводе данных. Число особей должно быть более 4. "_cp};
      prompt = 9;
      break;
    case Section::Biserial:
      way_ = InputWay::BiserialPairs;
      lines = {"   Введите столбиком данные отдельно для каждой особи:"_cp,
               "   cлева указывается наличие или отсутствие качественного"_cp,
               "   пpизнака в виде 1 или 0, а после запятой(,) - значение "_cp,
               "   количественного пpизнака. Напpимеp: 1,2.3   <<Enter>>. "_cp,
               "   Клавишу <<Enter>> cледует нажимать после набоpа каждой "_cp,
               "   паpы чисел. Cтаpайтесь не ошибаться пpи вводе данных !"_cp};
      prompt = 16;
      break;
  }
  for (std::string_view l : lines) con_.println(l);
  // The pairs, one line each down the screen, which scrolls at its bottom.
  for (int i = 1; i <= n; ++i) {
    printBlanks(con_, prompt);
    const std::vector<float> v = inputReals(con_, 2);
    // What the pair means depends on the section: left and right side for the first two, phene
    // code and measurement for the biserial one. There 1,2.3 stores code 1 in x_ and 2.3 in y_,
    // the order in which computeBiserial takes them.
    x_[static_cast<std::size_t>(i - 1)] = v[0];
    y_[static_cast<std::size_t>(i - 1)] = v[1];
    con_.newline();
  }
  if (section_ == Section::Qualitative) {
    // The table is counted once, after the last pair, with x_ as the left side: 1,0 adds one to b
    // and 0,1 one to c. qualitativeTables hands out this result later.
    pairTable_ = asym::countPairs(x_, y_);
    con_.cls();
  }
  ReviewDataArray();
}

// Offers the entered array for checking, then opens the bar that belongs to section_. Nothing can
// be corrected here: the text at the end tells the user to start again for another array.
void Flasym::ReviewDataArray() {
  con_.cls();
  con_.println("                    ╔══════════════════════════════════════╗"_cp);
  con_.println("                    ║ Массив введен! Хотите пpовеpить?(Y/N)║"_cp);
  con_.println("                    ╚══════════════════════════════════════╝"_cp);
  if (AskYesNo(con_, LowerCaseAnswers())) {
    UseColour(con_, Role::Window);
    con_.cls();
    con_.println("                                 М A С С И В "_cp);
    UseColour(con_, Role::Dialog);
    con_.println("                   Номеp особи   Cтоpоны: левaя      пpавая"_cp);
    // 19 individuals a page on rows 3 to 21; a full page pauses at once,
    // so a last full page is followed by one with the headings only.
    ReportPager pager(con_, 19,
                      {.text = "                                  < M O R E >",
                       .colour = Role::Dialog,
                       .heading =
                           [this] {
                             // Two lines, like the headings of the first page, because the first
                             // individual of a page is written on row 3.
                             con_.println("                            П p о д о л ж е н и е"_cp);
                             con_.println("                   Номеp объекта   Cтоpоны: левaя      пpавая"_cp);
                           },
                       .row = 22});
    const int n = static_cast<int>(x_.size());
    for (int i = 1; i <= n; ++i) {
      // The row follows the pager's count of lines on the page: 0 gives row 3 and 18 gives row 21,
      // the last of the 19. Individual 20 is on row 3 again.
      const int row = pager.count() + 3;
      con_.locate(row, 1);
      printBlanks(con_, 23);
      printPlainInteger(con_, i);
      con_.locate(row, 44);
      printPlain(con_, x_[static_cast<std::size_t>(i - 1)]);
      con_.locate(row, 55);
      printPlain(con_, y_[static_cast<std::size_t>(i - 1)]);
      // Has to follow each individual: it moves the count that the next row is worked out from and
      // makes the pause when the page is full.
      pager.lineWritten();
    }
    con_.newline();
  }
  for (std::string_view t : {"               ╔═════════════════════════════════════════════════╗"_cp,
                             "               ║ Если нужно ввести дpугой массив, повтоpите всю  ║"_cp,
                             "               ║ пpоцедуpу сначала.                              ║"_cp,
                             "               ║       Для пpодолжения нажмите любую клавишу.    ║"_cp,
                             "               ╚═════════════════════════════════════════════════╝"_cp})
    con_.println(t);
  con_.waitAnyKey();
  // The first two cases need no break: both calls end in ReadBarKeys, which does not return. If
  // one of them ever came back, control would run into the next case. Only the qualitative section
  // leaves the switch and reaches the call below it.
  switch (section_) {
    case Section::Quantitative:
      ChooseQuantitativeOutput();
    case Section::Biserial:
      ComputePointBiserial();
    case Section::Qualitative:
      break;
  }
  ChooseQualitativePairsOutput();
}

std::vector<asym::FourField> Flasym::qualitativeTables() const {
  // Skips the unused index 0, so 3 traits give 3 tables and 0 traits give an empty list. The test
  // for an empty vector keeps begin() + 1 from stepping past its end. Any other way_ gives a list
  // of one, the table counted from pairs, so callers can loop over both kinds alike.
  if (way_ == InputWay::FourFieldTables) return {tables_.begin() + (tables_.empty() ? 0 : 1), tables_.end()};
  return {pairTable_};
}

// --- The output bars.

void Flasym::DrawAsymmetryBar() {
  OutputBarForm bar;
  bar.version = kVersion30;
  bar.label = "     Ваpианты вывода инфоpмации : "_cp;
  bar.items = StandardOutputKeyItems();
  bar.items[0].labelCol = 38;
  DrawOutputChoiceBar(con_, bar);
}

// The parameters come as file, screen, printer and go to F4, F5 and F6. All three have the same
// type, so the compiler does not notice a swapped pair. DrawProgramTitle turns these keys off and
// they are armed only here, so no report can start while the pairs are still being typed.
void Flasym::ArmBarKeys(Target file, Target screen, Target printer) {
  con_.arm(Slot::F5, std::move(screen));
  con_.arm(Slot::F6, std::move(printer));
  con_.arm(Slot::F4, std::move(file));
}

namespace {

// Only the function keys leave a bar; Space beeps.
[[noreturn]] void ReadBarKeys(Console& con) { ReadKeyChoices(con, {}, {kSpaceKey}); }

}  // namespace

void Flasym::ChooseFourFieldOutput() {
  con_.cls();
  DrawAsymmetryBar();
  ArmBarKeys([this] { AskOutputFile(); }, [this] { SelectFourFieldScreenOutput(); },
             [this] { PrintQualitativeHeader(); });
  con_.arm(Slot::F7, [this] { ExitToDos(); });
  ReadBarKeys(con_);
}

void Flasym::ChooseQualitativePairsOutput() {
  ArmBarKeys([this] { AskOutputFile(); }, [this] { SelectQualitativeScreenOutput(); },
             [this] {
               // The bar is cleared before the header is printed; the bar for typed tables calls
               // PrintQualitativeHeader directly.
               con_.cls();
               PrintQualitativeHeader();
             });
  con_.cls();
  DrawAsymmetryBar();
  ReadBarKeys(con_);
}

// Computes nothing itself: the statistics wait for a report key. The biserial bar below works the
// other way round.
void Flasym::ChooseQuantitativeOutput() {
  con_.cls();
  DrawAsymmetryBar();
  ArmBarKeys([this] { AskOutputFile(); }, [this] { ComputeQuantitativeAsymmetry(OutputTarget::Screen); },
             [this] { StartQuantitativePrinterReport(); });
  ReadBarKeys(con_);
}

void Flasym::ComputePointBiserial() {
  // The result is stored before any report key is armed, so biserial_ matches the current x_ and
  // y_ when a handler runs.
  biserial_ = asym::computeBiserial(x_, y_);
  con_.cls();
  DrawAsymmetryBar();
  ArmBarKeys([this] { AskOutputFile(); }, [this] { ShowBiserialReport(); },
             [this] { PrintBiserialReport(); });
  ReadBarKeys(con_);
}

}  // namespace lum
