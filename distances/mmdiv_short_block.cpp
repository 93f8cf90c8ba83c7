// The short Nei and Rogers block of the earlier distance builds: its
// dialog, the reading and printed table of the two data files, the
// frequencies, the output bar and the three reports. Every trait is a locus
// of two alleles; each report computes every pair anew from P.
#include "common/data_dialogs.h"
#include "common/fields.h"
#include "common/key_choices.h"
#include "common/print.h"
#include "common/shell_routines.h"
#include "mmdiv.h"
#include "nei_short.h"
#include "platform/cp866.h"

namespace lum {

namespace {

// The five result lines of a pair, by target.
constexpr std::string_view kPrinterLabels[] = {
    "          Число пpизнаков (локусов)                  N = "_cp,
    "     1    Несмещенная дистанция Нея (Nei,1978)      Dn = "_cp,
    "     2    Индекс сходства Нея (Nei,1972)            In = "_cp,
    "     3    Дистанция Роджеpса  (Rogers,1972)         Dr = "_cp,
    "     4    Показатель сходства (1 - Dr)              Ir = "_cp};
// Differs from the last printer label only in spacing: one more blank before the bracket and one
// fewer after it, so "Ir =" keeps its column. ShowNeiScreenReport swaps it in.
constexpr std::string_view kScreenLastLabel = "     4    Показатель сходства  (1 - Dr)             Ir = "_cp;
constexpr std::string_view kFileLabels[] = {"          Число пpизнаков (локусов)              N  = "_cp,
                                            "     1    Несмещенная дистанция Нея (Nei,1978)   Dn = "_cp,
                                            "     2    Индекс сходства Нея (Nei,1972)         In = "_cp,
                                            "     3    Дистанция Роджеpса  (Rogers,1972)      Dr = "_cp,
                                            "     4    Показатель сходства (1 - Dr)           Ir = "_cp};

constexpr std::string_view kPairRule = "        ════════════════════════════════════════════════"_cp;
constexpr std::string_view kClosingRule = "         ═════════════════════════════════════════════════"_cp;

// The results in the order of the labels: N, Dn, In, Dr, Ir.
// On the screen each line is followed by an empty one.
void writeResults(LineSink& out, const std::string_view (&labels)[5], const nei::ShortPair& pair,
                  bool emptyLines = false) {
  // The values are matched to the labels by index alone, so a change of order here must be made in
  // both label tables too. The locus count is widened to double so that one array and one loop
  // serve all five lines.
  const double values[] = {static_cast<double>(pair.loci), pair.dn, pair.in, pair.dr, pair.ir};
  for (int i = 0; i < 5; ++i) {
    out.put(labels[i]);
    printPlain(out, values[i]);
    out.endLine();
    if (emptyLines) out.endLine();
  }
}

// Build 2.1 puts its lines further left.
FrequencyTableForm neiFrequencyTable(bool build21) {
  // Starts from the shared percent table and overrides only the texts that differ, so whatever is
  // not set here follows PercentFrequencyTable.
  FrequencyTableForm f = PercentFrequencyTable();
  f.sampleRule = "        ----------------------------";
  f.sampleLead = build21 ? "        Выбоpка "_cp : "               Выбоpка "_cp;
  f.head = build21 ? "        Пpизнак"_cp : "            Пpизнак"_cp;
  f.lineLead = build21 ? "" : "         ";
  f.closingRule = "        ----------------------------";
  return f;
}

}  // namespace

// Collects the two counts and the two file names into neiFiles_, then hands over to askNeiTable,
// which starts the reading and computing. The counts come first because the table memory is
// checked against them before a file is read.
void Mmdiv::AskShortGeneticData() {
  UseColour(con_, Role::Dialog);
  BlankRows(con_, 9, 14, 18, 47);
  con_.write(23, 2, "Cтаpайтесь не ошибаться пpи вводе: пpовеpьте, испpавьте и лишь затем <Enter>"_cp);
  if (build_.countsOnOneLine) {
    AskCountsOnOneLine(neiFiles_, "Введите число выбоpок,(запятая!) число локусов: "_cp);
    // No return follows, so this branch counts on the call leaving through one of the menu
    // routines that end its chain. If it came back, the questions below would be asked as well.
    askNeiTable(9);
  }
  // A negative count, which no table can be made from, is asked again.
  neiFiles_.samples = AskCount(con_, {.row = 3,
                                      .prompt = "Введите число выбоpок: "_cp,
                                      .fieldCol = 28,
                                      .width = 4,
                                      .typeCol = 29,
                                      .check = NotNegative()});
  // A count of 0 is not negative and passes; it fails later in shortPair, where no loci make Jx·Jy
  // zero.
  neiFiles_.traits = AskCount(con_, {.row = 5,
                                     .prompt = "Введите число локусов: "_cp,
                                     .fieldCol = 28,
                                     .width = 4,
                                     .typeCol = 29,
                                     .check = NotNegative()});
  if (build_.keysOffInDialogs)
    for (Slot s : {Slot::F1, Slot::F5, Slot::F6, Slot::F4}) con_.disable(s);
  neiFiles_.numerator = AskText(con_, {.row = 7,
                                       .prompt = "Bведите имя файла-числителей: "_cp,
                                       .fieldCol = 34,
                                       .width = 26,
                                       .typeCol = 36,
                                       .fieldFirst = true});
  neiFiles_.denominator = AskText(con_, {.row = 9,
                                         .prompt = "Введите имя файла-знаменателей: "_cp,
                                         .fieldCol = 36,
                                         .width = 26,
                                         .fieldFirst = true});
  askNeiTable(11);
}

// Both answers lead to the same computation. Yes goes through PrintNeiFrequencyTable, which reads
// the files itself and ends in the menu; no falls through to the plain reading below. The row is a
// parameter because the one-line count layout puts the question higher, at 9 instead of 11.
void Mmdiv::askNeiTable(int row) {
  // K, N and P, before the first is made.
  requireTableMemory(3, neiFiles_.samples, neiFiles_.traits);
  // ReadFrequencyFiles receives neiFiles_ whole, so the flag has to be set before either path
  // reads: false for the printed table, true for the reading without one.
  neiFiles_.noTable = false;
  // The question is in the field colour that the typed name leaves.
  if (AskQuestion(con_, {.colour = Role::Field,
                         .row = row,
                         .col = 4,
                         .lines = {"Печатать таблицу встpeчаемости фенов по выбоpкам?   "_cp},
                         .answerRow = row,
                         .answerCol = 56,
                         .answer = "(N/Y)",
                         .keys = LowerCaseAnswers()}))
    PrintNeiFrequencyTable();
  UseColour(con_, Role::Dialog);
  neiFiles_.noTable = true;
  ReadNeiFrequencyFiles();
}

void Mmdiv::ReadNeiFrequencyFiles() {
  tables_ = ReadFrequencyFiles(neiFiles_);
  ComputeNeiFrequencies();
}

void Mmdiv::PrintNeiFrequencyTable() {
  WaitForPrinter(con_);
  con_.newline();
  UseColour(con_, Role::Dos);
  {
    PrintJob job(m_.printer());
    Printer& printer = job.printer();
    printLine(printer, "              Частоты встpечаемости фенов (%)"_cp);
    // The files are read inside the print job, after the title has been written to it, so a
    // reading failure comes with the job already begun. The tables stay in tables_ for the
    // computation.
    tables_ = ReadFrequencyFiles(neiFiles_);
    printer.endLine();
    printLine(printer, build_.countsOnOneLine ? "        Встpечаемость фенов"_cp
                                              : "             Встpечаемость фенов"_cp);
    PrintFrequencyTableBody(printer, neiFrequencyTable(build_.countsOnOneLine), tables_.counts,
                            tables_.sides);
    job.finish();
  }
  UseColour(con_, Role::Dialog);
  con_.cls();
  con_.write(9, 4, "   Расчитывать генетические дистанции?(Y/N)"_cp);
  if (AskYesNo(con_, LowerCaseAnswers())) {
    UseColour(con_, Role::Dialog);
    con_.cls();
    // Uses the tables just printed; the files are not read a second time.
    ComputeNeiFrequencies();
  }
  ReturnToMainMenu(m_);
}

// Turns the counts in tables_ into neiP_, which the reports below all work from, and goes on to
// the choice of output. For example, K = 12 and N = 48 give p = .25.
void Mmdiv::ComputeNeiFrequencies() {
  con_.beep();
  Put(con_, 23, 1, Role::Blinking, std::string(" Подождите пожалуйста !"_cp) + blanks(55));
  neiP_ = nei::frequencies(tables_.counts, tables_.sides);
  // Clears the whole message: its 23 characters and 55 blanks make the same 78 columns.
  Put(con_, 23, 1, Role::Dialog, blanks(78));
  ChooseNeiOutputTarget();
}

// Builds without file reports redraw the frame and offer screen or printer only. As no return
// separates the two choices, the first is expected not to come back.
void Mmdiv::ChooseNeiOutputTarget() {
  if (!build_.fileReports) {
    UseColour(con_, Role::Window);
    DrawScreenFrame(con_);
    con_.write(23, 1, blanks(78));
    DrawRow23Marks(con_);
    DrawVersionTexts(con_, build_.version);
    ChooseOutputWithoutFiles(
        5, "            Ваpианты вывода инфоpмации :"_cp, [this] { ShowNeiScreenReport(); },
        [this] { PrintNeiReport(); });
  }
  ChooseOutputWithFiles(
      true, [this] { ShowNeiScreenReport(); }, [this] { PrintNeiReport(); }, [this] { ResetBlockMenu(); });
}

// Computes each pair and drops the result, so that an undefined pair fails before PrintNeiReport
// waits for the printer or writes a line.
void Mmdiv::checkNeiPairs() {
  for (const auto& [i, j] : pairOrder(neiP_.samples())) {
    con_.step();
    nei::shortPair(neiP_, i, j);
  }
}

void Mmdiv::WriteNeiPairs(LineSink& out, OutputTarget paper) {
  const bool printer = paper == OutputTarget::Printer;
  for (const auto& [i, j] : pairOrder(neiP_.samples())) {
    con_.step();
    // By the formulas in nei_short.h, p = (.6, .8) against (.8, .6) gives Jxy = .96 and Jx = Jy =
    // 1, so In = .96 and Dn = .0408; Sq = .08 over two loci gives Dr = .1131 and Ir = .8869.
    const nei::ShortPair pair = nei::shortPair(neiP_, i, j);
    printLine(out, kPairRule);
    PrintPairLine(out, paper, "        ", i, j);
    out.endLine();
    writeResults(out, printer ? kPrinterLabels : kFileLabels, pair);
  }
  printLine(out, kClosingRule);
}

void Mmdiv::PrintNeiReport() {
  checkNeiPairs();
  WaitForPrinter(con_);
  {
    PrintJob job(m_.printer());
    Printer& printer = job.printer();
    printer.endLine();
    PrintEarlierPrinterHead(printer, m_.clock(), neiFiles_);
    printer.endLine();
    printer.endLine();
    printLine(printer, "              ГЕНЕТИЧЕСКИЕ ДИСТAНЦИИ МЕЖДУ ВЫБОРКAМИ"_cp);
    WriteNeiPairs(printer, OutputTarget::Printer);
    // The job is finished and its scope closed before the menu call, which need not return here.
    job.finish();
  }
  ReturnToMainMenu(m_);
}

void Mmdiv::WriteNeiReport(ReportFile& file) {
  file.endLine();
  printLine(file, "              ГЕНЕТИЧЕСКИЕ ДИСТAНЦИИ МЕЖДУ ВЫБОРКAМИ"_cp);
  WriteNeiPairs(file, OutputTarget::File);
  // Closed explicitly before leaving for the menu, so the report is complete whichever way that
  // call ends.
  file.close();
  UseColour(con_, Role::Dos);
  ReturnToMainMenu(m_);
}

void Mmdiv::ShowNeiScreenReport() {
  con_.cls();
  con_.println("                   ГЕНЕТИЧЕСКИЕ ДИСТАНЦИИ МЕЖДУ ВЫБОРКAМИ"_cp);
  std::string_view labels[5];
  // The printer labels are copied because the constant table cannot be altered and writeResults
  // accepts only an array of exactly five.
  for (int k = 0; k < 5; ++k) labels[k] = kPrinterLabels[k];
  labels[4] = kScreenLastLabel;
  for (const auto& [i, j] : pairOrder(neiP_.samples())) {
    // Computed before the screen is cleared, so a pair that fails does so with the previous one
    // still displayed. Unlike the printer report, this one makes no pass over the pairs
    // beforehand.
    const nei::ShortPair pair = nei::shortPair(neiP_, i, j);
    con_.cls();
    ShowPairLine(i, j);
    con_.newline();
    writeResults(con_, labels, pair, true);
    // Placed on the row the cursor has reached after the results, so the prompt follows them if
    // their number of lines changes.
    Put(con_, con_.screen().row(), 1, Role::Window, "                        Нажмите любую клавишу"_cp);
    UseColour(con_, Role::Dialog);
    con_.waitAnyKey();
  }
  ResetBlockMenu();
}

}  // namespace lum
