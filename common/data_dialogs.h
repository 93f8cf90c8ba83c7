// The dialogs of the frequency programs: the numbers of samples and traits
// and the data file names, the reading of the data files, the printed table
// of phene frequencies, the question whether to compute, and the report-file
// dialog with the head line of the file.
//
// As with the program screens, each routine is the program's full form
// built from pieces; a program whose dialog differs composes the pieces.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/fields.h"
#include "common/matrix.h"
#include "common/report_file.h"
#include "common/report_head.h"
#include "platform/machine.h"

namespace lum {

// What the data dialog asks.
struct FrequencyFiles {
  std::int16_t samples = 0;  // S
  std::int16_t traits = 0;   // T
  std::string numerator{};   // names as typed, without the blanks around
  std::string denominator{};
  std::string association{};  // empty: no association file
  bool noAssociation = false;
  bool noTable = false;  // the printed table was declined
};

// --- The data dialog.

// Colour Dialog, clear, the package frame, and the hint on row 23
// "Cтаpайтесь не ошибаться ...".
void DrawDataDialogScreen(Console& con);

struct CountsDialogForm {
  // The numerator, denominator and (where there is one) association fields.
  std::vector<PromptField> names{};
  bool disableCursorKeys = true;  // Up and Down off before the counts
  bool disableHelpKey = true;     // F1 off before the sample count
  // What the counts must pass: a negative count, which no table can be
  // made from, is asked again on its row.
  FieldCheck sampleCheck = NotNegative();
  FieldCheck traitCheck = NotNegative();
};
// mmdiv's form: the three file rows 7, 9 and 11.
CountsDialogForm FullCountsDialog();
// The two file rows 7 and 9 (no association file).
CountsDialogForm TwoFileCountsDialog();

// The screen, S at (3,29), T at (5,31), the names; then colour Dialog. With an
// association row, an empty association name sets noAssociation.
void AskSampleAndTraitCounts(Console& con, FrequencyFiles& files, const CountsDialogForm& form);

// The printed-table question at (row, 4) with "N/Y" again at (row, 55) in
// Field; only "y" (true) and "n" (false) answer it.
bool AskPrintTable(Console& con, int row, std::string_view question);
// mmdiv's question on row 13.
bool AskPrintTable(Console& con);
// The answer "n": colour Dialog and the no-table flag.
void SkipFrequencyTable(Console& con, FrequencyFiles& files);

// --- Reading.

struct FrequencyTables {
  SampleTraitMatrix counts;  // K, from the numerator file
  SampleTraitMatrix sides;   // N, from the denominator file
};
// The numerator file into K, then the denominator file into N, each read
// by readMatrixFile.
FrequencyTables ReadFrequencyFiles(const FrequencyFiles& files);
// The association file into Ф.
SampleTraitMatrix ReadAssociationFile(const FrequencyFiles& files);

// --- The printed table of phene frequencies.

struct FrequencyTableForm {
  std::string_view title{};          // printed before the files are read
  std::string_view sampleRule{};     // before each sample
  std::string_view sampleLead{};     // followed by the sample as a plain integer
  std::string_view head{};           // the column head
  std::string_view headAfterZone{};  // after a zone move ("" for none)
  std::string_view lineLead{};       // before the trait's running number
  std::string_view picture{};        // of P (and A)
  bool anscombe = true;              // A = (K + 0.375)/(N + 0.75)*100 after P
  std::string_view closingRule{};    // after the last sample
};
// mmdiv's table: P and Anscombe's A.
FrequencyTableForm FullFrequencyTable();
// The earlier distance builds' table: P only, in "###.##".
FrequencyTableForm PercentFrequencyTable();

// Per sample the rule, the sample line, the head and one line per trait (r,
// the next zone, P = K/N*100 and A), then the closing rule; what comes before
// the first sample (an empty line, a title) is the caller's. A zero
// denominator is the DivisionByZero failure.
void PrintFrequencyTableBody(LineSink& out, const FrequencyTableForm& form, const SampleTraitMatrix& counts,
                             const SampleTraitMatrix& sides);
// The whole: the printer prompt, an empty line on the screen, colour Dos,
// the title to the printer, `readFiles` (which fills the tables), an empty
// line and the body to the printer, the end of the print job.
void PrintFrequencyTable(Machine& m, const FrequencyTableForm& form, const std::function<void()>& readFiles,
                         const SampleTraitMatrix& counts, const SampleTraitMatrix& sides);

// An empty line on the screen, `colour`, clear, the question at (9,4);
// "y": colour Dialog, clear, true; "n": false (the caller leaves). Other keys
// are ignored.
bool AskComputeDistances(Console& con, Role colour = Role::Dos);

// --- The report-file dialog.

struct OutputFileForm {
  int boxRow = 11;   // the box on rows boxRow..boxRow+2 at column 18
  int nameRow = 14;  // the name field at (nameRow, 20)
  HeadForm head = HeadForm::DatedBanner;
  ReportFile::Mode mode = ReportFile::Mode::Create;
  Target no{};  // "N", "n" or Esc
};
// mmdiv's rows: the box on rows 13 to 15, the name on row 16.
OutputFileForm FullOutputFileForm(Target no);

// "Будете выводить pезультаты в файл ?"; Y, y or Enter: true; N, n or Esc:
// false; Space beeps.
bool AskReportFileQuestion(Console& con, int boxRow);
// The name box and field; the file is opened. A name that cannot be opened
// gets a short message under the field and is asked again.
void AskReportFileName(Console& con, ReportFile& file, const OutputFileForm& form);
// The head lines of a report file in their form, dated now.
void WriteReportHead(LineSink& out, HeadForm form, const Clock& clock);
// The whole dialog: on a yes the file is opened and its head written, and
// the caller's file report follows; a no continues at form.no.
void AskOutputFile(Machine& m, ReportFile& file, const OutputFileForm& form);

}  // namespace lum
