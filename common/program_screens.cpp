/*
 * Draws the menu, title and output screens, and ends each by arming function-key slots and
 * entering a key loop whose targets lead to the next screen. StartProgram runs ShowBlockMenu
 * inside Machine::run; from there the two highlight states hand control to each other until a key
 * picks a block, the exit or the main menu. The screens share the console's slots, cursor and
 * current colour, so the order of the drawing calls matters. Paging stands apart: it returns to
 * the report that called it.
 */
#include "common/program_screens.h"

#include "platform/cp866.h"

namespace lum {

namespace {

// A target, or the F7 exit where none is given.
Target orExit(Machine& m, const Target& t) {
  if (t) return t;
  return [&m] { ExitToDos(m); };
}

// Starts the main menu program, after colour 7,0 where asked.
Target mainMenu(Machine& m, bool colourFirst) {
  return [&m, colourFirst] {
    if (colourFirst) UseColour(m.console(), Role::Dos);
    m.replaceWith("lummenu.ovx");
  };
}

// An empty target changes nothing here: the slot keeps whatever it held before, it is not
// disabled.
void armIf(Console& con, Slot slot, const Target& target) {
  if (target) con.arm(slot, target);
}

}  // namespace

// --- Frames.

void DrawVersionFrame(Console& con, const Version& v) {
  DrawScreenFrame(con);
  DrawRow23Marks(con);
  DrawVersionTexts(con, v);
  DrawKeyBar(con, {.items = {ExitKeyItem()}});
  UseColour(con, Role::Dialog);
  // Printed at the cursor, so the blanks depend on where the F7 item's DrawKeyBar left it; no
  // positioned write may come between.
  con.print("     ");
  DrawKeyBar(con, {.markCol = kExitMarkCol});
  UseColour(con, Role::Dialog);
}

void DrawMenuBox(Console& con, Role box, int inner, int shadow) {
  // The height counts the rows between the borders: 4 rows inside borders at rows 3 and 8. Row 9
  // stays free for the Esc line or a shadow drawn by the caller.
  DrawShadowBox(con, {.top = 3,
                      .left = 23,
                      .inner = inner,
                      .height = 4,
                      .box = box,
                      .shadowWidth = shadow,
                      .bottomShadow = false});
}

// --- The program menu.

void ShowBlockMenu(Machine& m, const BlockMenuForm& form) {
  Console& con = m.console();
  if (form.reset) form.reset();
  con.resetSlots();
  UseColour(con, Role::Window);
  con.cls();
  DrawVersionFrame(con, form.version);
  DrawKeyBar(con, {.items = {HelpKeyItem()}});
  DrawMenuBox(con, Role::MenuBox, form.inner, form.shadow);
  Put(con, 9, 24, Role::Dos, form.escLine);
  Put(con, 3, form.headingCol, Role::MenuItem, form.heading);
  for (const PlacedText& t : form.lines) Put(con, t.row, t.col, Role::MenuItem, t.text);
  HighlightMenuItemOne(m, form);
}

void ResetBlockMenu(Machine& m, const BlockMenuForm& form) { ShowBlockMenu(m, form); }

void HighlightMenuItemOne(Machine& m, const BlockMenuForm& form) {
  Console& con = m.console();
  Put(con, 5, 24, Role::LitItem, form.item1);
  Put(con, 6, 24, Role::MenuItem, form.item2);
  Put(con, 7, 24, Role::MenuBox, std::string(form.hint) + cpChar(25) + cpChar(24));
  UseColour(con, Role::MenuItem);
  armIf(con, Slot::F1, form.help);
  con.arm(Slot::F7, orExit(m, form.exit));
  // The form is captured by value, so the armed target does not depend on the reference passed in
  // here.
  con.arm(Slot::Down, [&m, form] { HighlightMenuItemTwo(m, form); });
  ReadKeyChoices(con,
                 {{{CharKey('1'), kEnterKey}, form.block1},
                  {{CharKey('2')}, form.block2},
                  {{kEscKey}, form.escapeOne ? form.escapeOne : mainMenu(m, true)}},
                 {kSpaceKey});
}

// Relies on state one having run: the hint line, F1 and F7 are neither drawn nor armed again here.
// With only two items, Up and Down both lead back to item 1.
void HighlightMenuItemTwo(Machine& m, const BlockMenuForm& form) {
  Console& con = m.console();
  Put(con, 5, 24, Role::MenuItem, form.item1);
  Put(con, 6, 24, Role::LitItem, form.item2);
  UseColour(con, Role::MenuItem);
  Target one = [&m, form] { HighlightMenuItemOne(m, form); };
  con.arm(Slot::Up, one);
  con.arm(Slot::Down, one);
  ReadKeyChoices(con,
                 {{{CharKey('1')}, form.block1Two ? form.block1Two : form.block1},
                  {{CharKey('2'), kEnterKey}, form.block2},
                  {{kEscKey}, form.escapeTwo ? form.escapeTwo : mainMenu(m, false)}},
                 {kSpaceKey});
}

void StartProgram(Machine& m, const BlockMenuForm& form) {
  m.run([&m, form] { ShowBlockMenu(m, form); });
}

// --- The title screen.

void DrawTitleBox(Console& con, const ProgramTitleForm& form) {
  DrawMenuBox(con, Role::Panel, form.inner, form.shadow);
  // Starts just past the right border: with inner 32 the border is at column 56 and the blanks
  // begin at 57.
  if (form.eraseAfterTop > 0) Put(con, 3, 25 + form.inner, Role::Dialog, blanks(form.eraseAfterTop));
  if (form.escLine.empty())
    Put(con, 9, 24, Role::Shadow, blanks(form.inner + 3));
  else
    Put(con, 9, 24, Role::Dos, form.escLine);
  Put(con, 3, 31, Role::Panel, " П Р О Г Р A M M A "_cp);
}

void DrawEnterEscBox(Console& con) {
  Put(con, 12, 33, Role::Panel, "╔═════════════╗"_cp);
  con.write(13, 33, "║             ║"_cp);
  con.write(14, 33, "╚═════════════╝"_cp);
  Put(con, 13, 35, Role::EnterEsc, " ENTER/ESC ");
  UseColour(con, Role::Dialog);
}

void DrawProgramTitle(Machine& m, const ProgramTitleForm& form) {
  Console& con = m.console();
  // Clearing implies the frame comes first, since cls would wipe one drawn earlier. Either way the
  // frame is drawn once, before or after the box.
  const bool frameFirst = form.clearFirst || form.frameFirst;
  if (frameFirst) {
    UseColour(con, Role::Window);
    if (form.clearFirst) con.cls();
    DrawVersionFrame(con, form.version);
    DrawKeyBar(con, {.items = {HelpKeyItem()}});
  }
  DrawTitleBox(con, form);
  UseColour(con, Role::Panel);
  for (const PlacedText& t : form.names) con.write(t.row, t.col, t.text);
  DrawEnterEscBox(con);
  // DrawEnterEscBox left Dialog as the current colour, and the frame is drawn in it.
  if (!frameFirst) {
    DrawVersionFrame(con, form.version);
    DrawKeyBar(con, {.items = {HelpKeyItem()}});
  }
  armIf(con, Slot::F1, form.help);
  con.arm(Slot::F7, orExit(m, form.exit));
  // The menu's highlight states arm these two slots with jumps to themselves; switched off, they
  // cannot lead from the title back into the menu.
  if (form.disableCursorKeys) {
    con.disable(Slot::Up);
    con.disable(Slot::Down);
  }
  ReadKeyChoices(con, {{{kEscKey}, form.escape}, {{kEnterKey}, form.enter}});
}

// --- Paging.

void PageMore(Console& con, const PagePause& pause) {
  con.locate(pause.row > 0 ? pause.row : con.screen().row(), pause.col);
  UseColour(con, pause.colour);
  con.print(pause.text);
  UseColour(con, pause.after);
  con.waitAnyKey();
  con.cls();
  if (pause.heading) pause.heading();
}

// With 20 lines per page, calls 1 to 20 return their own number; call 21 pauses first and returns
// 1. Lines written by the heading are not counted, so linesPerPage has to leave room for them.
int ReportPager::nextLine() {
  ++count_;
  if (count_ > linesPerPage_) {
    count_ = 0;
    PageMore(con_, pause_);
    count_ = 1;
  }
  return count_;
}

// Pauses after the line instead of before it: with 20 lines per page the 20th call pauses at once
// and leaves the count at 0.
void ReportPager::lineWritten() {
  if (++count_ < linesPerPage_) return;
  count_ = 0;
  PageMore(con_, pause_);
}

// --- The exit.

void ExitToDos(Machine& m) {
  UseColour(m.console(), Role::Dos);
  m.console().cls();
  m.endProgram(0);
}

// --- The output bar.

void DrawOutputChoiceBar(Console& con, const OutputBarForm& form) {
  DrawScreenFrame(con);
  if (form.clearRow23) {
    con.write(23, 1, blanks(78));
    // After the blanks, which could otherwise overwrite the marks.
    DrawRow23Marks(con);
  }
  if (form.versionTexts) {
    // The package title again in the version's colour: the frame may be
    // in another (flasym and anova draw it in the current colour).
    DrawVersionTexts(con, form.version);
    DrawPackageTitle(con);
  }
  DrawKeyBar(con, {.items = form.items, .markCol = kExitMarkCol});
  Put(con, 23, form.labelCol, Role::Dialog, form.label);
}

void ChooseOutputTarget(Machine& m, const OutputBarForm& form, const OutputTargets& targets) {
  Console& con = m.console();
  UseColour(con, form.colour);
  if (form.clearScreen) con.cls();
  DrawOutputChoiceBar(con, form);
  if (form.disableHelp) con.disable(Slot::F1);
  con.arm(Slot::F7, orExit(m, targets.exit));
  armIf(con, Slot::F5, targets.screen);
  armIf(con, Slot::F6, targets.printer);
  armIf(con, Slot::F4, targets.file);
  // Esc and Enter become choices only when they have a target, so the loop is never handed an
  // empty one for them.
  std::vector<KeyChoice> choices;
  if (targets.escape) choices.push_back({{kEscKey}, targets.escape});
  if (targets.enter) choices.push_back({{kEnterKey}, targets.enter});
  ReadKeyChoices(con, choices, targets.beeps);
}

}  // namespace lum
