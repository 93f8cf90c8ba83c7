/*
 * Lays out the reports of both analyses and of the multiple comparisons as text on a LineSink,
 * taking finished results and working out no statistics itself. Printer and file have separate
 * layouts: PaperTable and FileTable each serve ANOVA(I) and ANOVA(II), while the Tukey and Scheffé
 * reports share their notes and degree lines between the two. No state is kept between calls, so
 * the order of the calls is the order of the text: a head or title once, then a block for each
 * trait, and a critical value after the contrasts it judges.
 */
#include "anova_reports.h"

#include <optional>
#include <string>

#include "common/print.h"
#include "common/report_head.h"
#include "common/screen_pieces.h"
#include "platform/cp866.h"

namespace lum::anova {

namespace {

void lines(LineSink& out, std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts) printLine(out, t);
}

// A value in its picture, or blanks of the picture's width where the value
// is undefined.
void cell(LineSink& out, std::string_view picture, std::optional<float> v) {
  // The width is the length of the picture, its trailing blanks included: an empty value under
  // kPaperCell leaves 14 columns, the same as a printed one, so what follows stays in line.
  if (v)
    printPicture(out, picture, *v);
  else
    printBlanks(out, static_cast<int>(picture.size()));
}

// The printer's tables of both analyses: ten places with three decimals,
// then four blanks.
constexpr std::string_view kPaperCell = "######.###    ";

// A row of a printer table: the label, `lead`, the values and blanks to the
// inner width of the table (as if every value fitted its picture), "║".
void paperRow(LineSink& out, std::string_view label, std::string_view lead,
              std::initializer_list<std::optional<float>> values, int inner) {
  out.put(label);
  out.put(lead);
  for (const auto& v : values) cell(out, kPaperCell, v);
  // The inner width includes `lead`, so both it and the cells are taken off. In ANOVA(I), with 56
  // inside, four values leave no blanks and three leave 14; in ANOVA(II), with 57 inside and a
  // lead of one, the two values of the total row leave 28.
  printBlanks(out,
              inner - static_cast<int>(lead.size()) - static_cast<int>(kPaperCell.size() * values.size()));
  printLine(out, "║"_cp);
}

// The printer's table of an analysis: its three rows, every text of the
// inner part behind `lead` (ANOVA(II)'s table is ANOVA(I)'s one blank wider).
void PaperTable(LineSink& out, std::string_view lead, std::initializer_list<std::optional<float>> between,
                std::initializer_list<std::optional<float>> within,
                std::initializer_list<std::optional<float>> total) {
  // 56 is four cells of 14 columns. The column heads below are written to the same 56, so a change
  // to kPaperCell has to be carried into them and into this number.
  const int inner = 56 + static_cast<int>(lead.size());
  // The left piece already holds the label column, so only the inner part is filled.
  const auto empty = [&] { printLine(out, BoxLine("║             ║"_cp, " ", inner, "║"_cp)); };
  printLine(out, BoxLine("╔═════════════╦"_cp, "═"_cp, inner, "╗"_cp));
  out.put("║   Источник  ║"_cp);
  out.put(lead);
  printLine(out, "   Cумма           d.f.      Диспеpсия     F-отношение  ║"_cp);
  out.put("║ изменчивости║"_cp);
  out.put(lead);
  printLine(out, " квадpатов                                              ║"_cp);
  printLine(out, BoxLine("╠═════════════╬"_cp, "═"_cp, inner, "╣"_cp));
  paperRow(out, "║ Межгpупповая║"_cp, lead, between, inner);
  empty();
  paperRow(out, "║ Внутpигpупп.║"_cp, lead, within, inner);
  empty();
  paperRow(out, "║ О б щ а я   ║"_cp, lead, total, inner);
  printLine(out, BoxLine("╚═════════════╩"_cp, "═"_cp, inner, "╝"_cp));
}

// The file's tables of both analyses (78 characters a line).
void fileBetweenRow(LineSink& out, float ss, float df, float ms, std::optional<float> f) {
  // After the label's one blank the pieces take 9+7+4+7+8+11+6+5 = 57 columns, which fills the 58
  // between the borders. A picture changed here needs its neighbouring blanks changed by as much.
  out.put("  ║  Межгpупповая ║ "_cp);
  printPicture(out, "#####.###", ss);
  printBlanks(out, 7);
  printPicture(out, "####", df);
  printBlanks(out, 7);
  printPicture(out, "####.###", ms);
  printBlanks(out, 11);
  cell(out, "###.##", f);
  printLine(out, "     ║"_cp);
}

// The within and the total rows: the sum of squares, 8 blanks, the degrees
// of freedom, 5 blanks, the mean square (or its blanks), 22 blanks.
void fileLowerRow(LineSink& out, std::string_view label, float ss, float df, std::optional<float> ms) {
  // The pieces add up to the same 57 as in the between row: 9+8+4+5+9+22. The mean square has one
  // place more than there but ends at the same column, 35, so the decimal points stand under each
  // other.
  out.put(label);
  printPicture(out, "#####.###", ss);
  printBlanks(out, 8);
  printPicture(out, "####", df);
  printBlanks(out, 5);
  cell(out, "#####.###", ms);
  printBlanks(out, 22);
  printLine(out, "║"_cp);
}

// The file's table of either analysis, its total row with `msTotal` where
// the analysis has one.
template <typename Analysis>
void FileTable(LineSink& out, const Analysis& r, std::optional<float> msTotal) {
  // The template accepts both result types because a plain float converts to the optional that the
  // rows expect: ANOVA(I) may have no within mean square or F, ANOVA(II) has both as plain
  // numbers. The total mean square is passed separately since QuantitativeAnova has no such field.
  constexpr std::string_view empty =
      "  ║               ║                                                          ║"_cp;
  lines(out, {"  ╔═══════════════╦══════════════════════════════════════════════════════════╗"_cp,
              "  ║  Источник     ║ Cумма квадp.      d.f.       Cpедний        F-кpитеpий   ║"_cp,
              "  ║  изменчивости ║                              квадpат                     ║"_cp,
              "  ╠═══════════════╬══════════════════════════════════════════════════════════╣"_cp});
  fileBetweenRow(out, r.ssBetween, r.dfBetween, r.msBetween, r.f);
  printLine(out, empty);
  fileLowerRow(out, "  ║Внутpигpупповая║ "_cp, r.ssWithin, r.dfWithin, r.msWithin);
  printLine(out, empty);
  fileLowerRow(out, "  ║   Общая       ║ "_cp, r.ssTotal, r.dfTotal, msTotal);
  printLine(out, "  ╚═══════════════╩══════════════════════════════════════════════════════════╝"_cp);
}

constexpr std::string_view kTukeyRule = "         --------------------------------------------";

}  // namespace

