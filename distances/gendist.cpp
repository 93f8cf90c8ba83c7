#include "gendist.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/data_dialogs.h"
#include "common/fields.h"
#include "common/print.h"
#include "common/program_screens.h"
#include "common/report_file.h"
#include "common/shell_routines.h"
#include "platform/cp866.h"
#include "platform/failure.h"

namespace lum::gendist {

namespace {

// The reports show every matrix value to three decimals:
// INT(x * 1000 + .5) / 1000.
float shown(float x) { return static_cast<float>(std::floor(static_cast<double>(x) * 1000 + 0.5) / 1000); }

// Rows a monomorphic locus takes once the rows are added: one per locus
// LP+1..L (1..L when no locus is polymorphic).
int monomorphicRowCount(const GeneticData& d) {
  const int first = d.polymorphicLoci() > 0 ? d.polymorphicLoci() + 1 : 1;
  return std::max(0, d.loci - first + 1);
}

// The printer's rows are 80 columns, as the screen's: text that runs past
// the 80th column goes on at column 1 of the next line, so a printed report
// of many populations looks as it does on the screen.
class PaperRows : public LineSink {
 public:
  explicit PaperRows(LineSink& paper) : paper_(paper) {}
  void put(std::string_view cp866) override {
    for (char c : cp866) {
      if (col_ > kColumns) endLine();
      paper_.put(std::string_view(&c, 1));
      ++col_;
    }
  }
  void endLine() override {
    paper_.endLine();
    col_ = 1;
  }
  int column() const override { return col_; }
  int width() const override { return kColumns; }

 private:
  LineSink& paper_;
  int col_ = 1;
};

// A report line as the file has it, on rows of 80 columns: the rows below
// break the line every 80 columns, while the columns of its items are
// counted along the whole line. An item past the 80th column thus stands on
// the continuation row where the longer line would have it, and the items
// after it follow on that row.
class WholeLines : public LineSink {
 public:
  explicit WholeLines(LineSink& rows) : rows_(rows) {}
  void put(std::string_view cp866) override {
    rows_.put(cp866);
    col_ += static_cast<int>(cp866.size());
  }
  void endLine() override {
    rows_.endLine();
    col_ = 1;
  }
  int column() const override { return col_; }

