/*
 * Asks for the sizes and names of the data files, reads them, prints the frequency table and opens
 * the report file. The answers gather in a FrequencyFiles, which the reading functions then use,
 * so the dialog has to come before the reading. What varies, such as rows, wording and pictures,
 * sits in form structures, while the functions fix the order of the steps. Table printing runs the
 * reading itself as a callback, partway through the job.
 */
#include "common/data_dialogs.h"

#include "common/checked_math.h"
#include "common/fields.h"
#include "common/key_choices.h"
#include "common/print.h"
#include "common/shell_routines.h"
#include "platform/cp866.h"

namespace lum {

namespace {

// A percentage of the printed table in single precision; a zero divisor is
// the failure the package has always stopped on.
float percentOf(double numerator, double denominator, int sample, int trait) {
  // Both steps can fail and both report this cell: divide on a zero denominator, stored on a
  // result beyond single precision. For 3 out of 8 the result is 37.5.
  const std::string where = cellName(sample, trait);
  return stored(divide(numerator, denominator, where) * 100, where);
}

// The report-file dialog's box on rows row..row+2 at column 18, in Dialog,
// with `text` inside.
QuestionForm reportFileBox(int row, std::string_view text) {
  // The yes/no question and the file name prompt both use this box, so at the same row the second
  // covers the first.
  return {.box = QuestionBox{.top = row, .left = 18, .inner = 42}, .lines = {text}};
}

}  // namespace

// --- The data dialog.

void DrawDataDialogScreen(Console& con) {
  UseColour(con, Role::Dialog);
  con.cls();
  DrawScreenFrame(con);
  con.write(23, 2, "Cтаpайтесь не ошибаться пpи вводе: пpовеpьте, испpавьте и лишь затем <Enter>"_cp);
}

namespace {

// A data file name: the field at column 36, 27 columns wide.
PromptField nameField(int row, std::string_view prompt) {
  return {.row = row, .prompt = prompt, .fieldCol = 36, .width = 27};
}

}  // namespace

// The order matters: AskSampleAndTraitCounts stores the answers by position, as numerator,
// denominator and association.
CountsDialogForm FullCountsDialog() {
  return CountsDialogForm{{nameField(7, "Bведите имя файла-числителей: "_cp),
                           nameField(9, "Введите имя файла-знаменателей: "_cp),
                           nameField(11, "Введите имя файла-ассоциаций:  "_cp)}};
}

CountsDialogForm TwoFileCountsDialog() {
  return CountsDialogForm{{nameField(7, "Bведите имя файла-числителей: "_cp),
                           nameField(9, "Введите имя файла-знаменателей: "_cp)}};
}

void AskSampleAndTraitCounts(Console& con, FrequencyFiles& files, const CountsDialogForm& form) {
  DrawDataDialogScreen(con);
  if (form.disableCursorKeys) {
    con.disable(Slot::Up);
    con.disable(Slot::Down);
  }
  const PromptField samples{.row = 3,
                            .prompt = "Введите число выбоpок: "_cp,
                            .fieldCol = 28,
                            .width = 4,
                            .typeCol = 29,
                            .check = form.sampleCheck};
  DrawPromptField(con, samples);
  // This field is drawn and typed in separate calls, unlike the trait count below, so that F1 can
  // be turned off after the prompt appears and before typing starts.
  if (form.disableHelpKey) con.disable(Slot::F1);
  files.samples = TypeCount(con, samples);
  files.traits = AskCount(con, {.row = 5,
                                .prompt = "Введите число пpизнаков: "_cp,
                                .fieldCol = 30,
                                .width = 4,
                                .typeCol = 31,
                                .check = form.traitCheck});
  // These pointers stand in the order of form.names; the loop's limit of 3 keeps a longer form
  // from running past them.
  std::string* names[] = {&files.numerator, &files.denominator, &files.association};
  for (std::size_t i = 0; i < form.names.size() && i < 3; ++i) *names[i] = AskText(con, form.names[i]);
  UseColour(con, Role::Dialog);
  // Reset first, so that an earlier pass with the same structure leaves no trace. Only a form that
  // asks for the third name can set it again: after the two-file dialog it stays false, although
  // no association file was named.
  files.noAssociation = false;
  if (form.names.size() >= 3 && files.association.empty()) files.noAssociation = true;
}

bool AskPrintTable(Console& con, int row, std::string_view question) {
  // The answer column is fixed to suit the default question: from column 4, the N of "(N/Y)" is
  // its 52nd character and falls on column 55. Another wording should keep its answer at the same
  // place.
  return AskQuestion(con, {.row = row,
                           .col = 4,
                           .lines = {question},
                           .answerRow = row,
                           .answerCol = 55,
                           .answer = "N/Y",
                           .keys = LowerCaseAnswers()});
}

bool AskPrintTable(Console& con) {
  return AskPrintTable(con, 13, "Печатать таблицы встpeчаемости фенов на пpинтеpе ?(N/Y)"_cp);
}

void SkipFrequencyTable(Console& con, FrequencyFiles& files) {
  UseColour(con, Role::Dialog);
  files.noTable = true;
}

// --- Reading.

FrequencyTables ReadFrequencyFiles(const FrequencyFiles& files) {
  FrequencyTables out;
  // Both files are read with the same sizes, so one pair of sample and trait numbers addresses
  // matching cells in the two matrices.
  out.counts = readMatrixFile(files.numerator, files.samples, files.traits);
  out.sides = readMatrixFile(files.denominator, files.samples, files.traits);
  return out;
}

SampleTraitMatrix ReadAssociationFile(const FrequencyFiles& files) {
  // noAssociation is not consulted here; the caller has to test it first, or an empty name is
  // passed on as it is.
  return readMatrixFile(files.association, files.samples, files.traits);
}

// --- The printed table.

FrequencyTableForm FullFrequencyTable() {
  FrequencyTableForm f;
  f.title = "         ЧAСТОТA ВСТРЕЧAЕМОСТИ ФЕНОВ (%)"_cp;
  f.sampleRule = "        ----------------------------";
  f.sampleLead = "         Выбоpка "_cp;
  f.head = "         Пpизнак      P(%)   Anscombe(%)"_cp;
  f.lineLead = "            ";
  f.picture = "    ###.##   ";
  f.anscombe = true;
  f.closingRule = "         ----------------------------";
  return f;
}

FrequencyTableForm PercentFrequencyTable() {
  // Starts from the full form, so the title and the sample lines stay common to both tables.
  FrequencyTableForm f = FullFrequencyTable();
  f.head = "         Пpизнак"_cp;
  f.headAfterZone = "  P(%)";
  f.lineLead = "      ";
  f.picture = "###.##";
  f.anscombe = false;
  f.closingRule = "----------------------------";
  return f;
}

void PrintFrequencyTableBody(LineSink& out, const FrequencyTableForm& form, const SampleTraitMatrix& counts,
                             const SampleTraitMatrix& sides) {
  // Samples and traits count from 1, and the limits come from counts alone, so sides must be at
  // least as large.
  for (int s = 1; s <= counts.samples(); ++s) {
    out.put(form.sampleRule);
    out.endLine();
    out.put(form.sampleLead);
    printPlainInteger(out, s);
    out.endLine();
    out.put(form.head);
    // The values below are printed after a zone jump, so a heading placed the same way lines up
    // with them.
    if (!form.headAfterZone.empty()) {
      nextZone(out);
      out.put(form.headAfterZone);
    }
    out.endLine();
    for (int t = 1; t <= counts.traits(); ++t) {
      const double k = counts(s, t);
      const double n = sides(s, t);
      out.put(form.lineLead);
      printPlainInteger(out, t);
      nextZone(out);
      printPicture(out, form.picture, percentOf(k, n, s, t));
      // The added constants keep the share off both ends: 0 of 8 prints 4.29 and 8 of 8 prints
      // 95.71. A zero n never gets this far, because the plain percentage before it has already
      // failed.
      if (form.anscombe) printPicture(out, form.picture, percentOf(k + 0.375, n + 0.75, s, t));
      out.endLine();
    }
  }
  out.put(form.closingRule);
  out.endLine();
}

void PrintFrequencyTable(Machine& m, const FrequencyTableForm& form, const std::function<void()>& readFiles,
                         const SampleTraitMatrix& counts, const SampleTraitMatrix& sides) {
  Console& con = m.console();
  WaitForPrinter(con);
  con.newline();
  UseColour(con, Role::Dos);
  PrintJob job(m.printer());
  Printer& printer = job.printer();
  printer.put(form.title);
  printer.endLine();
  // counts and sides must refer to the matrices this call fills, since they are first used after
  // it. The title is already put by then, even if the reading fails.
  readFiles();
  printer.endLine();
  PrintFrequencyTableBody(printer, form, counts, sides);
  job.finish();
}

bool AskComputeDistances(Console& con, Role colour) {
  con.newline();
  UseColour(con, colour);
  con.cls();
  con.write(9, 4, "    Расчитывать фенетические дистанции?(Y/N)"_cp);
  if (!AskYesNo(con, LowerCaseAnswers())) return false;
  UseColour(con, Role::Dialog);
  con.cls();
  return true;
}

// --- The report-file dialog.

OutputFileForm FullOutputFileForm(Target no) {
  OutputFileForm f;
  // The box takes rows 13 to 15, which leaves row 16 for the name field.
  f.boxRow = 13;
  f.nameRow = 16;
  f.no = std::move(no);
  return f;
}

bool AskReportFileQuestion(Console& con, int boxRow) {
  QuestionForm question = reportFileBox(boxRow, " Будете выводить pезультаты в файл ?(   ) "_cp);
  question.answerRow = boxRow + 1;
  // Text inside the box starts at column 19, and the first of the three blanks in the parentheses
  // is its 38th character, hence 56.
  question.answerCol = 56;
  question.answer = "Y/N";
  question.after = Role::Window;
  question.keys = ReportFileAnswers();
  return AskQuestion(con, question);
}

void AskReportFileName(Console& con, ReportFile& file, const OutputFileForm& form) {
  // A form with its own prompt shows it with the field instead of drawing the box.
  if (form.prompt.empty())
    DrawQuestion(con, reportFileBox(form.boxRow, " Введите имя файла для вывода инфоpмации: "_cp));
  const PromptField field{.row = form.nameRow,
                          .promptCol = form.promptCol,
                          .prompt = form.prompt,
                          .fieldCol = form.nameCol,
                          .width = form.nameWidth,
                          .fieldFirst = true};
  DrawPromptField(con, field);
  locateField(con, field);
  // A name that cannot be opened is told under the field, and the field is
  // asked again; the message goes, and what it covered comes back, when a
  // name is taken.
  FieldRetry name(con);
  for (;;) {
    // No value means the file is now open, so the caller can write to it as soon as this function
    // returns.
    const std::optional<ErrorKind> refused = file.tryOpen(trimBlanks(name.edit()), form.mode);
    if (!refused) break;
    name.refuseWith(errorMessage(*refused), colourOf(Role::Dialog));
  }
  name.accept();
  UseColour(con, Role::Dialog);
}

void WriteReportHead(LineSink& out, HeadForm form, const Clock& clock) {
  for (const std::string& line : reportHeadLines(form, clock.date(), clock.time())) {
    out.put(line);
    out.endLine();
  }
}

void AskOutputFile(Machine& m, ReportFile& file, const OutputFileForm& form) {
  Console& con = m.console();
  // goTo has to leave this function, because nothing below looks at the answer again.
  if (!AskReportFileQuestion(con, form.boxRow)) con.goTo(form.no);
  AskReportFileName(con, file, form);
  WriteReportHead(file, form.head, m.clock());
}

}  // namespace lum