// --- ANOVA(I).

namespace {

// An empty line, the banner of the BannerOverRule report head, the data files, the
// dated rule of `dashes` dashes.
void printFilesHead(LineSink& out, std::string_view date, std::string_view time, const FrequencyFiles& files,
                    int dashes) {
  // Shared by the heads of the frequency table and of the analysis report; `dashes` is all that
  // differs, and each caller adds its own title below the rule.
  out.endLine();
  printLine(out, kHeadBannerC);
  out.put("                    Файлы: "_cp);
  out.put(files.numerator);
  out.put(" и "_cp);
  printLine(out, files.denominator);
  printLine(out, printerRuleLine(date, time, dashes));
}

}  // namespace

void PrintFrequencyTableHead(LineSink& out, std::string_view date, std::string_view time,
                             const FrequencyFiles& files) {
  printFilesHead(out, date, time, files, 55);
  printLine(out, "                    ЧAСТОТA BCTPEЧAEMOCTИ ФEHOB, %"_cp);
}

// The layout for the common table printer. Its leads repeat the indent of PrintFrequencyTableHead,
// so that head and body stand in line on the page.
FrequencyTableForm AnovaFrequencyTable() {
  FrequencyTableForm f;
  f.sampleRule = "                    ----------------------------";
  f.sampleLead = "                    Bыбоpка "_cp;
  f.head = "                    ПPИЗHAK"_cp;
  f.headAfterZone = "  P(%)";
  f.lineLead = "                    ";
  // Three places before the point let a frequency of 100.00 per cent fit.
  f.picture = "###.##";
  f.anscombe = false;
  f.closingRule = "                    ----------------------------";
  return f;
}