 private:
  LineSink& rows_;
  int col_ = 1;
};

// One row of a matrix: the population's number, then for each population
// "-" on the diagonal at dashCol(j) or the cell at valueCol(j); a line end
// and an empty line.
template <typename Cell, typename DashCol, typename ValueCol>
void writeMatrixRow(LineSink& out, int i, int populations, Cell cell, DashCol dashCol, ValueCol valueCol) {
  printPlainInteger(out, i);
  for (int j = 1; j <= populations; ++j) {
    if (j == i) {
      tabTo(out, dashCol(j));
      out.put("-");
    } else {
      tabTo(out, valueCol(j));
      printPlain(out, shown(cell(i, j)));
    }
  }
  out.endLine();
  out.endLine();
}

void writeColumnNumbers(LineSink& out, int populations, int offset) {
  for (int j = 1; j <= populations; ++j) {
    tabTo(out, 10 * j - offset);
    printPlainInteger(out, j);
  }
  out.endLine();
  out.endLine();
}

}  // namespace

void WriteNeiBlock(LineSink& out, int populations, const std::vector<PairDistances>& pairs,
                   OutputTarget target) {
  out.put(target == OutputTarget::File
              ? " Cтандаpтные дистанции M.Nei над, показатели сходства - под диагональю"_cp
              : "   Cтандаpтные дистанции M.Nei над, показатели сходства - под диагональю"_cp);
  out.endLine();
  out.endLine();
  writeColumnNumbers(out, populations, 3);
  for (int i = 1; i <= populations; ++i)
    writeMatrixRow(
        out, i, populations, [&](int a, int b) { return neiMatrixCell(pairs, a, b); },
        [](int j) { return 10 * j - 4; }, [](int j) { return 10 * j - 5; });
}

void WriteRogersBlock(LineSink& out, const GeneticData& data, const std::vector<PairDistances>& pairs,
                      OutputTarget target) {
  const int populations = data.populations;
  out.put("                 Дистанции Роджеpса над диагональю"_cp);
  out.endLine();
  out.put("                  1-D (cходство) под диагональю"_cp);
  out.endLine();
  out.endLine();
  writeColumnNumbers(out, populations, 4);
  for (int i = 1; i <= populations; ++i)
    writeMatrixRow(
        out, i, populations, [&](int a, int b) { return rogersMatrixCell(pairs, a, b); },
        [](int j) { return 10 * j - 4; }, [](int j) { return 10 * j - 6; });
  out.put(target == OutputTarget::File ? "  Расчет пpоведен по "_cp : "     Расчет пpоведен по "_cp);
  printPlainInteger(out, data.alleleRowCount());
  out.put(" фенам (аллелям) "_cp);
  printPlainInteger(out, data.loci);
  out.put(" пpизнаков (локусов)"_cp);
  out.endLine();
  out.put("                  ");
  printPlainInteger(out, data.monomorphicLoci);
  out.put(" пpизнаков (локусов) - мономоpфны"_cp);
  out.endLine();
}

// --- The program.

void GeneticDistanceProgram::resetData() {
  data_ = GeneticData{};
  pairs_.clear();
  con_.resetSlots();
}

void GeneticDistanceProgram::RunGeneticDistanceProgram() {
  resetData();
  AskPopulationAndLocusCounts();
}

void GeneticDistanceProgram::RestartGeneticDistanceInput() {
  resetData();
  AskPopulationAndLocusCounts();
}

void GeneticDistanceProgram::AskPopulationAndLocusCounts() {
  UseColour(con_, Role::Window);
  con_.cls();
  DrawScreenFrame(con_, 23);
  DrawVersionTexts(con_, kVersion30);

  auto ask = [this](int row, std::string_view prompt, FieldCheck check) -> int {
    const int value = AskCount(con_, {.row = row,
                                      .prompt = prompt,
                                      .promptRole = Role::Window,
                                      .fieldCol = 42,
                                      .width = 4,
                                      .check = std::move(check)});
    UseColour(con_, Role::Window);
    return value;
  };
  // The tables hold 30 populations and 150 loci: a count past them is asked
  // again, as is a count of monomorphic loci below 0 or above the loci.
  // A population count below 1 leaves every loop over the populations empty.
  data_.populations = std::max(ask(3, "Введите число сpавниваемых популяций "_cp,
                                   AtMost(kMaxPopulations, std::string("Не больше 30 популяций"_cp))),
                               0);
  data_.loci = ask(5, "Введите число пpизнаков (локусов)  "_cp,
                   AtMost(kMaxLoci, std::string("Не больше 150 локусов"_cp)));
  const int loci = data_.loci;
  data_.monomorphicLoci = ask(7, "Введите число мономоpфных пpизнаков "_cp, [loci](float v) {
    return v < 0 || v > std::max(loci, 0)
               ? std::string("Нужно число от 0 до "_cp) + std::to_string(std::max(loci, 0))
               : std::string();
  });

  con_.goTo([this] { EnterLocusFrequencies(); });
}

void GeneticDistanceProgram::EnterLocusFrequencies() {
  const int polymorphic = data_.polymorphicLoci();
  const int monomorphicRows = monomorphicRowCount(data_);
  for (int locus = 1; locus <= polymorphic; ++locus) {
    con_.cls();
    con_.write(3, 4, "Введите число фенов (аллелей) по пpизнаку"_cp);
    UseColour(con_, Role::Warning);
    printPlainInteger(con_, locus);
    UseColour(con_, Role::Window);
    con_.print(": ");
    // The allele rows of all loci, the monomorphic ones' included, are at
    // most 150: a count that would pass them is asked again.
    const int rowsLeft = kMaxAlleleRows - data_.alleleRowCount() - monomorphicRows;
    const int alleles =
        AskCount(con_, {.row = 3,
                        .fieldCol = 52,
                        .width = 4,
                        .check = AtMost(rowsLeft, std::string("Не больше "_cp) + std::to_string(rowsLeft) +
                                                      std::string(" фенов"_cp))});
    UseColour(con_, Role::Window);
    con_.newline();
    // A count of 0 or less gives the locus no allele row.
    const int rows = std::max(alleles, 0);
    data_.allelesPerLocus.push_back(rows);
    for (int allele = 1; allele <= alleles; ++allele) {
      AlleleRow row;
      EnterAlleleFrequencies(allele, locus, row);
      data_.rows.push_back(std::move(row));
    }
  }
  con_.goTo([this] { ShowInputDoneAndWaitOutputKey(true); });
}

void GeneticDistanceProgram::EnterAlleleFrequencies(int allele, int locus, AlleleRow& row) {
  for (;;) {
    con_.print("   Введите частоcть фена (аллеля) "_cp);
    printPlainInteger(con_, allele);
    con_.print(", пpизнака"_cp);
    printPlainInteger(con_, locus);
    con_.print(" в"_cp);
    con_.newline();
    row.assign(static_cast<std::size_t>(data_.populations), 0.0f);
    for (int population = 1; population <= data_.populations; ++population) {
      for (;;) {
        con_.print("       выбоpке "_cp);
        printPlainInteger(con_, population);
        con_.print(":");
        UseColour(con_, Role::Dialog);
        con_.print(" ");
        const float frequency = inputReal(con_);
        con_.newline();
        UseColour(con_, Role::Window);
        if (frequency <= 1) {
          row[population - 1] = frequency;
          break;
        }
        // An absolute count instead of a frequency: the same population is
        // asked again, its prompt following the message.
        con_.print(" Вводите частости, а не частоты!"_cp);
      }
    }
    con_.print("                      Пpавильно ?(Y/N)"_cp);
    con_.newline();
    if (AskYesNo(con_, EntryCheckAnswers())) return;
    con_.print("                  Повтоpите ввод"_cp);
    con_.newline();
  }
}

void GeneticDistanceProgram::ShowInputDoneAndWaitOutputKey(bool clearFirst) {
  UseColour(con_, Role::Window);
  if (clearFirst) con_.cls();
  OutputBarForm bar;
  bar.label = "   Ваpианты вывода инфоpмации :   "_cp;
  DrawOutputChoiceBar(con_, bar);
  Put(con_, 12, 20, Role::Window, "              Ввод закончен!            "_cp);
  ArmOutputKeys();
  ReadKeyChoices(con_, {}, {kSpaceKey, kEnterKey});
}

void GeneticDistanceProgram::ArmOutputKeys() {
  con_.arm(Slot::F5, [this] { ComputeStandardDistances(OutputTarget::Screen); });
  con_.arm(Slot::F6, [this] { ComputeStandardDistances(OutputTarget::Printer); });
  // F7 ends the program at once and leaves the screen as it is.
  con_.arm(Slot::F7, [this] { m_.endProgram(); });
  con_.arm(Slot::F4, [this] { AskReportFile(); });
}

void GeneticDistanceProgram::ComputePairs() {
  addMonomorphicRows(data_);
  pairs_ = computeAllPairs(data_);
}

void GeneticDistanceProgram::ComputeStandardDistances(OutputTarget output) {
  con_.cls();
  Put(con_, 12, 33, Role::ComputingNotice, " Подождите немного! "_cp);
  UseColour(con_, Role::Window);
  ComputePairs();
  if (output == OutputTarget::Printer) PrintReport();
  ShowScreenReport();
}

void GeneticDistanceProgram::ShowScreenReport() {
  WholeLines screen(con_);
  con_.cls();
  WriteNeiBlock(screen, data_.populations, pairs_, OutputTarget::Screen);
  con_.waitAnyKey();
  con_.cls();
  WriteRogersBlock(screen, data_, pairs_, OutputTarget::Screen);
  con_.waitAnyKey();
  con_.cls();
  m_.replaceWith("mmdiv.ovx");
}

void GeneticDistanceProgram::PrintReport() {
  con_.cls();
  WaitForPrinter(con_);
  PrintJob job(m_.printer());
  PaperRows rows(job.printer());
  WholeLines paper(rows);
  WriteNeiBlock(paper, data_.populations, pairs_, OutputTarget::Printer);
  WriteRogersBlock(paper, data_, pairs_, OutputTarget::Printer);
  job.finish();
  con_.goTo([this] { RestartGeneticDistanceInput(); });
}

void GeneticDistanceProgram::AskReportFile() {
  if (!AskReportFileQuestion(con_, 11)) con_.goTo([this] { ShowInputDoneAndWaitOutputKey(false); });
  WriteFileReport();
}

void GeneticDistanceProgram::WriteFileReport() {
  // Every pair is computed before the file is created: a pair whose
  // identity or distance is undefined ends the program with a file of that
  // name as it was, not replaced by a head line.
  ComputePairs();
  ReportFile file;
  OutputFileForm form;
  form.boxRow = 11;
  form.nameRow = 14;
  AskReportFileName(con_, file, form);
  WriteReportHead(file, HeadForm::DatedBanner, m_.clock());
  WriteNeiBlock(file, data_.populations, pairs_, OutputTarget::File);
  con_.cls();
  WriteRogersBlock(file, data_, pairs_, OutputTarget::File);
  file.close();
  UseColour(con_, Role::Dos);
  con_.cls();
  m_.replaceWith("mmdiv.ovx");
}

void RunGendist(Machine& m) {
  GeneticDistanceProgram program(m);
  m.run([&program] { program.RunGeneticDistanceProgram(); });
}

}  // namespace lum::gendist
