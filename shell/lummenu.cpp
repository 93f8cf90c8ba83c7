/*
 * Runs the main screen with its three pull-down menus, the help, the date screen, two paged texts
 * and the farewell, and hands the other choices to overlay programs or the file services. A screen
 * draws itself, arms key slots with the targets they lead to and waits for a key; goTo then starts
 * the next screen without returning. The menu tables drive the drawing as well as the key reading,
 * so an item's place in its table decides its digit and its action. The lit menu and item, the
 * page's line counter and the open text file are kept in the program object between screens.
 * ShowMainScreen resets them, so it is the common way back from an interrupted screen.
 */
#include "lummenu.h"

#include <array>
#include <string_view>
#include <vector>

#include "common/key_choices.h"
#include "common/shell_routines.h"
#include "platform/cp866.h"
#include "shell/file_service.h"

namespace lum::shell {

namespace {

// The key bar's labels of the three menus, with their columns on row 23.
constexpr int kMenuLabelCol = 18, kFileLabelCol = 28, kServiceLabelCol = 38;

// One item of a pull-down menu: one or two screen lines from (row, col).
struct MenuItemText {
  // The second line, when there is one, goes to row + 1 at the same column, so the next item must
  // leave that row free.
  int row, col;
  std::string_view line1;
  std::string_view line2;  // the second line, or empty
};

// Constant data of one menu. The opening, the redrawing of single items and the reading of digits
// all take their places and counts from here.
struct MenuLayout {
  int left = 0;      // the box's left column; 29 columns wide, shadow to the right
  // Also identifies the menu to DrawBarLabels, so the three columns must differ and none may be 0.
  int labelCol = 0;  // the menu's label on the key bar
  std::string_view label{};
  int titleCol = 0;  // the title on the box's top line, in titleRole
  Role titleRole = Role::Accent;
  std::string_view title{};
  int arrowCol = 0;     // the arrow under the box, in titleRole
  // Counted from 1, like item numbers throughout; the items vector is therefore indexed with item
  // - 1.
  int openingItem = 1;  // the item lit when the menu opens
  // Whether every lit-item state takes its own digit (MENU: item 1 only).
  bool digitOnEveryItem = true;
  std::vector<MenuItemText> items{};
};

// Built on the first call and kept until the program ends, so references to the layout and views
// of its texts stay valid in later screens.
const MenuLayout& mainMenuLayout() {
  static const MenuLayout l{.left = 8,
                            .labelCol = kMenuLabelCol,
                            .label = " MЕНЮ "_cp,
                            .titleCol = 18,
                            .titleRole = Role::Highlight,
                            .title = " M Е Н Ю "_cp,
                            .arrowCol = 21,
                            .openingItem = 1,
                            .digitOnEveryItem = false,
                            .items = {{8, 9, " 1 - РACЧЕТ ДИСТAНЦИЙ      "_cp, {}},
                                      {10, 9, " 2 - ПОКAЗAТЕЛИ СХОДСТВA   "_cp, {}},
                                      {12, 9, " 3 - CTATИСТИЧЕСКИЕ ТЕСТЫ  "_cp, {}},
                                      {14, 9, " 4-ФЛУКТУИРУЮЩAЯ AСИММЕТРИЯ"_cp, {}},
                                      {16, 9, " 5 - ДИСПЕРСИОННЫЙ AHAЛИЗ  "_cp, {}}}};
  return l;
}

// Six items on rows 8 to 18 use the box to its last inner row. A seventh would need a taller box
// and new shadow and arrow rows.
const MenuLayout& fileMenuLayout() {
  static const MenuLayout l{.left = 18,
                            .labelCol = kFileLabelCol,
                            .label = " ФAЙЛ "_cp,
                            .titleCol = 28,
                            .titleRole = Role::Accent,
                            .title = " Ф A Й Л "_cp,
                            .arrowCol = 31,
                            .openingItem = 1,
                            .digitOnEveryItem = true,
                            .items = {{8, 19, "   1 - Н A Й Т И (DIR)     "_cp, {}},
                                      {10, 19, "   2 -ПPОBEPИТЬ(VIEW/PRINT)"_cp, {}},
                                      {12, 19, "   3 - CОЗДATЬ (CREATE)    "_cp, {}},
                                      {14, 19, "   4 - ПЕРЕМЕСТИТЬ (REMOVE)"_cp, {}},
                                      {16, 19, "   5 -ПЕРЕИМЕНОВAТЬ(RENAME)"_cp, {}},
                                      {18, 19, "   6 - УДAЛИТЬ (DELETE)    "_cp, {}}}};
  return l;
}

// FILE's items 2 to 6 as the opening draws them, two columns further right
// without their two leading blanks.
constexpr std::array<std::string_view, 5> kFileOpeningTexts = {
    " 2 -ПPОBEPИТЬ(VIEW/PRINT)"_cp, " 3 - CОЗДATЬ (CREATE)   "_cp, " 4 - ПЕРЕМЕСТИТЬ (REMOVE)"_cp,
    " 5 -ПЕРЕИМЕНОВAТЬ(RENAME)"_cp, " 6 - УДAЛИТЬ (DELETE)    "_cp};

const MenuLayout& serviceMenuLayout() {
  // Static because the layout holds only a view of this text; a local string would leave the view
  // dangling after the first call. Its length is 17 + 1 + 8 + 1 = 27 characters, the inner width
  // of the box.
  static const std::string calculator =
      std::string(" 3 - КAЛЬКУЛЯТОР "_cp) + cpChar(16) + std::string("NUMERIKA"_cp) + cpChar(17);
  static const MenuLayout l{
      .left = 28,
      .labelCol = kServiceLabelCol,
      .label = "CЕРВИС"_cp,
      .titleCol = 36,
      .titleRole = Role::Accent,
      .title = " С Е Р В И С "_cp,
      .arrowCol = 41,
      .openingItem = 3,
      .digitOnEveryItem = true,
      .items = {{8, 29, " 1 - ДATA И ТЕКУЩЕЕ ВРЕМЯ ?"_cp, {}},
                {10, 29, " 2 - CОВЕТЫ НAЧИНAЮЩЕМУ    "_cp, "         ФЕНЕТИКУ          "_cp},
                {12, 29, calculator, {}},
                {14, 29, " 4-БИБЛИОГРAФИЯ ПО ФЕНЕТИКЕ"_cp, {}},
                {16, 29, " 5 - ПУСК НУЖНОЙ ПPОГРAММЫ "_cp, "     В DOS И ВОЗВРAТ В ЛУМ "_cp}}};
  return l;
}

// Each entry gives a row, a column and coloured pieces. Row 3 has two pieces on one line, the
// names of the menus standing out from the sentence after them.
const std::vector<HelpLine>& mainHelpLines() {
  static const std::vector<HelpLine> lines = {
      {2, 3, {{Role::TextScreen, "Работа с пакетом пpикладных пpогpамм ЛУМ осуществляется чеpез блоки:"_cp}}},
      {3,
       4,
       {{Role::Panel, " Главное МЕНЮ, ФAЙЛ и СЕРВИС."_cp},
        {Role::TextScreen, " Нажмите клавишу [F2] для входа в Главное МЕНЮ."_cp}}},
      {4,
       3,
       {{Role::TextScreen,
         "Обычно для pасчетов нужно заpанее ввести 3 файла. Пеpвый (файл-числителей)  "_cp}}},
      {5,
       3,
       {{Role::TextScreen,
         "содеpжит абсолютные частоты фенов всех пpизнаков по всем выбоpкам,  втоpой "_cp}}},
      {6,
       3,
       {{Role::TextScreen,
         "(файл-знаменателей) - соответствующие объемы наблюдений, а тpетий (файл-ассо-"_cp}}},
      {7,
       3,
       {{Role::TextScreen,
         "циаций) - коэфф.ассоциации 'Ф' Пиpсона пpоявления фенов на pазных стоpонах "_cp}}},
      {8,
       3,
       {{Role::TextScreen, "тела. Все опеpации с файлами пpоизводят в блоке ФAЙЛ (клавиша [F3].     "_cp}}},
      {9,
       3,
       {{Role::TextScreen,
         "   Если нужно вpеменно выйти в MS-DOS, использовать калькулятоp для pучных "_cp}}},
      {10,
       3,
       {{Role::TextScreen,
         "или статистических пpикидок, получить спpавку по библиогpафии, узнать дату и"_cp}}},
      {11,
       3,
       {{Role::TextScreen,
         "текущее вpемя, нажмите клавишу [F4] для входа в блок СЕРВИС, котоpый содеp-"_cp}}},
      {12, 3, {{Role::TextScreen, "жит все эти возможности.         "_cp}}},
      {13,
       3,
       {{Role::TextScreen,
         "   После выхода в нужный блок, используйте клавиши куpсоpа для пеpемещения  "_cp}}},
      {14,
       3,
       {{Role::TextScreen,
         "по cтpокам меню и между блоками. Установив куpсоp на нужной стpоке, нажмите "_cp}}},
      {15,
       3,
       {{Role::TextScreen,
         "клавишу [<─┘] или [Enter] для входа в нужный пpогpаммный модуль. То же самое"_cp}}},
      {16,
       3,
       {{Role::TextScreen,
         "пpоизойдет, если Вы выбеpете нужную цифpу стpоки и нажмете клавишу с соответ-"_cp}}},
      {17,
       3,
       {{Role::TextScreen, "ствующей цифpой. Это наиболее коpоткий путь пеpехода в нужный модуль."_cp}}},
      {18,
       3,
       {{Role::TextScreen,
         "   Выход из пpогpаммы в MS-DOS пpоизойдет пpи нажатии клавиши [F7]. Для экс-"_cp}}},
      {19,
       3,
       {{Role::TextScreen,
         "тpенного выхода в MS-DOS из любого блока и модуля пакета нажмите 2 клавиши  "_cp}}},
      {20,
       3,
       {{Role::TextScreen,
         "[Ctrl] и [Break]. Нажатие [F1] обеспечивает, в тех случаях, когда этот ключ "_cp}}},
      {21,
       3,
       {{Role::TextScreen,
         "указан на нижней служебной стpоке экpана, вызов соответствующей ПОМОЩИ.     "_cp}}},
  };
  return lines;
}

// The order is that of the items in mainMenuLayout: item 1 starts the first name and item 4 the
// fourth. Moving a menu line means moving its name here too.
constexpr std::array<std::string_view, 5> kAnalysisPrograms = {"mmdiv.ovx", "polymix.ovx", "test.ovx",
                                                               "flasym.ovx", "anova.ovx"};

// By the program's menu order: MENU, FILE, SERVICE.
const MenuLayout& layoutOf(int menu) {
  // Callers cast the Menu value to int, so its enumerators must count 0, 1, 2 in this order. A
  // number other than 0 or 1 gives SERVICE.
  switch (menu) {
    case 0:
      return mainMenuLayout();
    case 1:
      return fileMenuLayout();
    default:
      return serviceMenuLayout();
  }
}

}  // namespace

// Makes the program's state independent of the screen that was left, which may have been in the
// middle of a page or a menu. A lit item of 0 means that no item is lit, so the next HighlightItem
// has nothing to turn plain.
void MainMenuProgram::resetProgram() {
  con_.resetSlots();
  if (viewer_.is_open()) viewer_.close();
  // Closing a stream does not reset its error flags; an end of file met earlier would otherwise
  // remain set for the next text.
  viewer_.clear();
  lineCounter_ = 0;
  litMenu_ = Menu::Main;
  litItem_ = 0;
}

// The hub to which Esc, the services and the text viewers come back. The reset has to come first:
// it drops the key targets of the screen just left before this one arms its own.
void MainMenuProgram::ShowMainScreen() {
  resetProgram();
  UseColour(con_, Role::MainScreen);
  con_.cls();
  DrawScreenFrame(con_);
  DrawRow23Marks(con_);
  DrawVersionTexts(con_, kVersion30, 3, Role::MainScreen);
  // The blinking face takes the place of the exit label's "О".
  DrawKeyBar(con_, {.items = {HelpKeyItem(),
                              {16, "F2", kMenuLabelCol, mainMenuLayout().label},
                              {26, "F3", kFileLabelCol, fileMenuLayout().label},
                              {36, "F4", kServiceLabelCol, serviceMenuLayout().label},
                              ExitKeyItem()},
                    .nameRole = Role::MainKeyName,
                    .labelRole = Role::MainKeyLabel,
                    .markCol = kExitMarkCol,
                    .markRole = Role::MainExitMark});

  UseColour(con_, Role::MainScreen);
  con_.arm(Slot::F1, [this] { ShowMainHelp(); });
  con_.arm(Slot::F2, [this] { OpenMainMenuPulldown(); });
  con_.arm(Slot::F3, [this] { OpenFileMenu(); });
  con_.arm(Slot::F4, [this] { OpenServiceMenu(); });
  con_.arm(Slot::F7, [this] { ExitWithFarewell(); });
  // Esc starts this screen again from the top, which redraws it and arms its keys afresh.
  ReadKeyChoices(con_, {{{kEscKey}, [this] { ShowMainScreen(); }}});
}

// Lights the label whose column equals litCol and draws the others plain. Since no label stands at
// column 0, passing 0 turns all three plain, as the help and the farewell do.
void MainMenuProgram::DrawBarLabels(int litCol) {
  const MenuLayout* all[] = {&mainMenuLayout(), &fileMenuLayout(), &serviceMenuLayout()};
  for (const MenuLayout* l : all)
    Put(con_, 23, l->labelCol, l->labelCol == litCol ? Role::Highlight : Role::MainKeyLabel, l->label);
}

// Up and Down are off while a menu or an item is drawn: pressed meanwhile,
// they wait in the type-ahead for the targets of the state being drawn
// instead of acting on those of the state it replaces.
void MainMenuProgram::OpenPulldown(Menu menu) {
  const MenuLayout& l = layoutOf(static_cast<int>(menu));
  con_.disable(Slot::Up);
  con_.disable(Slot::Down);
  // Left and Right link the screens in a row: help, MENU, FILE, SERVICE, farewell. From FILE, for
  // example, Left opens MENU and Right opens SERVICE. The menu's own function key is armed again,
  // so pressing it redraws the menu in its opening state.
  switch (menu) {
    case Menu::Main:
      con_.arm(Slot::F2, [this] { OpenMainMenuPulldown(); });
      con_.arm(Slot::Left, [this] { ShowMainHelp(); });
      con_.arm(Slot::Right, [this] { OpenFileMenu(); });
      break;
    case Menu::File:
      con_.arm(Slot::F3, [this] { OpenFileMenu(); });
      con_.arm(Slot::Left, [this] { OpenMainMenuPulldown(); });
      con_.arm(Slot::Right, [this] { OpenServiceMenu(); });
      break;
    case Menu::Service:
      con_.arm(Slot::F4, [this] { OpenServiceMenu(); });
      con_.arm(Slot::Left, [this] { OpenFileMenu(); });
      con_.arm(Slot::Right, [this] { ExitWithFarewell(); });
      break;
  }
  DrawBarLabels(l.labelCol);

  // Only this menu's box stays: the places of the other two (box, shadow
  // and arrow) go back to the main screen's cyan.
  for (int other = 0; other < 3; ++other) {
    // The places of the menus overlap, so the others must be blanked before this box is drawn.
    // FILE covers columns 18 to 46, while blanking MENU clears 8 to 37 and SERVICE 28 to 57; done
    // afterwards, that would wipe out parts of the new box. The 30 columns are the 29 of the box
    // and one of shadow.
    if (other == static_cast<int>(menu)) continue;
    const MenuLayout& o = layoutOf(other);
    UseColour(con_, Role::MainScreen);
    BlankRows(con_, 6, 20, o.left, 30);
  }

  // The sides are of the items' colour, but for SERVICE's first row.
  DrawShadowBox(con_, {.top = 6,
                       .left = l.left,
                       .inner = 27,
                       .height = 12,
                       .box = Role::Highlight,
                       .bottomShadowFrom = 1,
                       .sides = Role::PulldownItem});
  // Only row 7 is drawn again. The right side stands at left + 28, after the left side and 27
  // inner columns.
  if (menu == Menu::Service) {
    Put(con_, 7, l.left, Role::Highlight, "║"_cp);
    con_.write(7, l.left + 28, "║"_cp);
  }
  Put(con_, 6, l.titleCol, l.titleRole, l.title);
  // The arrow lies on row 20, the row of the bottom shadow, so it has to be drawn after the box.
  Put(con_, 20, l.arrowCol, l.titleRole, cpChar(25));

  for (int i = 1; i <= static_cast<int>(l.items.size()); ++i) {
    // Item 2 takes opening text 0 and item 6 takes text 4. These texts fill columns 21 to 45; when
    // an item is lit later, DrawItem writes its full text over columns 19 to 45 and so covers the
    // opening version completely.
    if (menu == Menu::File && i >= 2)
      Put(con_, l.items[i - 1].row, 21, Role::PulldownItem, kFileOpeningTexts[i - 2]);
    else
      DrawItem(menu, i, i == l.openingItem);
  }
  litMenu_ = menu;
  litItem_ = l.openingItem;
  // Armed only now, when the picture is complete, so that a waiting Up or Down acts on this menu.
  armUpDown(menu, l.openingItem);
  ReadMenuKeys(menu, l.openingItem, true);
}

// Draws one item without touching the rest of the box. Items are numbered from 1, and passing 0
// would index before the first one; callers test litItem_ for that.
void MainMenuProgram::DrawItem(Menu menu, int item, bool lit) {
  const MenuItemText& t = layoutOf(static_cast<int>(menu)).items[item - 1];
  const Role role = lit ? Role::MenuItem : Role::PulldownItem;
  Put(con_, t.row, t.col, role, t.line1);
  if (!t.line2.empty()) Put(con_, t.row + 1, t.col, role, t.line2);
}

// Menu and item are captured by value, so the target keeps its own item whatever is lit by the
// time the key is pressed.
Target MainMenuProgram::stateTarget(Menu menu, int item) {
  return [this, menu, item] { HighlightItem(menu, item); };
}

// Movement is not symmetrical: Down wraps from the last item to the first, but Up is off on item
// 1. In FILE with its 6 items, Down on item 6 lights item 1, while Up on item 1 does nothing.
void MainMenuProgram::armUpDown(Menu menu, int item) {
  const int count = static_cast<int>(layoutOf(static_cast<int>(menu)).items.size());
  if (item > 1)
    con_.arm(Slot::Up, stateTarget(menu, item - 1));
  else
    con_.disable(Slot::Up);
  con_.arm(Slot::Down, stateTarget(menu, item == count ? 1 : item + 1));
}

// The state after a cursor move. Opening SERVICE lights item 3; Down then comes here with item 4,
// draws 3 plain and 4 lit, and arms Up for 3 and Down for 5.
void MainMenuProgram::HighlightItem(Menu menu, int item) {
  con_.disable(Slot::Up);
  con_.disable(Slot::Down);
  // Only the two items change: the one lit before goes plain. Entered from
  // another screen (a cursor key still armed there), nothing else is drawn.
  // An item counts as lit from its first cell on, so that a state that
  // follows an interrupted draw puts it back to plain.
  if (litMenu_ == menu && litItem_ != 0 && litItem_ != item) DrawItem(menu, litItem_, false);
  litMenu_ = menu;
  litItem_ = item;
  DrawItem(menu, item, true);
  armUpDown(menu, item);
  // From here on the short digit set applies; the full one returns when the menu is opened again.
  ReadMenuKeys(menu, item, false);
}

// Waits for Enter, Esc or a digit, while cursor and function keys act through their slots. Opened,
// MENU takes digits 1 to 5. With item 4 lit, FILE takes only "4" and MENU takes no digit at all,
// so there the choice is made with Enter.
void MainMenuProgram::ReadMenuKeys(Menu menu, int item, bool allDigits) {
  const MenuLayout& l = layoutOf(static_cast<int>(menu));
  const int count = static_cast<int>(l.items.size());
  // Enter chooses the item of this state, whereas a digit below chooses its own item, which in the
  // opening state need not be the lit one.
  std::vector<KeyChoice> choices{{{kEnterKey}, [this, menu, item] { ChooseItem(menu, item); }},
                                 {{kEscKey}, [this] { ShowMainScreen(); }}};
  // The opening state takes every item's digit; a lit-item state only
  // the lit item's own, and in MENU only on item 1.
  for (int digit = 1; digit <= count; ++digit)
    if (allDigits || (digit == item && (l.digitOnEveryItem || item == 1)))
      choices.push_back(
          {{CharKey(static_cast<char>('0' + digit))}, [this, menu, digit] { ChooseItem(menu, digit); }});
  ReadKeyChoices(con_, choices);
}

// The cases have no breaks: they count on replaceWith and goTo not returning. A new item must also
// leave through such a call, or it would run on into the next case.
void MainMenuProgram::ChooseItem(Menu menu, int item) {
  switch (menu) {
    case Menu::Main:
      m_.replaceWith(kAnalysisPrograms[item - 1]);
    case Menu::File: {
      // The file services know nothing of this class; these two targets are their only way back
      // into it.
      FileServiceRoutes routes{[this] { ShowMainScreen(); }, [this] { ExitWithFarewell(); }};
      using Service = void (*)(Machine&, const FileServiceRoutes&);
      // Indexed by item - 1, so the order must match both the digits in fileMenuLayout and the
      // item numbers in file_service.h.
      static constexpr Service services[] = {ListDirectory,  CheckDataFileDialog, StartCreateDataFile,
                                             MoveFileDialog, RenameFileDialog,    DeleteFileDialog};
      Service service = services[item - 1];
      // The pointer and the routes are copied into the target, since both are local to this call
      // and the service starts after it has been left.
      con_.goTo([this, service, routes] { service(m_, routes); });
    }
    case Menu::Service:
      switch (item) {
        case 1:
          con_.goTo([this] { ShowDateAndTime(); });
        case 2:
          con_.goTo([this] { ShowBeginnerAdvice(); });
        case 3:
          m_.replaceWith("calkit.ovx");
        case 4:
          con_.goTo([this] { ShowBibliography(); });
        default:
          // Takes item 5 and any other number. The return to the main screen is given to the form
          // as a target, to be used after the stay in DOS.
          con_.goTo([this] { ShellToDos(m_, MainMenuShellForm([this] { ShowMainScreen(); })); });
      }
  }
  // Reached only by a menu value that none of the cases names; it goes to the main screen instead
  // of falling off the end.
  con_.goTo([this] { ShowMainScreen(); });
}

// Supplies the hook, the keys to switch off and the way back; ShowHelpText does the rest. The hook
// marks the help label on row 23 and turns the menu labels plain, since help can also be entered
// with Left from an open MENU. F7 is not among the keys switched off.
void MainMenuProgram::ShowMainHelp() {
  HelpForm form;
  form.beforeClear = [this] {
    Put(con_, 23, 7, Role::Highlight, " ПОМОЩЬ"_cp);
    DrawBarLabels(0);
  };
  form.disable = {Slot::Up, Slot::Left, Slot::Right, Slot::Down, Slot::F2, Slot::F3, Slot::F4};
  form.returnTo = [this] { ShowMainScreen(); };
  ShowHelpText(m_, form, mainHelpLines());
}

// Two short high and two low tones before each box of the date screen.
static void SoundDateTones(Machine& m) {
  // Puts what has been drawn so far on the screen before the tones start, rather than after them.
  m.console().present();
  for (int i = 0; i < 2; ++i) {
    m.speaker().tone(1500, 1);
    m.speaker().tone(100, 2);
  }
}

// Shows two boxes one after the other, each waiting for a key. The time is read only after the
// first key, so it is the time at which the second box appears, not the time the screen was
// entered.
void MainMenuProgram::ShowDateAndTime() {
  UseColour(con_, Role::Window);
  con_.cls();
  UseColour(con_, Role::Panel);
  SoundDateTones(m_);
  Put(con_, 5, 7, Role::Field, BoxLine("╔"_cp, "═"_cp, 39, "╗"_cp));
  con_.write(6, 7, BoxLine("║"_cp, " ", 39, "║"_cp));
  con_.write(7, 7, BoxLine("╚"_cp, "═"_cp, 39, "╝"_cp));
  Put(con_, 6, 8, Role::Panel, " Уважаемый коллега, сегодня: "_cp);
  // The greeting fills columns 8 to 36 and the right side stands at 47, which leaves exactly 10
  // columns for the date.
  Put(con_, 6, 37, Role::Highlight, m_.clock().date());
  con_.waitAnyKey();

  UseColour(con_, Role::Panel);
  SoundDateTones(m_);
  Put(con_, 19, 46, Role::Field, BoxLine("╔"_cp, "═"_cp, 26, "╗"_cp));
  con_.write(20, 46, BoxLine("║"_cp, " ", 26, "║"_cp));
  con_.write(21, 46, BoxLine("╚"_cp, "═"_cp, 26, "╝"_cp));
  Put(con_, 20, 48, Role::Panel, " Текущее вpемя: "_cp);
  // The caption ends at column 63 and the right side stands at 73, so the time has 9 columns.
  Put(con_, 20, 64, Role::Highlight, m_.clock().time());
  con_.waitAnyKey();
  con_.goTo([this] { ShowMainScreen(); });
}

void MainMenuProgram::ShowBeginnerAdvice() {
  UseColour(con_, Role::TextScreen);
  con_.cls();
  // Switches off the menu keys while the text runs. F2 comes back at the first pause, with the
  // meaning printed there.
  for (Slot s : {Slot::F2, Slot::F3, Slot::F1, Slot::F4}) con_.disable(s);
  OpenViewerFile("lumhelp.txt");
  PageViewerLines({23, &MainMenuProgram::PauseAdvicePage});
}

void MainMenuProgram::ShowBibliography() {
  UseColour(con_, Role::TextScreen);
  con_.cls();
  for (Slot s : {Slot::F2, Slot::F3, Slot::F1, Slot::F4}) con_.disable(s);
  OpenViewerFile("lumbibl.txt");
  // The smaller limit gives pages of 21 lines, against 22 for the advice text; the two differ also
  // in their pause lines.
  PageViewerLines({22, &MainMenuProgram::PauseBibliographyPage});
}

void MainMenuProgram::OpenViewerFile(const char* name) {
  // Opening a stream that is already open fails, so an earlier text is closed first and its error
  // flags are cleared.
  if (viewer_.is_open()) viewer_.close();
  viewer_.clear();
  // Binary mode hands over CR and byte 26 as they stand in the file; readViewerLine and
  // viewerAtEnd deal with both themselves.
  viewer_.open(m_.packageDir() / name, std::ios::binary);
  if (!viewer_) fail(ErrorKind::FileNotFound, name);
}

// Writes lines until the text ends, then closes the file and goes to the main screen. The counter
// is not set here: resetProgram has left it at 0.
void MainMenuProgram::PageViewerLines(const ViewerForm& form) {
  // A page holds pauseAt - 1 lines; the pause line stands under them.
  while (!viewerAtEnd()) {
    lineCounter_ += 1;
    // With a limit of 23, counts 1 to 22 write a line each and count 23 pauses without reading
    // one, so no line is lost. The pause function must set the counter back to 0, otherwise the
    // loop would pause again and again without moving on.
    if (lineCounter_ >= form.pauseAt) {
      (this->*form.pause)();
      continue;
    }
    writeViewerLine(readViewerLine());
  }
  viewer_.close();
  con_.goTo([this] { ShowMainScreen(); });
}

// Ends a page: draws the line with the keys, waits, and clears the screen so that the next page
// starts at the top. Returning continues the text; F2 leaves it for the main screen, where
// resetProgram closes the file.
void MainMenuProgram::PauseAdvicePage() {
  lineCounter_ = 0;
  UseColour(con_, Role::TextScreen);
  con_.print("   ╚══"_cp);
  UseColour(con_, Role::ViewerKey);
  con_.print("Возвpат в меню: [F2]"_cp);
  UseColour(con_, Role::TextScreen);
  con_.print("═════════"_cp);
  UseColour(con_, Role::Accent);
  con_.print(" < MORE > "_cp);
  UseColour(con_, Role::TextScreen);
  con_.println("════════════════════════════╝"_cp);
  con_.arm(Slot::F2, [this] { ShowMainScreen(); });
  for (Slot s : {Slot::F4, Slot::Up, Slot::Down, Slot::F1, Slot::F3, Slot::F7, Slot::Left, Slot::Right})
    con_.disable(s);
  con_.waitAnyKey();
  con_.cls();
}

void MainMenuProgram::PauseBibliographyPage() {
  lineCounter_ = 0;
  UseColour(con_, Role::ViewerKey);
  con_.print(" Возвpат в меню: [F2]            "_cp);
  UseColour(con_, Role::Accent);
  con_.println("< MORE >"_cp);
  UseColour(con_, Role::TextScreen);
  con_.arm(Slot::F2, [this] { ShowMainScreen(); });
  // F1 and F3 are off since ShowBibliography. F7 is left alone, so it still leads to the farewell
  // from here, unlike in the advice text, whose pause disables it.
  for (Slot s : {Slot::F4, Slot::Up, Slot::Down, Slot::Left, Slot::Right}) con_.disable(s);
  con_.waitAnyKey();
  con_.cls();
}

// Byte 26 (Ctrl-Z) ends the text as the end of the file does.
bool MainMenuProgram::viewerAtEnd() {
  // Looks at the next byte without taking it, so the test can be repeated after a pause without
  // losing text.
  const int c = viewer_.peek();
  return c == std::char_traits<char>::eof() || c == 26;
}

// One line: CR LF and LF both end it; a last line may have no line end. A
// text without line ends (a file of NULs) is taken 255 bytes at a time, so
// that a page never waits for a line that never ends.
std::string MainMenuProgram::readViewerLine() {
  constexpr std::size_t kLongestLine = 255;
  std::string line;
  for (;;) {
    // The byte is looked at before it is taken, so an end mark or the first byte of the next piece
    // stays in the stream for the next call.
    const int c = viewer_.peek();
    if (c == std::char_traits<char>::eof() || c == 26) return line;
    // A run of 300 bytes without a line end gives pieces of 255 and 45. Line end bytes are exempt:
    // after exactly 255 characters the CR LF is still taken with the line, not left over as an
    // extra empty one.
    if (line.size() >= kLongestLine && c != '\r' && c != '\n') return line;
    viewer_.get();
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  // Only a CR directly before the LF is removed; one inside the line stays part of the text.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Writes tabs as blanks up to the next stop, at columns 9, 17, 25 and so on, and gathers the
// characters between them to print in one go.
void MainMenuProgram::writeViewerLine(const std::string& line) {
  std::string run;
  for (char c : line) {
    if (c != '\t') {
      run.push_back(c);
      continue;
    }
    // The gathered text must be printed before the column is read, because the width of the tab
    // depends on where the cursor then stands.
    con_.print(run);
    run.clear();
    const int col = con_.screen().column();
    // Columns count from 1: at column 4 this gives 8 - 3 = 5 blanks and the text goes on at column
    // 9. At column 9 it gives a full 8, so a tab is never empty.
    con_.print(blanks(8 - (col - 1) % 8));
  }
  con_.println(run);
}

void MainMenuProgram::ExitWithFarewell() {
  DrawFarewell();
  UseColour(con_, Role::Dos);
  // Shows the farewell before the sleep; the second of waiting is the time the user has to read
  // it.
  con_.present();
  m_.clock().sleepSeconds(1);
  con_.cls();
  m_.endProgram();
}

void MainMenuProgram::DrawFarewell() {
  Put(con_, 23, 68, Role::Highlight, " ВЫХОД"_cp);
  DrawBarLabels(0);
  UseColour(con_, Role::Panel);
  // Clears the bar as well, so the texts below stand alone on an empty screen.
  con_.cls();
  Put(con_, 12, 25, Role::Window, " Дай Вам Бог здоpовья ! "_cp);
  // Contact lines of 15 characters, then the author's line.
  Put(con_, 21, 65, Role::Panel, " Лаб. фенетики "_cp);
  con_.write(22, 65, " тел. 123-4567 "_cp);
  con_.write(23, 65, " Е.Н.Кроненов  "_cp);
}

// The program object lives in this frame while the machine runs. The key targets hold its address,
// so it must not be destroyed before run has returned.
void RunLummenu(Machine& m) {
  MainMenuProgram program(m);
  m.run([&program] { program.StartMenuProgram(); });
}

}  // namespace lum::shell