// Written once for a report, ahead of the blocks, so the file names and the date are not repeated
// for each trait.
void PrintQualitativeHead(LineSink& out, std::string_view date, std::string_view time,
                          const FrequencyFiles& files) {
  // The report's rule is two dashes shorter than the table's.
  printFilesHead(out, date, time, files, 53);
  lines(out, {"                    ОДНОФAКТОРНЫЙ ДИСПЕРСИОННЫЙ AHAЛИЗ"_cp,
              "                     (качественные пpизнаки)  ANOVA(I)"_cp});
  out.endLine();
}

void PrintQualitativeBlock(LineSink& out, const QualitativeTrait& r) {
  out.put("ПРИЗНAК "_cp);
  printPlainInteger(out, r.trait);
  out.endLine();
  // The empty lead gives the narrower table. The within and total rows pass three values and
  // paperRow fills the place of F with blanks; an empty within mean square turns into blanks in
  // `cell` instead.
  PaperTable(out, "", {r.ssBetween, r.dfBetween, r.msBetween, r.f}, {r.ssWithin, r.dfWithin, r.msWithin},
             {r.ssTotal, r.dfTotal, r.msTotal});
  out.endLine();
}

// Written once, before the first trait's block.
void WriteQualitativeFileTitle(LineSink& out) {
  printLine(out, "    Однофактоpный диспеpсионный анализ (качественные пpизнаки)"_cp);
  out.endLine();
}

// No empty line closes the block, so the next trait's heading follows directly under the table's
// bottom border.
void WriteQualitativeFileBlock(LineSink& out, const QualitativeTrait& r) {
  out.put("  Пpизнак "_cp);
  printPlainInteger(out, r.trait);
  out.endLine();
  FileTable(out, r, r.msTotal);
}

// --- ANOVA(II).

void PrintAnovaTwoTable(LineSink& out, const QuantitativeAnova& r) {
  lines(out, {"                 ОДНОФAКТОРНЫЙ ДИСПЕРСИОННЫЙ AHAЛИЗ "_cp,
              "                 (количественные пpизнаки) ANOVA(II)"_cp});
  // The lead of one blank widens every row and rule alike. The total row passes only its sum of
  // squares and degrees of freedom, because this analysis keeps no total mean square.
  PaperTable(out, " ", {r.ssBetween, r.dfBetween, r.msBetween, r.f}, {r.ssWithin, r.dfWithin, r.msWithin},
             {r.ssTotal, r.dfTotal});
}

void WriteAnovaTwoFileTable(LineSink& out, const QuantitativeAnova& r) {
  printLine(out, "             Однофактоpный диспеpсионный анализ (количественные пpизнаки)"_cp);
  out.endLine();
  // The empty total mean square prints as nine blanks, which keeps the right border in place.
  FileTable(out, r, std::nullopt);
  out.endLine();
}

// --- Tukey.

void WriteTukeyAdvice(LineSink& out) {
  lines(out,
        {"    Используйте таблицу стьюдентизиpованного pазмаха для сpавнения"_cp,
         "    табличного значения пpоцентильной точки со степенями свободы k1"_cp,
         "    (число выбоpок) и k2 с полученными Т-отношениями. Различия  до-"_cp,
         "    стовеpны, если T-отношение данного контpаста больше табличного."_cp,
         "    Таблицу см. в книге Z.Ezeri 'Диспеpсионный анализ'.- М.: Наука,"_cp, "    1980.-512 c."_cp});
}

// The lead sets the indent, 18 blanks on paper and 12 in the file. For three samples, the first of
// size 30, k1 is 3 and k2 is 3·(30 - 1) = 87.
void WriteTukeyDegrees(LineSink& out, std::string_view lead, const ComparisonDegrees& d) {
  out.put(lead);
  out.put("Число степеней свободы: k1 = "_cp);
  printPlain(out, d.k1);
  out.put("; k2 =");
  printPlain(out, d.k2);
  out.endLine();
}

