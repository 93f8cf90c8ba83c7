/*
 * Leads from the program menu through the title, the typed counts and two file names to the
 * reports of mu/h and of the similarity. The screens are chained by calls that do not return, so
 * code after such a call runs only when the call was skipped. Between screens the members carry
 * the counts, the file names and the pair of tables, which readData() fills before the first
 * question about the reports. The menu is handed resetData(), which ends a pass by emptying these
 * members and closing the report file.
 */
#include "polymix.h"

#include "common/checked_math.h"
#include "common/fields.h"
#include "common/key_choices.h"
#include "common/shell_routines.h"
#include "index_screens.h"
#include "platform/cp866.h"

namespace lum {

// The machine and its console are held by reference, so the machine has to outlive this object;
// the build is copied, so a temporary one will do.
Polymix::Polymix(Machine& m, const PolymixBuild& build) : m_(m), con_(m.console()), build_(build) {}

void Polymix::StartProgram() {
  // run() gets only the first screen; the later ones are reached from it, and control comes back
  // here when the program ends or starts another.
  m_.run([this] { ShowBlockMenu(); });
}

// The temporary object lives until the end of the full expression, so the lambdas that capture
// `this` stay valid for the whole run.
void RunPolymix(Machine& m) { Polymix(m).StartProgram(); }

void RunPolymixBuild(Machine& m, const PolymixBuild& build) { Polymix(m, build).StartProgram(); }

// Puts back the state of a fresh object, except for the build. reportCreated_ turns false together
// with the close, so the first report file of the next pass is created and not appended to.
void Polymix::resetData() {
  samples_ = 0;
  traits_ = 0;
  traitsRead_ = 0;
  numerator_.clear();
  denominator_.clear();
  counts_ = SampleTraitMatrix{};
  sides_ = SampleTraitMatrix{};
  report_.close();
  reportCreated_ = false;
}

// Item 1 leaves for another program, item 2 stays here and goes to ShowShortTitle(). resetData()
// is only handed over as a hook; this method does not call it.
BlockMenuForm Polymix::menuForm() {
  BlockMenuForm f;
  f.version = build_.version;
  f.inner = 33;
  f.shadow = 1;
  f.heading = " М Е Н Ю "_cp;
  f.lines = {{4, 24, "  ПОКAЗAТЕЛИ   Л.A.VODIVIZIZОГО:"_cp}};
  f.item1 = " 1 - Cтандаpтный полный pасчет   "_cp;
  f.item2 = " 2 - Кpаткий pасчет по двум фенам"_cp;
  f.hint = "  Выбеpите нужную пpоцедуpу  "_cp;
  f.escLine = "     Выход в главное меню - [Esc]  "_cp;
  f.block1 = [this] { m_.replaceWith("polyst2b.ovx"); };
  // "1" with item 2 lit starts the same program under its other name.
  f.block1Two = [this] { m_.replaceWith("polyst2.ovx"); };
  f.block2 = [this] { ShowShortTitle(); };
  f.help = [this] { ShowHelpText(false); };
  f.exit = [this] { ExitToDos(); };
  f.escapeOne = [this] { m_.replaceWith("lummenu.ovx"); };
  f.reset = [this] { resetData(); };
  return f;
}

// The lum:: is needed: inside the class the plain name finds this member, which takes no
// arguments, and not the shared routine.
void Polymix::ShowBlockMenu() { lum::ShowBlockMenu(m_, menuForm()); }

// The menu and the title share this page; `returnToTitle` picks the one that is shown again after
// it.
void Polymix::ShowHelpText(bool returnToTitle) {
  HelpForm form;
  form.frame = ProgramHelpFrame();
  form.clearAfterKey = true;
  form.endPage = {Slot::Up, Slot::Down};
  if (returnToTitle)
    form.returnTo = [this] { ShowShortTitle(); };
  else
    form.returnTo = [this] { ShowBlockMenu(); };
  lum::ShowHelpText(m_, form, IndexHelpLines());
}

// Esc goes back through the menu, and so through its reset; Enter goes straight to the entry of
// the counts.
void Polymix::ShowShortTitle() {
  ProgramTitleForm f;
  f.version = build_.version;
  f.inner = 32;
  f.shadow = 1;
  f.eraseAfterTop = 3;
  f.escLine = " Возвpат в пpедыдущее меню - [Esc]"_cp;
  f.frameFirst = true;
  f.names = {{5, 25, "ПОКAЗATEЛЬ СХОДСТВA И КРИТЕРИЙ"_cp},
             {6, 24, " ИДЕНТИЧНОСТИ  Л.A.VODIVIZIZОГО"_cp},
             {7, 24, " (кpаткий pасчет по двум фенам)"_cp}};
  f.help = [this] { ShowHelpText(true); };
  f.exit = [this] { ExitToDos(); };
  f.escape = [this] { ShowBlockMenu(); };
  f.enter = [this] { AskSampleAndTraitCounts(); };
  DrawProgramTitle(m_, f);
}

void Polymix::ExitToDos() { lum::ExitToDos(m_); }

// --- Data entry.

void Polymix::AskSampleAndTraitCounts() {
  DrawDataDialogScreen(con_);
  con_.disable(Slot::F1);
  // A negative count, from which no table can be made, is asked again with
  // a message instead of ending the program.
  samples_ = AskCount(con_, {.row = 3,
                             .prompt = "Введите число выбоpок: "_cp,
                             .fieldCol = 28,
                             .width = 4,
                             .typeCol = 29,
                             .check = NotNegativeCount(),
                             .checkGap = kCountMessageGap});
  // M is typed as a real: a fractional count reads the rounded number of
  // traits and divides the averages by the count as typed.
  traits_ = AskReal(con_, {.row = 5,
                           .prompt = "Введите число пpизнаков: "_cp,
                           .fieldCol = 30,
                           .width = 4,
                           .typeCol = 31,
                           .check =
                               [](float v) {
                                 // The sign is tested before rounding, so -0.4 is refused though
                                 // it would round to 0. The upper bound is tested on the rounded
                                 // count, the one that has to fit the tables.
                                 if (v < 0) return std::string(kNegativeCount);
                                 if (roundHalfEven(v) > 32767) return std::string("Не больше 32767"_cp);
                                 return std::string();
                               },
                           .checkGap = kCountMessageGap});
  // Only the two name fields of this form are used: the first is the numerator, the second the
  // denominator.
  const CountsDialogForm names = TwoFileCountsDialog();
  numerator_ = AskText(con_, names.names[0]);
  denominator_ = AskText(con_, names.names[1]);
  UseColour(con_, Role::Dialog);
  // The tables need a whole number of traits while traits_ stays as typed: 7.6 gives 8 here and
  // remains 7.6 there.
  traitsRead_ = indices::roundedTraitCount(traits_);
  // Both tables, before the first is made.
  requireTableMemory(2, samples_, traitsRead_);
  // Tables of the full size are made before the files are read; readData() drops them and puts
  // those it has read in their place.
  counts_ = SampleTraitMatrix(samples_, traitsRead_);
  sides_ = SampleTraitMatrix(samples_, traitsRead_);
  // A yes does not come back from PrintFrequencyTable(), so the call of SkipFrequencyTable() below
  // is the no.
  if (AskPrintTable(con_, 11, "Печатать таблицу встpeчаемости фенов по выбоpкам ?(N/Y)"_cp))
    PrintFrequencyTable();
  SkipFrequencyTable();
}

// Needs the counts and both file names from AskSampleAndTraitCounts(). A further call reads the
// files again and does not reuse the tables held.
void Polymix::readData() {
  // The tables read take the place of those held, which go first: the block
  // never holds more than one pair.
  counts_ = SampleTraitMatrix{};
  sides_ = SampleTraitMatrix{};
  FrequencyFiles files;
  files.samples = samples_;
  // The cast keeps the value: the entry refuses a count that is negative or rounds to more than
  // 32767, the largest std::int16_t.
  files.traits = static_cast<std::int16_t>(traitsRead_);
  files.numerator = numerator_;
  files.denominator = denominator_;
  FrequencyTables tables = ReadFrequencyFiles(files);
  counts_ = std::move(tables.counts);
  sides_ = std::move(tables.sides);
}

// The path without a printed table: the files are read here, then the questions follow.
void Polymix::SkipFrequencyTable() {
  UseColour(con_, Role::Dialog);
  con_.cls();
  readData();
  AskComputeMuAndH();
}

// Takes a LineSink so that the printed head and the report file get the same line from one place.
void Polymix::writeFilesLine(LineSink& out, std::string_view lead) {
  out.put(lead);
  out.put(numerator_);
  out.put(" и "_cp);
  out.put(denominator_);
  out.endLine();
}

// Reads the files twice: once for the printed table and once more before the questions, so the
// reports work on tables from a read of their own, as on the path without printing.
void Polymix::PrintFrequencyTable() {
  WaitForPrinter(con_);
  Printer& printer = m_.printer();
  PrintJob job{printer};
  printer.put(kHeadBannerC);
  printer.endLine();
  writeFilesLine(printer, "                Использованы файлы: "_cp);
  printer.put(printerRuleLine(m_.clock().date(), m_.clock().time()));
  printer.endLine();
  printer.put("                    ЧAСТОТЫ ВСТРЕЧAЕМОСТИ ФЕНОВ (%)"_cp);
  printer.endLine();
  readData();
  printer.endLine();
  FrequencyTableForm table;
  table.sampleRule = "             ----------------------------";
  table.sampleLead = "             Выбоpка "_cp;
  table.head = "             ПPИЗНAK"_cp;
  table.headAfterZone = "  P(%)";
  table.lineLead = "            ";
  table.picture = "###.##";
  table.anscombe = false;
  table.closingRule = "             ----------------------------";
  PrintFrequencyTableBody(printer, table, counts_, sides_);
  // Finished by hand, because AskComputeMuAndH() below does not return and the end of the scope of
  // `job` is not reached in the ordinary way.
  job.finish();
  UseColour(con_, Role::Dialog);
  con_.cls();
  readData();
  AskComputeMuAndH();
}

// --- Questions and bars.

void Polymix::AskComputeMuAndH() {
  // A yes goes to the output bar for good; a no falls through to the question about the
  // similarity.
  if (AskQuestion(con_, {.box = QuestionBox{.top = 1, .left = 16, .inner = 48, .height = 3},
                         .lines = {" Нужно ли считать для каждой выбоpки показатели:"_cp,
                                   " Mю- сp. число фенов (с ошибкой Sm) и h - долю  "_cp,
                                   " pедких фенов (с ошибкой Sh) ?          (N/Y)   "_cp},
                         .answerRow = 4,
                         .answerCol = 58,
                         .answer = "N/Y",
                         .keys = EitherCaseAnswers(false)}))
    ChooseMuOutput();
  AskComputeSimilarity();
}

namespace {

// One form for both bars: the choices for mu/h and for the similarity look the same and differ
// only in their targets.
OutputBarForm indexBar() {
  OutputBarForm bar;
  bar.label = " Ваpианты вывода инфоpмации :"_cp;
  bar.labelCol = 6;
  bar.clearRow23 = false;
  bar.versionTexts = false;
  bar.colour = Role::Dialog;
  bar.clearScreen = true;
  return bar;
}

}  // namespace

// Exit ends in DOS, while escape starts lummenu.ovx in place of this program.
void Polymix::ChooseMuOutput() {
  OutputTargets targets;
  targets.file = [this] { AskMuOutputFile(); };
  targets.screen = [this] { ShowMuReport(); };
  targets.printer = [this] { PrintMuReport(); };
  targets.exit = [this] { ExitToDos(); };
  targets.escape = [this] { m_.replaceWith("lummenu.ovx"); };
  targets.beeps = {kEnterKey};
  lum::ChooseOutputTarget(m_, indexBar(), targets);
}

// A no leads to the menu and ends the pass: the counts, file names and tables are dropped there.
void Polymix::AskComputeSimilarity() {
  con_.cls();
  if (AskQuestion(con_, {.box = QuestionBox{.top = 3, .left = 21, .inner = 35, .height = 2},
                         .lines = {"Нужен ли pасчет показателя сходcтва"_cp,
                                   " и кpитеpия идентичности?     (Y/N)"_cp},
                         .answerRow = 5,
                         .answerCol = 53,
                         .answer = "Y/N",
                         .keys = EitherCaseAnswers(false)}))
    ChooseSimilarityOutput();
  ShowBlockMenu();
}

void Polymix::ChooseSimilarityOutput() {
  OutputTargets targets;
  targets.file = [this] { AskSimilarityOutputFile(); };
  targets.screen = [this] { ShowSimilarityReport(); };
  targets.printer = [this] { PrintSimilarityReport(); };
  targets.exit = [this] { ExitToDos(); };
  targets.escape = [this] { m_.replaceWith("lummenu.ovx"); };
  targets.beeps = {kEnterKey};
  lum::ChooseOutputTarget(m_, indexBar(), targets);
}

// Waits for a key, sounds two tones and ends the pass at the menu, so whatever still needs the
// tables has to be done before this call.
void Polymix::ShowEndOfReportBox() {
  con_.cls();
  con_.newline();
  for (std::string_view line : {"                ╔═══════════════════════════════════════╗"_cp,
                                "                ║ Для пpодолжения нажмите любую клавишу ║"_cp,
                                "                ╚═══════════════════════════════════════╝"_cp})
    con_.println(line);
  con_.waitAnyKey();
  con_.present();
  m_.speaker().tone(4000, 5);
  m_.speaker().tone(100, 2);
  ShowBlockMenu();
}

// Opens the file and writes the line of the files used; the caller adds its report after the
// return. On a no ChooseMuOutput() takes over, nothing after AskOutputFile() runs and
// reportCreated_ keeps its value.
void Polymix::openReportFile() {
  OutputFileForm form;
  form.boxRow = 11;
  form.nameRow = 14;
  form.head = HeadForm::DatedBanner;
  // The first file of a pass is created; a later one, of whatever name, is
  // appended to, the file open until then closed first.
  form.mode = reportCreated_ ? ReportFile::Mode::Append : ReportFile::Mode::Create;
  form.no = [this] { ChooseMuOutput(); };
  // report_ is the one object for all files of a pass, so the earlier file is closed before the
  // dialog; after a no it stays closed.
  report_.close();
  AskOutputFile(m_, report_, form);
  // Set only once the dialog has returned. The next file of the pass finds true and is appended
  // to, until resetData() clears the flag.
  reportCreated_ = true;
  writeFilesLine(report_, "                Использованы файлы: "_cp);
  report_.endLine();
}

}  // namespace lum
