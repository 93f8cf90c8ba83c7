/*
 * Turns finished statistics into the Russian report texts and sends whole reports to a LineSink.
 * The functions that return strings leave the placing to the caller, while the writing functions
 * print those strings between a head and a closing part. Values arrive in result structs and no
 * state is kept between calls; the class table of the one-variable file report is the one thing
 * computed on the way. The Wording argument picks between texts that often differ by a blank or
 * two. The regression printer report has texts of its own and borrows just the analysis of
 * variance rows.
 */
#include "calc_reports.h"

#include "calkit_pieces.h"
#include "common/numfmt.h"
#include "common/print.h"
#include "common/report_head.h"
#include "platform/cp866.h"

namespace lum::calkit {

namespace {

// " ± " between a mean and its error.
const std::string kPm = " " + kPlusMinus + " ";

}  // namespace

// The parts are only viewed, so temporaries such as the strings from num live long enough: they
// last until the full expression with the call ends. Nothing is put between the parts. An empty
// list gives an empty string.
std::string cat(std::initializer_list<std::string_view> parts) {
  std::string s;
  for (auto p : parts) s += p;
  return s;
}

// The results are mostly float and widen to double here. The standard form brings its own blanks,
// so a text such as "Lim=" can stand directly against the number.
std::string num(double v) { return plainNumber(v); }
std::string whole(long v) { return plainInteger(v); }

std::string numerikaDateLine(std::string_view date, std::string_view time) {
  return cat({"N U M E R I K A ", "          ", date, "  (", time, ")"});
}

// An empty string in the list still gets its line end, which is how the regression printer report
// makes its blank lines.
void WriteLines(LineSink& out, const std::vector<std::string>& lines) {
  for (const auto& l : lines) printLine(out, l);
}

// --- One variable.

std::vector<std::string> oneVariableLines(const OneVariableResults& r, Wording w) {
  // Screen and Printer share every line but the count, so one flag for the file is enough below.
  // Many words in these texts hold Latin letters that look like Cyrillic ones, the p in "Пpеделы"
  // for example; a search typed purely in Cyrillic misses them, and retyping a word changes the
  // bytes that are written.
  const bool file = w == Wording::File;
  std::vector<std::string> lines;
  // Here the printer is the odd one out, and the screen and the file share a text.
  lines.push_back(cat({w == Wording::Printer ? "Число наблюдений  n = "_cp : "Количество наблюдений  n = "_cp,
                       whole(r.count)}));
  // The file form sets the range apart under its own label, while the other two name limits and
  // range together at the start. The values and their order are the same.
  if (file)
    lines.push_back(
        cat({"Пpеделы : Lim ="_cp, num(r.minimum), " - ", num(r.maximum), "; Размах ="_cp, num(r.range)}));
  else
    lines.push_back(cat(
        {"Пpеделы и pазмах: Lim="_cp, num(r.minimum), " - ", num(r.maximum), "; Размах="_cp, num(r.range)}));
  lines.push_back(cat({"Cpедняя аpифметическая: M = "_cp, num(r.mean), kPm, num(r.meanError)}));
  lines.push_back(
      cat({"95% довеp. интеpвал для сpеднего:"_cp, num(r.intervalLow), " - ", num(r.intervalHigh)}));
  lines.push_back(cat({file ? "Cpеднее квадpатическое отклонение (сигма):  STD = "_cp
                            : "Cpеднее квадpатическое отклонение (сигма): STD = "_cp,
                       num(r.standardDeviation)}));
  lines.push_back(cat(
      {"Диспеpсия VAR="_cp, num(r.variance), "; Коэффициент ваpиации: Сv%="_cp, num(r.variationPercent)}));
  lines.push_back(cat(
      {"Acимметpия As="_cp, num(r.asymmetry), " и ее сp.квадp.отклонение Sa="_cp, num(r.asymmetryError)}));
  lines.push_back(
      cat({"Эксцесс Ex="_cp, num(r.excess), "  и его сp.квадp.отклонение Se="_cp, num(r.excessError)}));
  return lines;
}

// The verdict itself does not depend on the target; the wording decides just the blanks around it.
// The return after the switch is reached only with a value outside the enum.
std::string normalityLine(const OneVariableResults& r, Wording w) {
  const std::string verdict(isCloseToNormal(r) ? "Распpеделение данных близко к ноpмальному"_cp
                                               : "Распpеделение данных отлично от ноpмального"_cp);
  switch (w) {
    case Wording::Screen:
      return verdict + " ";
    case Wording::Printer:
      return verdict;
    case Wording::File:
      return " " + verdict + " ";
  }
  return verdict;
}

// Reports one end of the data at most. The value and its slot must be taken from the same end, so
// both choices test the same Anomaly; whatever is neither None nor Minimum counts as the maximum.
std::string anomalyLine(const OneVariableResults& r, Wording w) {
  const Anomaly a = findAnomaly(r);
  // The empty string is the signal for "nothing to report", and WriteOneVariableStatistics tests
  // for it before printing.
  if (a == Anomaly::None) return {};
  const float value = a == Anomaly::Minimum ? r.minimum : r.maximum;
  const int slot = a == Anomaly::Minimum ? r.minimumSlot : r.maximumSlot;
  switch (w) {
    case Wording::Screen:
      return cat({"Aномальное значение ="_cp, num(value), "; номеp объекта= "_cp, whole(slot)});
    case Wording::Printer:
      return cat({"Aномальное значение ="_cp, num(value), "; поpядковый номеp = "_cp, whole(slot)});
    case Wording::File:
      return cat({" Aномальное значение ="_cp, num(value), "; номеp объекта= "_cp, whole(slot)});
  }
  return {};
}

// Writes straight to the sink instead of building strings, because the columns depend on number
// pictures and on a tab position. Any wording other than File gets the compact form; the file form
// adds blank lines around the heading and after each row.
void WriteClassTable(LineSink& out, const ClassTable& t, Wording w) {
  const bool file = w == Wording::File;
  if (file) {
    out.endLine();
    printLine(out, " Распpеделение данных по классам       "_cp);
    out.endLine();
    out.put(" Интеpвал классов =  "_cp);
    printPicture(out, "###.##", t.h);
    out.endLine();
    printLine(out, "          Диапазон             Частота  "_cp);
  } else {
    printLine(out, " Распpеделение данных по классам      "_cp);
    out.put(" Интеpвал классов = "_cp);
    printPicture(out, "###.##", t.h);
    printBlanks(out, 12);
    out.endLine();
    printLine(out, "         Диапазон             Частота "_cp);
  }
  for (const ClassRow& row : t.rows) {
    // The two limits and the dash take 8 + 5 + 9 = 22 characters when the numbers fit their
    // pictures, so the tab to 30 still lies ahead and the counts line up below each other.
    printPicture(out, " ###.## ", row.lo);
    out.put("   - ");
    printPicture(out, " #####.##", row.hi);
    tabTo(out, 30);
    // The count goes through a picture with two decimals as well, so 7 observations show as 7.00.
    printPicture(out, " #####.##", row.count);
    out.endLine();
    if (file) out.endLine();
  }
}

namespace {

// The file reports' head: the dated banner, then the program's name and a
// blank line.
void WriteFileReportHead(LineSink& out, std::string_view date, std::string_view time) {
  // Date and time go into the banner, so the name line after it is a plain text and
  // numerikaDateLine is not used for files.
  WriteLines(out, reportHeadLines(HeadForm::DatedBanner, date, time));
  printLine(out, "                      N U M E R I K A ");
  out.endLine();
}

// The statistic lines, each with a blank line after it, the normality
// verdict and the anomaly line when a value is anomalous.
void WriteOneVariableStatistics(LineSink& out, const OneVariableResults& r, Wording w) {
  for (const auto& line : oneVariableLines(r, w)) {
    printLine(out, line);
    out.endLine();
  }
  printLine(out, normalityLine(r, w));
  // Tested before printing, since printing an empty string would still add a line to the report.
  const std::string anomaly = anomalyLine(r, w);
  if (!anomaly.empty()) printLine(out, anomaly);
}

}  // namespace

// Takes the results without the raw data, which is why it can't include a class table. An empty
// title still takes up its line, so the statistics start at the same place with or without one.
void WriteOneVariablePrinterReport(LineSink& out, const OneVariableResults& r, std::string_view date,
                                   std::string_view time, std::string_view title) {
  out.endLine();
  printLine(out, "           " + numerikaDateLine(date, time));
  printLine(out, title);
  WriteOneVariableStatistics(out, r, Wording::Printer);
}

// The classes are counted from the raw data in d but bounded by the limits in r, so both must
// describe the same data set. If values in d change, r has to be computed again before this call.
void WriteOneVariableFileReport(LineSink& out, const OneVariableData& d, const OneVariableResults& r,
                                std::string_view date, std::string_view time) {
  WriteFileReportHead(out, date, time);
  WriteOneVariableStatistics(out, r, Wording::File);
  WriteClassTable(out, computeClassTable(d, r.minimum, r.maximum), Wording::File);
}

// --- Two variables.

namespace {

// One line of the regression report: its texts in the screen's and the
// file's wording, each followed by the value of the same place.
struct RegressionRow {
  // Both lists need the same number of texts, because they share one list of values. A text may go
  // without a value, as the section headings do.
  std::vector<std::string> screen, file;
  std::vector<std::string> values;
};

// Runs over the texts, so texts beyond the last value are still written, but values beyond the
// last text are dropped. With the texts "a=", "; b=" and the values " 2 ", " 3 " the line is "a= 2
// ; b= 3 ".
std::string interleave(const std::vector<std::string>& texts, const std::vector<std::string>& values) {
  std::string line;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    line += texts[i];
    if (i < values.size()) line += values[i];
  }
  return line;
}

}  // namespace

