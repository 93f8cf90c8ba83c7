#include "mmdiv.h"

#include <cmath>

#include "common/fields.h"
#include "common/numfmt.h"
#include "common/shell_routines.h"
#include "platform/cp866.h"

namespace lum {

namespace {

// Settings common to the three help pages. The caller supplies the screen to go back to and
// changes single fields afterwards, as ShowGeneticHelpText does with clearAfterKey.
HelpForm helpForm(Target returnTo) {
  HelpForm form;
  form.frame = ProgramHelpFrame();
  form.clearAfterKey = true;
  form.returnTo = std::move(returnTo);
  return form;
}

}  // namespace

// The profile is kept by reference, so it has to outlive the object; a temporary MmdivBuild passed
// here would leave build_ dangling.
Mmdiv::Mmdiv(Machine& m, const MmdivBuild& build) : m_(m), con_(m.console()), build_(build) {}

void RunMmdiv(Machine& m) { RunMmdivBuild(m, Build30()); }

void RunMmdivBuild(Machine& m, const MmdivBuild& build) {
  // The program object lives in this frame and the callback refers to it, so it must exist for as
  // long as run is executing.
  Mmdiv program(m, build);
  m.run([&program] { program.ShowBlockMenu(); });
}

void Mmdiv::dosColour() {
  if (build_.dosColourBeforeMainMenu) UseColour(con_, Role::Dos);
}

// Assigning fresh objects also drops what an abandoned calculation left behind. neiFileReport_
// belongs to the reset because AskOutputFile reads it to choose between the two reports.
void Mmdiv::resetData() {
  files_ = FrequencyFiles{};
  tables_ = FrequencyTables{};
  association_ = SampleTraitMatrix{};
  data_ = mmd::TransformedData{};
  neiFiles_ = FrequencyFiles{};
  neiP_ = SampleTraitMatrix{};
  neiFileReport_ = false;
}

// Built anew for each call, so that ShowBlockMenu and ResetBlockMenu offer the same texts and
// targets. The callbacks hold this, and resetData is handed over for the menu routine to call.
BlockMenuForm Mmdiv::menuForm() {
  BlockMenuForm f;
  f.version = build_.version;
  f.heading = " М Е Н Ю "_cp;
  f.item1 = " 1-Pасчет фенетических дистанций  "_cp;
  // Static, so that the joined text is composed once and stays valid for anything that only views
  // it.
  static const std::string item2 =
      std::string(" 2-Расчет "_cp) + "\"" + std::string("генетических дистанций"_cp) + "\"";
  f.item2 = item2;
  f.hint = "  Выбеpите нужную пpоцедуpу  "_cp;
  f.escLine = "     Выход в главное меню - [Esc]    "_cp;
  f.block1 = [this] { ShowMmdTitle(); };
  f.block2 = [this] { ShowGeneticTitle(); };
  f.help = [this] { ShowHelpText(); };
  f.exit = [this] { ExitToDos(); };
  f.reset = [this] { resetData(); };
  // Only a profile without the colour step sets this target, which starts lummenu.ovx in place of
  // this program; otherwise the form's default stands.
  if (!build_.dosColourBeforeMainMenu) f.escapeOne = [this] { m_.replaceWith("lummenu.ovx"); };
  return f;
}

// The lum:: prefix is needed here and in the other wrappers: inside the class the plain name finds
// the member and hides the shared routine.
void Mmdiv::ShowBlockMenu() { lum::ShowBlockMenu(m_, menuForm()); }

void Mmdiv::ResetBlockMenu() { lum::ResetBlockMenu(m_, menuForm()); }

void Mmdiv::ShowHelpText() {
  HelpForm form = helpForm([this] { ShowBlockMenu(); });
  // The other two help pages leave endPage at its default; only the menu's page names the two
  // cursor slots.
  form.endPage = {Slot::Up, Slot::Down};
  lum::ShowHelpText(m_, form, HelpLines(2, build_.menuHelp));
}

void Mmdiv::ExitToDos() {
  // With exitClears off, the shared exit routine is skipped and the program ends with the screen
  // as it is.
  if (build_.exitClears) lum::ExitToDos(m_);
  m_.endProgram();
}

// --- The MMD block.

void Mmdiv::ShowMmdTitle() {
  ProgramTitleForm f;
  f.version = build_.version;
  f.disableCursorKeys = build_.cursorKeysOffOnTitles;
  f.inner = 34;
  f.names = {{5, 25, " PACЧЕТA ФЕНЕТИЧЕСКИХ ДИСТAHЦИЙ"_cp},
             {6, 24, " ПО КОМПЛЕКСУ ФЕНОВ НЕМЕТРИЧЕСКИХ"_cp},
             {7, 30, " ПОРОГОВЫХ ПРИЗНAКОВ"_cp}};
  f.help = [this] { ShowMmdHelpText(); };
  f.exit = [this] { ExitToDos(); };
  f.escape = [this] { ShowBlockMenu(); };
  f.enter = [this] { AskSampleAndTraitCounts(); };
  DrawProgramTitle(m_, f);
}

void Mmdiv::ShowMmdHelpText() {
  lum::ShowHelpText(m_, helpForm([this] { ShowMmdTitle(); }), HelpLines(2, build_.mmdHelp));
}

void Mmdiv::AskSampleAndTraitCounts() {
  // askTwoFileTable does not return, so neither this branch nor the next can run on into the
  // three-file dialog below.
  if (build_.countsOnOneLine) {
    DrawDataDialogScreen(con_);
    AskCountsOnOneLine(files_, "Введите число выбоpок,(запятая!) число пpизнаков: "_cp);
    askTwoFileTable(9);
  }
  if (!build_.associationFile) {
    // Two files; the cursor keys keep the menu's targets; the question is
    // always asked.
    CountsDialogForm form = TwoFileCountsDialog();
    form.disableCursorKeys = false;
    form.names[1].width = 26;
    lum::AskSampleAndTraitCounts(con_, files_, form);
    askTwoFileTable(11);
  }
  lum::AskSampleAndTraitCounts(con_, files_, FullCountsDialog());
  // Everything the block will hold, before its first table is made: the
  // tables read and θ (after Hartman, which keeps no association table, one
  // fewer).
  requireTableMemory(
      mmd::keptTables(files_.noAssociation ? mmd::MmdMethod::Hartman : mmd::MmdMethod::Sjovold),
      files_.samples, files_.traits);
  // Without an association table Sjovold's transformation has no input, so the table question and
  // the method menu are both passed over and Hartman's starts at once.
  if (files_.noAssociation) {
    readData();
    TransformHartman();
  }
  files_.noTable = false;
  // PrintFrequencyTable does not come back, so the skip below is reached only on a no. The reading
  // is left to whichever of the two is taken.
  if (AskPrintTable(con_)) PrintFrequencyTable();
  SkipFrequencyTable();
}

void Mmdiv::askTwoFileTable(int row) {
  // K, N and θ, before the first is made.
  requireTableMemory(mmd::keptTables(mmd::MmdMethod::BerrySmith), files_.samples, files_.traits);
  files_.noTable = false;
  if (AskPrintTable(con_, row, "Печатать таблицу встpeчаемости фенов по выбоpкам ?(N/Y)"_cp))
    PrintFrequencyTable();
  SkipFrequencyTable();
}

void Mmdiv::AskCountsOnOneLine(FrequencyFiles& files, std::string_view prompt) {
  Put(con_, 3, 54, Role::Field, blanks(9));
  Put(con_, 3, 4, Role::Dialog, prompt);
  UseColour(con_, Role::Field);
  con_.locate(3, 54);
  // Two whole numbers of the 16-bit range, not below 0 (a table is made
  // from each).
  const std::vector<float> counts = inputRealsWhere(con_, 2, [](const std::vector<float>& v) {
    for (float c : v)
      if (!(c >= 0 && c <= 32767 && c == std::floor(c))) return false;
    return true;
  });
  files.samples = static_cast<std::int16_t>(counts[0]);
  files.traits = static_cast<std::int16_t>(counts[1]);
  con_.write(3, 54, plainInteger(files.samples) + "," + plainInteger(files.traits));
  UseColour(con_, Role::Dialog);
  for (int r = 4; r <= 7; ++r) con_.write(r, 1, std::string("║"_cp) + blanks(30));
  files.numerator = AskText(con_, {.row = 5,
                                   .prompt = "Bведите имя файла-числителей: "_cp,
                                   .fieldCol = 36,
                                   .width = 27,
                                   .fieldFirst = true});
  files.denominator = AskText(con_, {.row = 7,
                                     .prompt = "Введите имя файла-знаменателей: "_cp,
                                     .fieldCol = 36,
                                     .width = 26,
                                     .fieldFirst = true});
  UseColour(con_, Role::Dialog);
}

// Replaces tables_ as a whole, so reading again never mixes two sets of files. association_ is
// left untouched when the build has no such file or the dialog was answered without one.
void Mmdiv::readData() {
  tables_ = ReadFrequencyFiles(files_);
  if (build_.associationFile && !files_.noAssociation) association_ = ReadAssociationFile(files_);
}

void Mmdiv::SkipFrequencyTable() {
  lum::SkipFrequencyTable(con_, files_);
  readData();
  ChooseMmdMethod();
}

void Mmdiv::PrintFrequencyTable() {
  lum::PrintFrequencyTable(
      m_, build_.anscombeInTable ? FullFrequencyTable() : PercentFrequencyTable(), [this] { readData(); },
      tables_.counts, tables_.sides);
  AskComputeDistances();
}

void Mmdiv::AskComputeDistances() {
  // A yes goes straight to the method menu without another reading, since the print routine was
  // given readData. The lines below serve only a no.
  if (lum::AskComputeDistances(con_, build_.dosColourBeforeMainMenu ? Role::Dos : Role::Dialog))
    ChooseMmdMethod();
  dosColour();
  ReturnToMainMenu(m_);
}

void Mmdiv::ChooseMmdMethod() {
  if (build_.keysOffInDialogs)
    for (Slot s : {Slot::Down, Slot::Up, Slot::F1, Slot::F6, Slot::F7}) con_.disable(s);
  con_.write(3, 4, build_.methodTitle);
  Put(con_, 5, 6, Role::Dialog, build_.method1);
  Put(con_, 5, 4, Role::Field, "  1   ");
  Put(con_, 7, 6, Role::Dialog, build_.method2);
  Put(con_, 7, 4, Role::Field, "  2   ");
  UseColour(con_, Role::Dialog);
  for (int r : build_.methodMenuBlankRows) con_.write(r, 4, blanks(build_.methodMenuBlanks));
  Put(con_, 23, 1, Role::Window,
      "      Нажмите нужную цифpу на клавиатуpе ! Отказ и выход в МЕНЮ чеpез <<Esc>> "_cp);
  UseColour(con_, Role::Dialog);
  ReadKeyChoices(con_, {{{CharKey('1')},
                         [this] {
                           if (build_.associationFile) TransformSjovold();
                           TransformBerrySmith();
                         }},
                        {{CharKey('2')}, [this] { TransformHartman(); }},
                        {{kEscKey}, [this] {
                           dosColour();
                           ReturnToMainMenu(m_);
                         }}});
}

void Mmdiv::waitLine() {
  if (build_.beepAtTransformation) con_.beep();
  Put(con_, 23, 1, Role::Blinking, std::string(" Подождите пожалуйста !"_cp) + blanks(55));
}

void Mmdiv::TransformSjovold() {
  waitLine();
  // The tables read become the transformation's, without a copy.
  data_ = mmd::transformSjovold(std::move(tables_.counts), std::move(tables_.sides), std::move(association_));
  // The moved-from tables are given a definite empty state; from here on the counts have to be
  // taken from data_.
  tables_ = FrequencyTables{};
  association_ = SampleTraitMatrix{};
  ChooseOutputTarget();
}

// Needs only the two tables, so association_ is neither passed nor cleared; readData does not fill
// it in a build that comes this way.
void Mmdiv::TransformBerrySmith() {
  waitLine();
  data_ = mmd::transformBerrySmith(std::move(tables_.counts), std::move(tables_.sides));
  tables_ = FrequencyTables{};
  ChooseOutputTarget();
}

void Mmdiv::TransformHartman() {
  waitLine();
  // The association table, when one was read, is not needed.
  association_ = SampleTraitMatrix{};
  data_ = mmd::transformHartman(std::move(tables_.counts), std::move(tables_.sides));
  tables_ = FrequencyTables{};
  ChooseOutputTarget();
}

void Mmdiv::ChooseOutputTarget() {
  if (!build_.fileReports) {
    // The frame of the data dialog stays: row 23 and the texts of row 1.
    UseColour(con_, Role::Window);
    con_.write(23, 1, blanks(78));
    DrawRow23Marks(con_);
    DrawVersionTexts(con_, build_.version);
    DrawPackageTitle(con_);
    ChooseOutputWithoutFiles(
        4, "             Ваpианты вывода инфоpмации :"_cp, [this] { ShowScreenReport(); },
        [this] { LoopPrinterSamples(); });
  }
  ChooseOutputWithFiles(
      false, [this] { ShowScreenReport(); }, [this] { LoopPrinterSamples(); }, [this] { ShowBlockMenu(); });
}

void Mmdiv::ChooseOutputWithFiles(bool neiReport, Target screen, Target printer, Target escape) {
  OutputBarForm bar;
  bar.version = build_.version;
  bar.label = "      Ваpианты вывода инфоpмации :"_cp;
  OutputTargets targets;
  // The flag is set only when F4 is chosen, just before the dialog that reads it, and neiReport is
  // captured by value because this frame's parameter is no longer its concern by then.
  targets.file = [this, neiReport] {
    neiFileReport_ = neiReport;
    AskOutputFile();
  };
  targets.screen = std::move(screen);
  // Copied here and moved only into enter below, because F6 and Enter share one target; moving it
  // at this point would leave Enter with an empty one.
  targets.printer = printer;
  targets.exit = [this] { ExitToDos(); };
  targets.escape = std::move(escape);
  targets.enter = std::move(printer);
  lum::ChooseOutputTarget(m_, bar, targets);
}

void Mmdiv::ChooseOutputWithoutFiles(int labelCol, std::string_view label, Target screen, Target printer) {
  // Blank label fields that the label then covers, as the bar was drawn.
  Put(con_, 23, 18, Role::KeyLabel, blanks(6));
  Put(con_, 23, 28, Role::Highlight, blanks(6));
  Put(con_, 23, 38, Role::Highlight, blanks(6));
  DrawKeyBar(con_, {.items = ScreenPrinterExitKeyItems(), .markCol = kExitMarkCol});
  Put(con_, 23, labelCol, Role::Dialog, label);
  // F1: the menu's help page, and from it the menu with the data reset.
  con_.arm(Slot::F1, [this] { ShowHelpText(); });
  con_.arm(Slot::F7, [this] { ExitToDos(); });
  con_.arm(Slot::F5, screen);
  con_.arm(Slot::F6, printer);
  ReadKeyChoices(con_, {{{kEscKey}, [this] { ShowBlockMenu(); }}, {{kEnterKey}, printer}});
}

// --- The genetic block.

void Mmdiv::ShowGeneticTitle() {
  ProgramTitleForm f;
  f.version = build_.version;
  f.disableCursorKeys = build_.cursorKeysOffOnTitles;
  f.inner = 32;
  f.clearFirst = true;
  f.names = {{5, 25, "PACЧЕТA ГЕНЕТИЧЕСКИХ ДИСТAHЦИЙ"_cp},
             {6, 24, "       ПО КОМПЛЕКСУ ЧAСТОТ   "_cp},
             {7, 30, "    ФЕНОВ/AЛЛЕЛЕЙ    "_cp}};
  // Goes through OpenGeneticHelp, which sets the panel colour and clears the screen before the
  // page is drawn.
  f.help = [this] { OpenGeneticHelp(); };
  f.exit = [this] { ExitToDos(); };
  f.escape = [this] { ShowBlockMenu(); };
  f.enter = [this] { ChooseGeneticVariant(); };
  DrawProgramTitle(m_, f);
}

void Mmdiv::OpenGeneticHelp() {
  UseColour(con_, Role::Panel);
  con_.cls();
  ShowGeneticHelpText();
}

void Mmdiv::ShowGeneticHelpText() {
  static const std::string heading = std::string("                      Расчет "_cp) + "\"" +
                                     std::string("генетических"_cp) + "\"" + std::string(" дистанций"_cp);
  // The heading takes row 2 by itself, which is why the profile's lines are numbered from row 3.
  std::vector<HelpLine> lines{HelpLine{2, 4, {TextPiece{Role::Panel, heading}}}};
  for (HelpLine& l : HelpLines(3, build_.geneticHelp)) lines.push_back(l);
  HelpForm form = helpForm([this] { ShowGeneticTitle(); });
  // No clearing after the key: the title screen it returns to asks for that itself with
  // clearFirst. The MMD title does not, so its help page keeps the setting on.
  form.clearAfterKey = false;
  lum::ShowHelpText(m_, form, lines);
}

void Mmdiv::ChooseGeneticVariant() {
  UseColour(con_, Role::Dialog);
  con_.cls();
  con_.disable(Slot::F1);
  DrawScreenFrame(con_);
  UseColour(con_, Role::Window);
  int row = 9;
  if (build_.shortGenetic) {
    for (std::string_view t : {"╔═════════════════════════════════════════════╗"_cp,
                               "║     Выбеpите ваpиант pасчета:               ║"_cp,
                               "║ 1-Кpаткий (по всем пpизнакам только 2 фена) ║"_cp,
                               "║ 2-Cтандаpтный (более 2 фенов на пpизнак)    ║"_cp, build_.geneticMenuHint,
                               "╚═════════════════════════════════════════════╝"_cp})
      con_.write(row++, 18, t);
    UseColour(con_, Role::Dialog);
    if (build_.keysOffInDialogs)
      for (Slot s : {Slot::F1, Slot::F5, Slot::Up, Slot::Down, Slot::F6}) con_.disable(s);
    ReadKeyChoices(con_,
                   {{{CharKey('1')}, [this] { AskShortGeneticData(); }},
                    {{CharKey('2')}, [this] { m_.replaceWith(build_.standardGenetic); }},
                    {{kEscKey}, [this] { ResetBlockMenu(); }}},
                   {kSpaceKey, kEnterKey});
  }
  for (std::string_view t : {"╔═════════════════════════════════════════════╗"_cp,
                             "║                                             ║"_cp,
                             "║ 1- Пpовести pасчет 'генетических' дистанций ║"_cp,
                             "║ 2- Веpнуться в пpедыдущее меню  [ESC]       ║"_cp,
                             "║     Нажмите клавишу с нужной цифpой.        ║"_cp,
                             "╚═════════════════════════════════════════════╝"_cp})
    con_.write(row++, 18, t);
  UseColour(con_, Role::Dialog);
  for (Slot s : {Slot::F1, Slot::F5, Slot::Up, Slot::Down, Slot::F6}) con_.disable(s);
  ReadKeyChoices(con_,
                 {{{CharKey('1')}, [this] { m_.replaceWith("gendist.ovx"); }},
                  {{CharKey('2'), kEscKey}, [this] { ShowBlockMenu(); }}},
                 {kSpaceKey, kEnterKey});
}

}  // namespace lum
