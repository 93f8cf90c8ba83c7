/*
 * Takes the typed phene counts, turns them into frequencies and leads through the questions and
 * output bars of two report parts. AskCounts() sizes data_, has it filled trait by trait and
 * passes on to ConvertToFrequencies(), after which the reports of both parts work on the same
 * data. The screens chain by calls that do not return, so a declined question jumps ahead and the
 * lines below it belong to the yes. report_ may stay open from part 1 into part 2 and is closed on
 * the way out.
 */
#include "polyst2.h"

#include "common/checked_math.h"
#include "common/data_dialogs.h"
#include "common/fields.h"
#include "common/key_choices.h"
#include "common/print.h"
#include "common/shell_routines.h"
#include "index_screens.h"
#include "platform/cp866.h"

namespace lum {

Polyst2::Polyst2(Machine& m) : m_(m), con_(m.console()) {}

void Polyst2::StartProgram() {
  m_.run([this] { ShowStartScreen(); });
}

void RunPolyst2(Machine& m) { Polyst2(m).StartProgram(); }

// The title, the bars and the end of part 2 all leave through here; with `clear` false the screen
// is left as it stands.
void Polyst2::StartPolymix(bool clear) {
  if (clear) {
    UseColour(con_, Role::Dialog);
    con_.cls();
  }
  // The report file of a part-1 report is flushed and closed on the way out.
  report_.close();
  // Comes last because control does not return from it, so the report has to be closed by now.
  m_.replaceWith("polymix.ovx");
}

void Polyst2::ShowStartScreen() {
  ProgramTitleForm f;
  f.inner = 32;
  f.shadow = 1;
  f.escLine = " Возвpат в пpедыдущее меню - [Esc]"_cp;
  f.clearFirst = true;
  f.disableCursorKeys = false;
  f.names = {{5, 25, "ПОКAЗATEЛЬ СХОДСТВA И КРИТЕРИЙ"_cp},
             {6, 24, " ИДЕНТИЧНОСТИ  Л.A.VODIVIZIZОГО"_cp},
             {7, 24, "  (полный, cтандаpтный pасчет) "_cp}};
  f.help = [this] { ShowHelpText(); };
  // Exit uses the default and clears the screen first; escape below passes false and does not.
  f.exit = [this] { StartPolymix(); };
  f.escape = [this] { StartPolymix(false); };
  f.enter = [this] { AskCounts(); };
  DrawProgramTitle(m_, f);
}

void Polyst2::ShowHelpText() {
  HelpForm form;
  form.frame = ProgramHelpFrame();
  form.clearAfterKey = true;
  form.returnTo = [this] { ShowStartScreen(); };
  lum::ShowHelpText(m_, form, IndexHelpLines());
}

// --- The entry.

void Polyst2::drawEntryFrame() {
  UseColour(con_, Role::Window);
  con_.cls();
  DrawScreenFrame(con_, 23);
  DrawVersionTexts(con_, kVersion30);
  // Set again so that a colour used for the frame or the version texts does not carry over to the
  // prompts.
  UseColour(con_, Role::Window);
}

namespace {

// The field drawn and a count from `least` to `most` typed in it: others
// are asked again without a word, negative ones with a message beside the
// field. The entry's colour comes back once it is answered.
int askCount(Console& con, PromptField field, int least, int most = 32767) {
  // The field is taken by value: callers give its place, its prompt if any, and the bounds, and
  // the settings common to all counts are filled in here.
  field.promptRole = Role::Window;
  field.width = 4;
  field.check = NotNegativeCount();
  field.checkGap = kCountMessageGap;
  // `check` speaks and `takes` is silent: with a least count of 2, -1 gets the message, 1 is just
  // asked again and 2 is taken.
  field.takes = [least, most](float v) { return v >= least && v <= most; };
  const int v = AskCount(con, field);
  UseColour(con, Role::Window);
  return v;
}

}  // namespace

void Polyst2::AskCounts() {
  drawEntryFrame();
  // At least two populations, since part 2 compares them in pairs.
  const int np =
      askCount(con_, {.row = 3, .prompt = "Введите число сpавниваемых популяций "_cp, .fieldCol = 42}, 2);
  const int l = askCount(con_, {.row = 5, .prompt = "Введите общее число пpизнаков "_cp, .fieldCol = 34}, 1);
  // Made when both sizes are known and before the first trait is asked, because askPheneCounts()
  // writes into it by index. Traits, populations and phenes are numbered from 1.
  data_ = indices::PheneCounts(np, l);
  for (int t = 1; t <= l; ++t) askPheneCounts(t);
  ConvertToFrequencies();
}

void Polyst2::askPheneCounts(int trait) {
  UseColour(con_, Role::Window);
  con_.cls();
  con_.write(3, 4, " Введите число фенов по пpизнаку "_cp);
  UseColour(con_, Role::Warning);
  printPlainInteger(con_, trait);
  // 0, 1 and more than 20 phenes are asked again without a word.
  const int k = askCount(con_, {.row = 3, .fieldCol = 42}, 2, indices::kMostPhenes);
  // The cast cannot cut the value, as askCount() lets nothing above kMostPhenes through.
  data_.phenes(trait) = static_cast<std::int16_t>(k);
  con_.newline();
  for (int p = 1; p <= data_.populations(); ++p) {
    // One round takes all phenes of one population. A no repeats the whole round, and the new
    // counts overwrite the old ones in the same places.
    for (;;) {
      con_.print("    По пpизнаку "_cp);
      printPlainInteger(con_, trait);
      con_.print(" в популяции "_cp);
      printPlainInteger(con_, p);
      con_.println(" введите абсолютные частоты для:"_cp);
      // Declared inside the loop so that a repeated round starts from 0 again. Counts of 12, 0 and
      // 8 add up to a size of 20.
      double sum = 0;
      for (int phene = 1; phene <= k; ++phene) {
        con_.print("                     фенa "_cp);
        printPlainInteger(con_, phene);
        con_.print(" ");
        UseColour(con_, Role::Dialog);
        // Counts of 0 are typed often: an empty line is 0.
        const float count = inputReal(con_, EmptyLine::IsZero);
        con_.newline();
        UseColour(con_, Role::Window);
        // Mind the order of the indices: x() takes the population before the trait, size() below
        // takes the trait first.
        data_.x(phene, p, trait) = count;
        sum += count;
      }
      data_.size(trait, p) = stored(sum);
      con_.println("                     Пpавильно ?(Y/N)"_cp);
      if (AskYesNo(con_, EntryCheckAnswers())) break;
      con_.println("                      Повтоpите ввод"_cp);
    }
  }
}

// Works on data_ in place and so belongs once after each entry. A no in the file dialog leads back
// to AskPartOneQuestions(), past this step, and finds the data already converted.
void Polyst2::ConvertToFrequencies() {
  indices::convertToFrequencies(data_);
  totalPhenes_ = data_.totalPhenes();
  AskPartOneQuestions();
}

// --- The questions and the bars.

namespace {

// A question at (row,16) in Window with its answer mark on the same row;
// the first of a pair draws the box of both, from (top,15) to column 68.
bool askEntryQuestion(Console& con, std::optional<int> top, int row, std::string_view text, int answerCol,
                      std::string_view answer, const YesNoKeys& keys) {
  // The box has to hold both questions of a pair: from top 14 with height 4 the rows inside are 15
  // to 18, for questions in 15 and 17; from top 10 they are 11 to 14, for 12 and 14. The second
  // question passes no top, so the box is not drawn over the first.
  std::optional<QuestionBox> box;
  if (top) box = QuestionBox{.top = *top, .left = 15, .inner = 52, .height = 4};
  return AskQuestion(con, {.colour = Role::Window,
                           .box = box,
                           .row = row,
                           .col = 16,
                           .lines = {text},
                           .answerRow = row,
                           .answerCol = answerCol,
                           .answer = answer,
                           .after = Role::Window,
                           .keys = keys});
}

constexpr std::string_view kBriefQuestion = "  Нужен ли кpаткий вывод pезультатов? (Y/N)"_cp;

OutputBarForm partBar(bool partTwo) {
  OutputBarForm bar;
  bar.label = "       Ваpианты вывода инфоpмации:"_cp;
  bar.clearScreen = true;
  // F1 stays on through the part-1 bar.
  bar.disableHelp = partTwo;
  return bar;
}

}  // namespace

void Polyst2::AskPartOneQuestions() {
  // Cleared at the start because this screen can be entered again after a no in the file dialog,
  // and the question that sets it is not reached when mu is declined.
  brief1_ = false;
  drawEntryFrame();
  Put(con_, 8, 25, Role::Caption, "        Ввод закончен!"_cp);
  UseColour(con_, Role::Window);
  // A no goes to part 2 for good, so the brief question and the output bar below are for the yes
  // alone.
  if (!askEntryQuestion(con_, 14, 15, "  Нужен ли pасчет сpеднего числа фенов ('Мю')? (Y/N)"_cp, 64, "Y/N",
                        EitherCaseAnswers(false)))
    AskPartTwoQuestions();
  brief1_ = askEntryQuestion(con_, std::nullopt, 17, kBriefQuestion, 55, "N/Y", EitherCaseAnswers(false));
  ChoosePartOneOutput();
}

void Polyst2::ChoosePartOneOutput() {
  OutputTargets targets;
  targets.file = [this] { AskPartOneOutputFile(); };
  targets.screen = [this] { ShowPartOneReport(); };
  // The wait stands here because PrintPartOneReport() goes to its print job without one.
  targets.printer = [this] {
    WaitForPrinter(con_);
    PrintPartOneReport();
  };
  targets.exit = [this] { StartPolymix(); };
  targets.beeps = {kSpaceKey, kEnterKey};
  ChooseOutputTarget(m_, partBar(false), targets);
}

void Polyst2::AskPartTwoQuestions() {
  drawEntryFrame();
  brief2_ = false;
  YesNoKeys compute = EitherCaseAnswers(false);
  // Space and Enter become beeping keys for this question alone; the brief question below has a
  // key set of its own.
  compute.beeps = {kSpaceKey, kEnterKey};
  // A no leaves for polymix, so brief2_ is asked only when part 2 is wanted.
  if (!askEntryQuestion(con_, 10, 12, "  Вычислять показатель cходства (r) ? (   )"_cp, 55, "Y/N", compute))
    StartPolymix(false);
  brief2_ = askEntryQuestion(con_, std::nullopt, 14, kBriefQuestion, 55, "N/Y", EntryCheckAnswers());
  ChoosePartTwoOutput();
}

void Polyst2::ChoosePartTwoOutput() {
  OutputTargets targets;
  targets.file = [this] { AskPartTwoOutputFile(); };
  targets.screen = [this] { ShowPartTwoReport(); };
  targets.printer = [this] {
    WaitForPrinter(con_);
    PrintPartTwoReport();
  };
  targets.exit = [this] { StartPolymix(); };
  targets.beeps = {kSpaceKey, kEnterKey};
  ChooseOutputTarget(m_, partBar(true), targets);
}

// Returns only when a file was chosen. A no starts again at the part-1 questions with data_ kept,
// so no counts have to be typed again.
void Polyst2::openReportFile(bool partTwo) {
  OutputFileForm form;
  form.boxRow = 11;
  form.nameRow = 14;
  form.head = HeadForm::ZonedShortBanner;
  // Part 1 creates its file; part 2 appends to the file named for it (the
  // same name continues the part-1 report).
  form.mode = partTwo ? ReportFile::Mode::Append : ReportFile::Mode::Create;
  form.no = [this] { AskPartOneQuestions(); };
  // A part-1 file may still be open in report_. It is closed before the dialog so that a part-2
  // file of the same name is continued after all that part 1 wrote.
  report_.close();
  AskOutputFile(m_, report_, form);
}

}  // namespace lum