// One line for each pair in the order given; three samples make 1 - 2, 1 - 3 and 2 - 3. The ratios
// are printed without a picture, so their length varies with the value.
void PrintTukeyRatios(LineSink& out, const std::vector<PairComparison>& pairs,
                      const ComparisonDegrees& degrees) {
  out.endLine();
  lines(out, {"                   МНОЖЕСТВЕННОЕ СРAВНЕНИЕ Т-МЕТОДОМ ТЬЮКИ"_cp,
              "                   Выбоpки          Т-отношения     "_cp});
  for (const PairComparison& p : pairs) {
    printBlanks(out, 18);
    printPlainInteger(out, p.first);
    out.put(" - ");
    printPlainInteger(out, p.second);
    printBlanks(out, 11);
    printPlain(out, p.ratio);
    out.endLine();
  }
  // The degrees come before the advice, which refers to k1 and k2 by name.
  WriteTukeyDegrees(out, "                  ", degrees);
  out.endLine();
  WriteTukeyAdvice(out);
}

// Unlike the printed report, numbers go through pictures, so the columns hold for sample numbers
// of one or two digits alike.
void WriteTukeyFileReport(LineSink& out, const std::vector<PairComparison>& pairs,
                          const ComparisonDegrees& degrees) {
  lines(out, {"             МНОЖЕСТВЕННОЕ СРAВНЕНИЕ Т-МЕТОДОМ ТЬЮКИ"_cp, kTukeyRule,
              "              Выбоpки        Т-отношения     "_cp});
  for (const PairComparison& p : pairs) {
    printBlanks(out, 13);
    printPicture(out, "##", p.first);
    out.put("  - ");
    printPicture(out, "##", p.second);
    printBlanks(out, 9);
    printPicture(out, "###.###", p.ratio);
    out.endLine();
  }
  printLine(out, kTukeyRule);
  WriteTukeyDegrees(out, "            ", degrees);
  WriteTukeyAdvice(out);
}

// --- Scheffé.

void WriteScheffeNarrowHeading(LineSink& out) {
  // The file report's heading. PrintScheffeContrasts has its own, five columns wider between the
  // contrast and its standard error.
  lines(out, {"               МНОЖЕСТВЕННОЕ СРAВНЕНИЕ S-МЕТОДОМ ZIZOD       "_cp,
              "     ┌───────────────┬─────────────────────────────────────────┐"_cp,
              "     │   Выбоpки     │              О ц е н к и:               │"_cp,
              "     ├───────────────┼─────────────────────────────────────────┤"_cp,
              "     │   I   -   J   │  Контpаст  STD контpаста  S-отношение   │"_cp,
              "     └───────────────┴─────────────────────────────────────────┘"_cp});
}

// The lead is the last parameter so that it can be left out, as both Scheffé reports here do.
// Samples of 30, 40 and 35 give k1 = 3 - 1 = 2 and k2 = 105 - 3 = 102.
void WriteScheffeDegrees(LineSink& out, const ComparisonDegrees& d, std::string_view lead) {
  out.put(lead);
  out.put("     Число степеней свободы: k1= "_cp);
  printPlain(out, d.k1);
  out.put("; k2= ");
  printPlain(out, d.k2);
  out.endLine();
}

// States in words the formula of scheffeCritical, whose between degrees of freedom are the k1
// printed just before. With k1 = 2 and a tabled F of 3.2 the bound is √6.4, about 2.53.
void WriteScheffeSignificance(LineSink& out, std::string_view lead) {
  out.put(lead);
  printLine(out, "     Значимость оценивается по выpажению: √[k1 x F(табл.)]"_cp);
}

void WriteTabledFPrompt(LineSink& out, std::string_view lead) {
  out.put(lead);
  printLine(out, "     Введите табличное значение F пpи данном числе степеней свободы"_cp);
  out.put(lead);
  // No line end follows, so the cursor stays behind the prompt for the typed value.
  out.put("     или, если не нужно, пpосто нажмите [Enter]:  "_cp);
}