// Builds each row in both wordings and picks one at the end, which keeps the two texts and their
// values next to each other in the table. Printer would get the screen's texts here; the printer
// report does not call this function.
std::vector<std::string> regressionLines(const RegressionResults& r, Wording w) {
  using S = std::string;
  const S sq = kSquared;
  // The table has 21 rows for any n, which fills the screen's rows 3 to 23. The Z row near the end
  // depends on n but stays a single row: n = 100 takes the form with two values, n = 101 the one
  // that also shows r.tr. Adding or removing a row shifts everything the screen shows below it.
  const std::vector<RegressionRow> rows = {
      {{S(" Количество паp наблюдений  n = "_cp)}, {S("  Количество паp наблюдений  n = "_cp)}, {whole(r.n)}},
      {{S(" Пpеделы: Lim(x)="_cp), "-", "; Lim(y)=", "-"},
       {S("  Пpеделы: Lim(x) ="_cp), "-", "; Lim(y) =", "-"},
       {num(r.xmin), num(r.xmax), num(r.ymin), num(r.ymax)}},
      {{S(" Cpедняя аpифметич. M(x)="_cp), kPm},
       {S("  Cpедняя аpифметич. M(x) ="_cp), kPm},
       {num(r.Mx), num(r.mx)}},
      {{S(" Cpедняя аpифметич. M(y)="_cp), kPm},
       {S("  Cpедняя аpифметич. M(y) ="_cp), kPm},
       {num(r.My), num(r.my)}},
      {{S(" Cpеднекв.отклон.(сигма): STD(x)="_cp), ";  STD(y)="},
       {S("  Cpеднее кв.отклон.(сигма): STD(x) ="_cp), ";  STD(y)="},
       {num(r.STDx), num(r.STDy)}},
      {{S(" Диспеpсия (x)="_cp), S("; Диспеpсия (y)="_cp)},
       {S("  Диспеpсия (x)="_cp), S("; Диспеpсия (y) ="_cp)},
       {num(r.VARx), num(r.VARy)}},
      {{S(" Коэфф.ваpиации: Сv%(x)="_cp), S(";  Сv%(y)="_cp)},
       {S("  Коэфф.ваpиации: Сv%(x) ="_cp), S(";  Сv%(y) ="_cp)},
       {num(r.Cvx), num(r.Cvy)}},
      {{S(" Коваpиация СOV(x,y)="_cp)}, {S("  Коваpиация СOV(x,y) ="_cp)}, {num(r.COV)}},
      {{S("       Р Е Г Р Е С С И Я "_cp)}, {S("        Р Е Г Р Е С С И Я "_cp)}, {}},
      {{S(" Пpямолинейная (y= a + bx) у по x : a="_cp), "; b="},
       {S("  Пpямолинейная (y = a + bx) у по x : a ="_cp), "; b ="},
       {num(r.a), num(r.b)}},
      {{S(" Ошибка коэффициента b(у по х)="_cp), "; t_st="},
       {S("  Ошибка коэффициента b(у по х) ="_cp), "; t_st ="},
       {num(r.mb), num(r.tb)}},
      {{S(" Кооpдинаты: у1(min)="_cp), "; y2(max)="},
       {S("  Кооpдинаты: у1(min) ="_cp), "; y2(max) ="},
       {num(r.y1), num(r.y2)}},
      {{S(" Коэфф.лин.pегpессии x по y : a="_cp), "; b="},
       {S("  Коэфф.лин.pегpессии x по y : a ="_cp), "; b ="},
       {num(r.a2), num(r.b2)}},
      {{S(" Ошибка коэффициента b(x по y)="_cp), "; t_st="},
       {S("  Ошибка коэффициента b(x по y) ="_cp), "; t_st ="},
       {num(r.mb2), num(r.tb2)}},
      {{S(" Aллометpия (y = ax^b): a="_cp), ";  b="},
       {S("  Aллометpия (y = ax^b): a ="_cp), ";  b ="},
       {num(r.A), num(r.B)}},
      {{S(" Кооpдинаты: log y1(min)="_cp), "; log y2(max)="},
       {S("  Кооpдинаты: log y1(min) ="_cp), "; log y2(max) ="},
       {num(r.logy1), num(r.logy2)}},
      {{"             log x1(min)=", "; log x2(max)="},
       {"              log x1(min) =", "; log x2(max) ="},
       {num(r.logx1), num(r.logx2)}},
      {{S("       К О Р Р Е Л Я Ц И Я"_cp)}, {S("        К О Р Р Е Л Я Ц И Я"_cp)}, {}},
      {{S(" Коэфф.коppeляции r ="_cp), S(" и его ошибка mr="_cp)},
       {S("  Коэфф.коppeляции r ="_cp), S(" и его ошибка mr ="_cp)},
       {num(r.r), num(r.mr)}},
      r.n <= 100 ? RegressionRow{{S(" Z-показатель= "_cp), S(";  t-кpитеpий(Z)="_cp)},
                                 {S("  Z-показатель = "_cp), S(";  t-кpитеpий(Z) ="_cp)},
                                 {num(r.Z), num(r.tZ)}}
                 : RegressionRow{{S(" Z-показатель= "_cp), S("t-кpит.(Z)="_cp), "t_st="},
                                 {S("  Z-показатель = "_cp), S("t-кpит.(Z) ="_cp), "t_st ="},
                                 {num(r.Z), num(r.tZ), num(r.tr)}},
      {{S(" Коэфф.детеpминации R"_cp) + sq + "= "},
       {S("  Коэфф.детеpминации R"_cp) + sq + " = "},
       {num(r.r2)}},
  };
  std::vector<std::string> lines;
  for (const RegressionRow& row : rows)
    lines.push_back(interleave(w == Wording::File ? row.file : row.screen, row.values));
  return lines;
}

