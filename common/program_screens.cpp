#include "common/program_screens.h"

#include "common/shell_routines.h"
#include "platform/cp866.h"

namespace lum {

namespace {

bool listed(const std::vector<Key>& keys, const Key& k) {
  for (const Key& x : keys)
    if (x == k) return true;
  return false;
}

// A target, or the F7 exit where none is given.
Target orExit(Machine& m, const Target& t) {
  if (t) return t;
  return [&m] { ExitToDos(m); };
}

// Starts the main menu program, after colour 7,0 where asked.
Target mainMenu(Machine& m, bool colourFirst) {
  return [&m, colourFirst] {
    if (colourFirst) m.console().colour(7, 0);
    m.startProgram("lummenu.ovx");
  };
}

void armIf(Console& con, Slot slot, const Target& target) {
  if (target) con.arm(slot, target);
}

}  // namespace

int ReadAnswer(Console& con, const std::vector<std::vector<Key>>& answers, const std::vector<Key>& beeps) {
  for (;;) {
    const Key k = con.readKey();
    for (std::size_t i = 0; i < answers.size(); ++i)
      if (listed(answers[i], k)) return static_cast<int>(i);
    if (listed(beeps, k)) con.beep();
  }
}

YesNoKeys ReportFileAnswers() {
  return {{CharKey('Y'), CharKey('y'), kEnterKey}, {CharKey('N'), CharKey('n'), kEscKey}, {kSpaceKey}};
}

YesNoKeys EntryCheckAnswers() {
  YesNoKeys keys = ReportFileAnswers();
  keys.beeps.clear();
  return keys;
}

YesNoKeys LowerCaseAnswers() { return {{CharKey('y')}, {CharKey('n')}, {}}; }

YesNoKeys EitherCaseAnswers(bool escIsNo) {
  YesNoKeys keys{{CharKey('Y'), CharKey('y')}, {CharKey('N'), CharKey('n')}, {}};
  if (escIsNo) keys.no.push_back(kEscKey);
  return keys;
}

bool AskYesNo(Console& con, const YesNoKeys& keys) {
  return ReadAnswer(con, {keys.yes, keys.no}, keys.beeps) == 0;
}

void ReadKeyChoices(Console& con, const std::vector<KeyChoice>& choices, const std::vector<Key>& beeps) {
  // A choice without a target takes no key.
  std::vector<std::vector<Key>> answers;
  std::vector<const Target*> targets;
  for (const KeyChoice& c : choices) {
    if (!c.target) continue;
    answers.push_back(c.keys);
    targets.push_back(&c.target);
  }
  const int i = ReadAnswer(con, answers, beeps);
  con.goTo(*targets[static_cast<std::size_t>(i)]);
}

// --- Frames.

void DrawFrameSides(Console& con) {
  for (int r = 2; r <= 22; ++r) {
    con.write(r, 1, "║"_cp);
    con.write(r, 80, "║"_cp);
  }
}

void DrawPackageFrame(Console& con) {
  con.write(1, 1, BoxLine("╔"_cp, "═"_cp, 78, "╗"_cp));
  con.write(1, 36, cpChar(15) + std::string(" Л У М "_cp) + cpChar(15));
  DrawFrameSides(con);
  con.write(22, 1, BoxLine("╚"_cp, "═"_cp, 78, "╝"_cp));
}

void DrawRow23Marks(Console& con) {
  for (int c = 7; c <= 75; c += 10) Put(con, 23, c, 7, 1, std::string(7, ' ') + cpChar(176));
}

void DrawVersionTexts(Console& con, const Version& v) {
  Put(con, 1, 7, 1, 7, cpChar(4) + std::string(v.version) + cpChar(4));
  con.write(1, 75, v.year);
}

void DrawHelpKeyLabel(Console& con) {
  Put(con, 23, 5, 12, 7, "F1");
  Put(con, 23, 7, 7, 1, " ПОМОЩЬ"_cp);
}

void DrawExitMark(Console& con) { Put(con, 23, 72, 23, 1, cpChar(1)); }

void DrawVersionFrame(Console& con, const Version& v) {
  DrawPackageFrame(con);
  DrawRow23Marks(con);
  DrawVersionTexts(con, v);
  Put(con, 23, 66, 12, 7, "F7");
  Put(con, 23, 68, 7, 1, " ВЫХОД"_cp);
  con.colour(0, 7);
  con.print("     ");
  DrawExitMark(con);
  con.colour(0, 7);
}

void DrawHelpFrame(Console& con) {
  con.colour(15, 1);
  con.cls();
  DrawPackageFrame(con);
  con.write(23, 2, std::string(26, ' ') + std::string("*  Нажмите любую клавишу  *"_cp));
  Put(con, 1, 68, 12, 1, "[ H E L P ]");
  con.colour(15, 1);
}

// --- Boxes.

void DrawMenuBoxSides(Console& con, Colour box, int inner) {
  for (int r = 4; r <= 8; ++r) {
    Put(con, r, 23, box.fg, box.bg, BoxLine("║"_cp, " ", inner, "║"_cp));
    con.colour(1, 0);
    con.print("  ");
    con.colour(box.fg, box.bg);
  }
}

void DrawMenuBox(Console& con, Colour box, int inner) {
  Put(con, 3, 23, box.fg, box.bg, BoxLine("╔"_cp, "═"_cp, inner, "╗"_cp));
  DrawMenuBoxSides(con, box, inner);
  con.write(8, 23, BoxLine("╚"_cp, "═"_cp, inner, "╝"_cp));
  con.colour(1, 0);
  con.print(" ");
}

// --- The program menu.

void ShowBlockMenu(Machine& m, const BlockMenuForm& form) {
  Console& con = m.console();
  if (form.reset) form.reset();
  con.resetSlots();
  con.colour(1, 7);
  con.cls();
  DrawPackageFrame(con);
  Put(con, 23, 5, 12, 7, "F1");
  con.colour(1, 7);
  DrawVersionFrame(con, form.version);
  Put(con, 23, 7, 7, 1, " ПОМОЩЬ"_cp);
  DrawMenuBox(con, Colour{15, 3}, 34);
  Put(con, 9, 24, 7, 0, form.escLine);
  Put(con, 3, form.headingCol, 1, 3, form.heading);
  HighlightMenuItemOne(m, form);
}

void ResetBlockMenu(Machine& m, const BlockMenuForm& form) { ShowBlockMenu(m, form); }

void HighlightMenuItemOne(Machine& m, const BlockMenuForm& form) {
  Console& con = m.console();
  Put(con, 5, 24, 11, 0, form.item1);
  Put(con, 6, 24, 1, 3, form.item2);
  Put(con, 7, 24, 15, 3, std::string(form.hint) + cpChar(25) + cpChar(24));
  con.colour(1, 3);
  armIf(con, Slot::F1, form.help);
  con.arm(Slot::F7, orExit(m, form.exit));
  con.arm(Slot::Down, [&m, form] { HighlightMenuItemTwo(m, form); });
  ReadKeyChoices(con,
                 {{{CharKey('1'), kEnterKey}, form.block1},
                  {{CharKey('2')}, form.block2},
                  {{kEscKey}, form.escapeOne ? form.escapeOne : mainMenu(m, true)}},
                 {kSpaceKey});
}

void HighlightMenuItemTwo(Machine& m, const BlockMenuForm& form) {
  Console& con = m.console();
  Put(con, 5, 24, 1, 3, form.item1);
  Put(con, 6, 24, 11, 0, form.item2);
  con.colour(1, 3);
  Target one = [&m, form] { HighlightMenuItemOne(m, form); };
  con.arm(Slot::Up, one);
  con.arm(Slot::Down, one);
  ReadKeyChoices(con,
                 {{{CharKey('1')}, form.block1},
                  {{CharKey('2'), kEnterKey}, form.block2},
                  {{kEscKey}, form.escapeTwo ? form.escapeTwo : mainMenu(m, false)}},
                 {kSpaceKey});
}

void StartProgram(Machine& m, const BlockMenuForm& form) {
  m.run([&m, form] { ShowBlockMenu(m, form); });
}

// --- The title screen.

void DrawTitleBox(Console& con, int inner) {
  DrawMenuBox(con, Colour{15, 1}, inner);
  Put(con, 9, 24, 1, 0, std::string(static_cast<std::size_t>(inner + 3), ' '));
  Put(con, 3, 31, 15, 1, " П Р О Г Р A M M A "_cp);
}

void DrawEnterEscBox(Console& con) {
  Put(con, 12, 33, 15, 1, "╔═════════════╗"_cp);
  con.write(13, 33, "║             ║"_cp);
  con.write(14, 33, "╚═════════════╝"_cp);
  Put(con, 13, 35, 16, 7, " ENTER/ESC ");
  con.colour(0, 7);
}

void DrawProgramTitle(Machine& m, const ProgramTitleForm& form) {
  Console& con = m.console();
  if (form.clearFirst) {
    con.colour(1, 7);
    con.cls();
    DrawVersionFrame(con, form.version);
    DrawHelpKeyLabel(con);
  }
  DrawTitleBox(con, form.inner);
  con.colour(15, 1);
  for (const PlacedText& t : form.names) con.write(t.row, t.col, t.text);
  DrawEnterEscBox(con);
  if (!form.clearFirst) {
    DrawVersionFrame(con, form.version);
    DrawHelpKeyLabel(con);
  }
  armIf(con, Slot::F1, form.help);
  con.arm(Slot::F7, orExit(m, form.exit));
  if (form.disableCursorKeys) {
    con.disable(Slot::Up);
    con.disable(Slot::Down);
  }
  ReadKeyChoices(con, {{{kEscKey}, form.escape}, {{kEnterKey}, form.enter}});
}

// --- Paging.

void PageMore(Console& con, const PagePause& pause) {
  con.locate(con.screen().row(), 1);
  con.colour(pause.colour.fg, pause.colour.bg);
  con.print(pause.text);
  con.colour(0, 7);
  con.waitAnyKey();
  con.cls();
  if (pause.heading) pause.heading();
}

int ReportPager::nextLine() {
  ++count_;
  if (count_ > linesPerPage_) {
    count_ = 0;
    PageMore(con_, pause_);
    count_ = 1;
  }
  return count_;
}

// --- The exit.

void ExitToDos(Machine& m) {
  m.console().colour(7, 0);
  m.console().cls();
  m.endProgram(0);
}

// --- The output bar.

std::vector<KeyItem> StandardOutputKeyItems() {
  return {{36, "F4", 39, " ФAЙЛ "_cp},
          {46, "F5", 49, "ЭКРAН"_cp},
          {55, "F6", 57, "ПРИНТЕР"_cp},
          {66, "F7", 68, " ВЫХОД"_cp}};
}

void DrawKeyItems(Console& con, const std::vector<KeyItem>& items) {
  for (const KeyItem& k : items) {
    Put(con, 23, k.nameCol, 12, 7, k.name);
    Put(con, 23, k.labelCol, 7, 1, k.label);
  }
}

void DrawOutputChoiceBar(Console& con, const OutputBarForm& form) {
  DrawPackageFrame(con);
  if (form.clearRow23) {
    con.write(23, 1, std::string(78, ' '));
    DrawRow23Marks(con);
  }
  DrawVersionTexts(con, form.version);
  con.write(1, 36, cpChar(15) + std::string(" Л У М "_cp) + cpChar(15));
  DrawKeyItems(con, form.items);
  DrawExitMark(con);
  Put(con, 23, form.labelCol, 0, 7, form.label);
}

void ChooseOutputTarget(Machine& m, const OutputBarForm& form, const OutputTargets& targets) {
  Console& con = m.console();
  con.colour(1, 7);
  DrawOutputChoiceBar(con, form);
  con.disable(Slot::F1);
  con.arm(Slot::F7, orExit(m, targets.exit));
  armIf(con, Slot::F5, targets.screen);
  armIf(con, Slot::F6, targets.printer);
  armIf(con, Slot::F4, targets.file);
  std::vector<KeyChoice> choices;
  if (targets.escape) choices.push_back({{kEscKey}, targets.escape});
  if (targets.enter) choices.push_back({{kEnterKey}, targets.enter});
  ReadKeyChoices(con, choices, targets.beeps);
}

}  // namespace lum