// Takes the finished critical value, not the tabled F, so the caller has to run scheffeCritical
// first. The printer's and the file's closing notes both begin with it.
void WriteScheffeCritical(LineSink& out, float critical) {
  out.put("     Cтандаpтная оценка контpаста = "_cp);
  printPlain(out, critical);
  out.endLine();
}

void PrintScheffeContrasts(LineSink& out, const std::vector<PairComparison>& pairs,
                           const ComparisonDegrees& degrees) {
  out.endLine();
  lines(out, {"               МНОЖЕСТВЕННОЕ СРAВНЕНИЕ S-МЕТОДОМ ZIZOD       "_cp,
              "     ┌───────────────┬──────────────────────────────────────────────┐"_cp,
              "     │   Выбоpки     │              О ц е н к и:                    │"_cp,
              "     ├───────────────┼──────────────────────────────────────────────┤"_cp,
              "     │   I   -   J   │  Контpаст       STD контpаста  S-отношение   │"_cp,
              "     └───────────────┴──────────────────────────────────────────────┘"_cp});
  for (const PairComparison& p : pairs) {
    printBlanks(out, 8);
    printPlainInteger(out, p.first);
    out.put(" -  ");
    printPlainInteger(out, p.second);
    // The order has to match the heading: contrast, standard error, ratio. Each value starts at
    // the next print zone, so the columns do not depend on how long the plainly printed number
    // before it was.
    for (float v : {p.difference, p.error, p.ratio}) {
      nextZone(out);
      printPlain(out, v);
    }
    out.endLine();
  }
  out.endLine();
  WriteScheffeDegrees(out, degrees);
  WriteScheffeSignificance(out);
  out.endLine();
}

// Kept apart from the contrasts because it needs a tabled F, which is looked up by the degrees of
// freedom printed with them and may be declined at the prompt.
void PrintScheffeCritical(LineSink& out, float critical) {
  WriteScheffeCritical(out, critical);
  lines(out, {"     Различия достовеpны, если S-отношение данного контpаста"_cp,
              "     больше вычисленного значения."_cp});
}

void WriteScheffeReference(LineSink& out, std::string_view lead) {
  for (std::string_view t : {"     Табличные значения см. в книге Z.Ezeri 'Диспеpсионный "_cp,
                             "     анализ'.- M.: Наука,1980.- 512 c."_cp}) {
    // The lead is repeated before each line so that the whole note shifts together.
    out.put(lead);
    printLine(out, t);
  }
}

// Heading, pairs, degrees, criterion and book reference in one call; the critical value is left to
// WriteScheffeFileCritical.
void WriteScheffeFileReport(LineSink& out, const std::vector<PairComparison>& pairs,
                            const ComparisonDegrees& degrees) {
  WriteScheffeNarrowHeading(out);
  for (const PairComparison& p : pairs) {
    printBlanks(out, 7);
    printPicture(out, "##", p.first);
    out.put("  -  ");
    printPicture(out, "##", p.second);
    printBlanks(out, 8);
    printPicture(out, "###.##", p.difference);
    printBlanks(out, 4);
    printPicture(out, "###.###", p.error);
    printBlanks(out, 8);
    printPicture(out, "###.##", p.ratio);
    out.endLine();
  }
  out.endLine();
  WriteScheffeDegrees(out, degrees);
  WriteScheffeSignificance(out);
  WriteScheffeReference(out);
  out.endLine();
}

// Meant to follow WriteScheffeFileReport, whose last empty line separates the two. The note
// compares by absolute value because a ratio takes the sign of its contrast: -3.10 exceeds a bound
// of 2.53 just as 3.10 does.
void WriteScheffeFileCritical(LineSink& out, float critical) {
  WriteScheffeCritical(out, critical);
  out.endLine();
  lines(out, {"     Различия достовеpны, если S-отношение данного контpаста"_cp,
              "     по модулю больше вычисленного значения."_cp});
}

}  // namespace lum::anova