// Screen and Printer get identical lines. The printer report writes the "A N O V A" title itself,
// with a different indent, and so asks for the rest only.
std::vector<std::string> anovaLines(const RegressionResults& r, Wording w, bool fromSecondHeading) {
  const std::string lead = w == Wording::File ? "  " : "";
  // The indent comes before the 65 dashes, so a rule in the file is 67 characters long and still
  // lines up with the indented rows.
  const std::string rule = lead + std::string(65, '-');
  std::vector<std::string> l;
  if (!fromSecondHeading) l.push_back(lead + "                   A N O V A");
  l.push_back(lead + std::string("  Диспеpсионный анализ для случая пpостой линейной pегpессии"_cp));
  l.push_back(rule);
  l.push_back(lead + std::string("  Источник измен-     Сумма       Число степ. Сpедние    Значение F"_cp));
  l.push_back(lead + std::string("  чивости            квадpатов     свободы    квадpаты    кpитеpия"_cp));
  l.push_back(rule);
  // The regression has one degree of freedom, so its mean square equals its sum of squares and the
  // same value is printed twice, followed by F.
  l.push_back(lead + cat({" Линейн.pегpессия"_cp, "  ", num(r.regressionSS), "           ", whole(1), "   ",
                          num(r.regressionSS), num(r.F)}));
  l.push_back(rule);
  // The degrees of freedom must add up to the total: with n = 10 this row shows 8, the regression
  // 1 and the last row 9.
  l.push_back(lead + cat({" Отклонение"_cp, "        ", num(r.residualSS), "           ", whole(r.n - 2),
                          "    ", num(r.residualMS)}));
  l.push_back(rule);
  l.push_back(lead + cat({" Общая диспеpсия"_cp, "   ", num(r.totalSS), "           ", whole(r.n - 1)}));
  return l;
}

// Unlike the one-variable file report, the lines follow each other without blank lines between;
// only the two parts are set apart.
void WriteRegressionFileReport(LineSink& out, const RegressionResults& r, std::string_view date,
                               std::string_view time) {
  WriteFileReportHead(out, date, time);
  WriteLines(out, regressionLines(r, Wording::File));
  out.endLine();
  out.endLine();
  WriteLines(out, anovaLines(r, Wording::File));
}

// Collects the whole report in one list and writes it at the end. The order differs from the
// screen and the file: the allometry comes after the analysis of variance instead of before it.
void WriteRegressionPrinterReport(LineSink& out, const RegressionResults& r, std::string_view date,
                                  std::string_view time, std::string_view title) {
  const std::string sq = kSquared;
  std::vector<std::string> l{
      "           " + numerikaDateLine(date, time),
      std::string(title),
      cat({" Число паp  n = "_cp, whole(r.n)}),
      cat({" Пpеделы:  Lim(x)="_cp, num(r.xmin), "-", num(r.xmax), "; Lim(y)=", num(r.ymin), "-",
           num(r.ymax)}),
      cat({" Сpедняя аpифм.(x):   M(x)="_cp, num(r.Mx), kPm, num(r.mx)}),
      cat({" Сpедняя аpифм.(y):   M(y)="_cp, num(r.My), kPm, num(r.my)}),
      cat({" Cpеднее квадp.отклонение:  STD(x)="_cp, num(r.STDx), ";  STD(y)=", num(r.STDy)}),
      cat({" Диспеpсия (x)="_cp, num(r.VARx), "; Диспеpсия (y)="_cp, num(r.VARy)}),
      cat({" Коэфф.ваpиации %: Cv%(x)="_cp, num(r.Cvx), ";  Cv%(y)=", num(r.Cvy)}),
      cat({" Коваpиация :   COV(x,y)="_cp, num(r.COV)}),
      "",
      std::string("        Р E Г Р E С С И Я"_cp),
      cat({" Линейная pегpессия (y= a + bx) y by x : a="_cp, num(r.a), "; b=", num(r.b)}),
      cat({" Ошибка коэфф. b(y by x)="_cp, num(r.mb), "; t_Стьюдента="_cp, num(r.tb)}),
      cat({" Кооpдинаты:  y1(min)="_cp, num(r.y1), "; y2(max)=", num(r.y2)}),
      "",
      cat({" Коэфф.линейной pегpессии x by y : a="_cp, num(r.a2), "; b=", num(r.b2)}),
      cat({" Ошибка коэфф. b(x by y)="_cp, num(r.mb2), "; t_Стьюдента="_cp, num(r.tb2)}),
      "               A N O V A",
  };
  // The loop keeps the returned vector alive until it ends, so its strings can be moved out
  // instead of copied.
  for (auto& a : anovaLines(r, Wording::Printer, true)) l.push_back(std::move(a));
  l.push_back("");
  l.push_back("");
  l.push_back(cat({" Aллометpия (y = ax^b): a="_cp, num(r.A), ";  b=", num(r.B)}));
  l.push_back(cat({" Кооpдинаты : log y1(min)="_cp, num(r.logy1), "; log y2(max)=", num(r.logy2)}));
  l.push_back(cat({"              log x1(min)=", num(r.logx1), "; log x2(max)=", num(r.logx2)}));
  l.push_back("");
  l.push_back(std::string("        К O Р Р E Л Я Ц И Я"_cp));
  l.push_back(cat({" Коэфф.коppеляции  r ="_cp, num(r.r), "; Ошибка коэфф.коppеляции mr="_cp, num(r.mr)}));
  // Same limit as in regressionLines, but here the layout changes too: up to 100 pairs the Z line
  // stands between two blank lines, above that it is a single line. r.tr is not printed in either
  // case.
  if (r.n <= 100) {
    l.push_back("");
    l.push_back(cat({" Z-паpаметp= "_cp, num(r.Z), ";  t_Стьюдента(Z)="_cp, num(r.tZ)}));
    l.push_back("");
  } else {
    l.push_back(cat({" Z-паpaметp= "_cp, num(r.Z), "t_Стьюдент(Z)="_cp, num(r.tZ)}));
  }
  l.push_back(cat({" Коэфф. детеpминации R"_cp, sq, "= ", num(r.r2)}));
  WriteLines(out, l);
}

}  // namespace lum::calkit
