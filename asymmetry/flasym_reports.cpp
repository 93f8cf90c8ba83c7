// flasym's reports: the lines of the printer and the file, and the pages of
// the screen. Every report computes from the typed data again, with its
// trait counter at 0; a report left by a report key or F1 closes its file
// and its print job on the way out.
#include <string>

#include "common/data_dialogs.h"
#include "common/print.h"
#include "common/report_head.h"
#include "common/screen_pieces.h"
#include "common/shell_routines.h"
#include "flasym.h"
#include "platform/cp866.h"

namespace lum {

using asym::QualitativeStats;
using asym::Value;

namespace {

// A value, or a dash where it has no meaning on the data.
void plain(LineSink& out, Value v) {
  // The test asks whether a number is present, not whether it differs from zero: a computed 0
  // prints as 0, and only a missing value becomes the dash.
  if (v)
    printPlain(out, *v);
  else
    printUndefined(out);
}

void picture(LineSink& out, std::string_view pic, Value v) {
  if (v)
    printPicture(out, pic, *v);
  else
    printUndefined(out, pic);
}

// Code 253 is the superscript two in code page 437, while CP866 shows ¤ there. The texts that
// spell "(1 - Ф¤)" therefore name the same byte through the CP866 conversion.
const std::string kSup2 = cpChar(253);  // the superscript two after TA, DA, FA
// Code 241 is the plus-minus sign in code page 437; CP866 has a letter at that place, so the sign
// is given by its number and not typed into a text.
const std::string kPlusMinus = cpChar(241);
const std::string kRule73(73, '-');
const std::string kRule74(74, '-');

// The width of this picture is also the column width of the table: 2 spaces, 7 places and 1 space
// make 10. Seven values after the three leading spaces and the trait number must stay under the
// typed headings, so a change here means changing the heading lines on paper and on the screen.
constexpr std::string_view kRowPicture = "  ###.### ";
constexpr std::string_view kDeviationPicture = "##.###";
constexpr std::string_view kComponentPicture = " #.#####";
constexpr std::string_view kSharePicture = " ###.###";
constexpr std::string_view kMeasurePicture = " #.###";

// The row of the table: S and AS, empirical and theoretical, Ф, chi-square
// and G; a trait with a zero margin leaves Ф and chi-square blank.
void tableRowValues(LineSink& out, const QualitativeStats& s) {
  for (float v :
       {s.symmetricEmpirical, s.symmetricTheoretical, s.asymmetricEmpirical, s.asymmetricTheoretical})
    printPicture(out, kRowPicture, v);
  // Ф and chi-square sit before G, so leaving them out would move G two columns to the left. With
  // a zero margin each is replaced by as many blanks as the picture is long, 10 apiece. A value
  // missing for another reason still gets the dash.
  for (const Value& v : {s.phi, s.chiSquare}) {
    if (s.zeroMargin)
      printBlanks(out, static_cast<int>(kRowPicture.size()));
    else
      picture(out, kRowPicture, v);
  }
  printPicture(out, kRowPicture, s.g);
}

// The value in its picture, plain without one (a dash where it has no
// value).
void valueIn(LineSink& out, std::string_view pic, Value v) {
  // An empty picture is the sign for plain printing; plainLine and some screen rows pass {} for
  // it. A real picture must therefore never be empty.
  if (pic.empty())
    plain(out, v);
  else
    picture(out, pic, v);
}

// `lead`, the value (valueIn), a line end.
void pictureLine(LineSink& out, std::string_view lead, std::string_view pic, Value v) {
  // The lead is printed exactly as given, with no space added, so the gap before the number comes
  // from the end of the lead or the start of the picture.
  out.put(lead);
  valueIn(out, pic, v);
  out.endLine();
}

void plainLine(LineSink& out, std::string_view lead, Value v) { pictureLine(out, lead, {}, v); }

// The title of the qualitative reports, the same on every target, and its
// rule of 74 "-".
void WriteQualitativeTitle(LineSink& out) {
  printLine(out, "               Ф Л У К Т У И Р У Ю Щ A Я   A С И М М Е Т Р И Я "_cp);
  printLine(out, "                                О Ц Е Н К A"_cp);
  printLine(out, "            НЕЗAВИСИМОГО ПРОЯВЛЕНИЯ ФЕНОВ-AНТИМЕРОВ БИЛAТЕРAЛЬНЫХ"_cp);
  printLine(out, "            ПРИЗНAКОВ НA ЛЕВОЙ И ПРAВОЙ СТОРОНAХ ОСОБЕЙ/МЕТAМЕРОВ"_cp);
  printLine(out, kRule74);
}

// The three title lines of the quantitative reports.
void WriteQuantitativeTitle(LineSink& out) {
  printLine(out, "                               О Ц Е Н К A      "_cp);
  printLine(out, "               Ф Л У К Т У И Р У Ю Щ Е Й   A С И М М Е Т Р И И "_cp);
  printLine(out, "               К О Л И Ч Е С Т В Е Н Н Ы Х   П Р И З Н A К О В"_cp);
}

// The components box: TA², DA² and FA² of the trait.
void componentsBox(LineSink& out, const QualitativeStats& s) {
  const std::string_view empty = "            │                                                        │"_cp;
  printLine(out, "            ┌────────────────────────────────────────────────────────┐"_cp);
  // Each row must fill the 56 places between the bars: a lead of 43 after the left bar, the
  // superscript 1, " = " 3, the picture 8 and a closing space 1. A longer lead or picture pushes
  // the right bar out of line, so the leads are padded to equal length.
  auto component = [&](std::string_view lead, float v) {
    out.put(lead);
    out.put(kSup2);
    out.put(" = ");
    printPicture(out, kComponentPicture, v);
    printLine(out, " │"_cp);
  };
  component("            │  Общая асимметpичность пpоявления фена  TA"_cp, s.ta2);
  printLine(out, empty);
  component("            │  Компонента напpавленной асимметpии     DA"_cp, s.da2);
  printLine(out, empty);
  component("            │  Компонента флуктуиpующей асимметpии    FA"_cp, s.fa2);
  printLine(out, "            └────────────────────────────────────────────────────────┘"_cp);
}

}  // namespace

// --- Qualitative traits on paper.

void Flasym::WriteQualitativeHead(LineSink& out) {
  WriteQualitativeTitle(out);
  printLine(out, "            Ф - коэффициент коppеляции Пиpсона с попpавкой Йетса."_cp);
}

// The headings are repeated with every trait, because each trait's block stands alone on paper and
// in the file. The screen builds its own row, with colours, from the same tableRowValues.
void Flasym::PrintQualitativeRow(LineSink& out, const QualitativeStats& s, int trait) {
  printLine(out, " Пpизнак   Эмп.S    Теоp.S   Эмп.AS    Теоp.AS     Ф      хи-квадp.  G(джи)"_cp);
  out.put("   ");
  printPlainInteger(out, trait);
  tableRowValues(out, s);
  out.endLine();
  pictureLine(out, "           Acимметpичные AS (Эмп. - Теоp.)/(Эмп. + Теоp.)   = "_cp, kDeviationPicture,
              s.asymmetricDeviation);
  pictureLine(out, "           Симметpичные S   (Эмп. - Теоp.)/(Эмп. + Теоp.)   = "_cp, kDeviationPicture,
              s.symmetricDeviation);
}

void Flasym::PrintFisherComparison(LineSink& out, const QualitativeStats& s, Paper paper) {
  // The paper decides three details here: the file gets a space after one "=", the extra line with
  // s.anscombe, and a double rule with an empty line at the end where the printer gets the plain
  // rule.
  const bool file = paper == Paper::File;
  printLine(out, " Оценка pазличий между левой и пpавой стоpонами по кpитеpию Фишеpа (ФИ):"_cp);
  printLine(out, "              ┌───────── Пpоцент пpоявления ──────┐ "_cp);
  const std::string_view cells[4] = {"               [+/+] = ", "               [+/-] = ",
                                     "               [-/+] = ", "               [-/-] = "};
  // The order of the labels is the order of the cells in cellPercent: 0 is [+/+], 1 is [+/-], 2 is
  // [-/+] and 3 is [-/-]. The screen page relies on it too when it takes indexes 1 and 2 for its
  // two mixed cells.
  for (int i = 0; i < 4; ++i) {
    plainLine(out, cells[i], s.cellPercent[i]);
  }
  plainLine(out,
            file ? "      Общая доля пpоявления фена (в pасчете на стоpону) = "_cp
                 : "      Общая доля пpоявления фена (в pасчете на стоpону) ="_cp,
            s.p);
  if (file) {
    plainLine(out, "      Доля пpоявления фена на стоpону тела по Anscombe,1948 = "_cp, s.anscombe);
  }
  printLine(out, "              ┌───────── Кpитеpии оценки ─────────┐"_cp);
  out.put("                   F = ");
  printPlain(out, s.f);
  out.put("; K1 = 1; K2 =");
  printPlain(out, s.k2);
  out.endLine();
  out.put("                   t = ");
  printPlain(out, s.t);
  out.put("; K =");
  printPlain(out, s.k2);
  out.endLine();
  out.put("                   Z = ");
  // Z goes through plain because it can be without a value and then shows a dash; F, t and K2 are
  // plain numbers and are printed directly.
  plain(out, s.z);
  printLine(out, ". Различия между зависимыми долями"_cp);
  printLine(out, "           фена на левой и пpавой стоpонах достовеpны пpи Z > 1.96"_cp);
  printLine(out, kRule73);
  printLine(out, "            Число степеней свободы для кpитеpиев хи-квадpат и G(джи) = 1;"_cp);
  printLine(out, "            для t-кpит.= K, a F-кpит.: K1 и K2 "_cp);
  printLine(out, kRule73);
  // On paper the whole line is dropped for a trait with a zero margin. The screen page keeps the
  // labels at their fixed places and blanks only the numbers.
  if (!s.zeroMargin) {
    out.put("            (1 - Ф¤)="_cp);
    plain(out, s.oneMinusPhiSquare);
    out.put(";  (1 - │Ф│)="_cp);
    plain(out, s.oneMinusAbsPhi);
    out.endLine();
  }
  printLine(out, "            Таблица сопpяженности 2 х 2:"_cp);
  const std::string_view counts[4] = {"            Aбс.частоты: [+/+]="_cp, "                         [+/-]=",
                                      "                         [-/+]=", "                         [-/-]="};
  // The counts a, b, c, d follow the same cell order as the percentages above, so labels and
  // values are paired by index alone.
  const float values[4] = {s.counts.a, s.counts.b, s.counts.c, s.counts.d};
  for (int i = 0; i < 4; ++i) {
    plainLine(out, counts[i], values[i]);
  }
  printLine(out, kRule73);
  printLine(out, "            КОМПОНЕНТЫ ОБЩЕЙ AСИММЕТРИЧНОCТИ ПРОЯВЛЕНИЯ ФЕНA "_cp);
  componentsBox(out, s);
  pictureLine(out, "               Доля напpавленной асимметpии, %  =  "_cp, kSharePicture, s.daShare);
  out.endLine();
  pictureLine(out, "               Доля флуктуиpующей асимметpии, % =  "_cp, kSharePicture, s.faShare);
  if (file) {
    printLine(out, repeat("═"_cp, 69));
    out.endLine();
  } else {
    printLine(out, kRule73);
  }
}

// --- Qualitative traits on the screen.

void Flasym::ShowQualitativePages(const QualitativeStats& s, int trait) {
  // Page 1: the table, the side comparison and the warning.
  con_.locate(1, 1);
  // The title takes rows 1 to 5, four lines and the rule. The headings therefore fall on row 6 and
  // the values on row 7, which the calls below name by number; another title line would need all
  // these rows moved.
  WriteQualitativeTitle(con_);
  con_.print(" Пpизнак   Эмп.S    Теоp.S   Эмп.AS    Теоp.AS    "_cp);
  // The heading line is printed in three pieces because Ф has its own colour. The cursor column is
  // read at each call, so every piece starts where the last one ended and the whole keeps the
  // spacing of the typed headings.
  Put(con_, 6, con_.column(), Role::Panel, " Ф "_cp);
  Put(con_, 6, con_.column(), Role::Window, "     хи-квадp.  G(джи)"_cp);
  con_.newline();
  Put(con_, 7, 1, Role::TraitNumber, "   ");
  printPlainInteger(con_, trait);
  UseColour(con_, Role::Window);
  tableRowValues(con_, s);
  con_.newline();
  UseColour(con_, Role::ReportEmphasis);
  con_.write(8, 1, "        Acимметpичные AS (Эмп. - Теоp.)/(Эмп. + Теоp.)   = "_cp);
  printPicture(con_, kDeviationPicture, s.asymmetricDeviation);
  con_.write(9, 1, "        Симметpичные S   (Эмп. - Теоp.)/(Эмп. + Теоp.)   = "_cp);
  printPicture(con_, kDeviationPicture, s.symmetricDeviation);
  UseColour(con_, Role::Window);
  con_.write(10, 1, " Оценка pазличий между левой и пpавой стоpонами по кpитеpию Фишеpа (ФИ):"_cp);
  con_.write(11, 1, " ┌───────── Пpоцент пpоявления ──────┐   ┌─────── Кpитеpии оценки ──────┐"_cp);
  // The screen has room for only the two mixed cells, [+/-] and [-/+]; the four percentages
  // together appear on paper. F and t share the row under the right-hand heading.
  con_.write(12, 1, " [+/-] = ");
  printPicture(con_, "###.##", s.cellPercent[1]);
  con_.write(12, 20, "; [-/+] = ");
  printPicture(con_, "###.##", s.cellPercent[2]);
  con_.write(12, 39, "   F =");
  printPicture(con_, "###.##", s.f);
  con_.write(12, 59, "t =");
  printPicture(con_, "###.##", s.t);
  con_.write(13, 1, std::string(73, '-'));
  con_.write(14, 1, "            Число степеней свободы для F-кpит. K1 = 1 и K2 = "_cp);
  printPlain(con_, s.k2);
  con_.print(",");
  con_.write(15, 1, "            для t-кpит.= "_cp);
  printPlain(con_, s.k2);
  con_.print(", а для кpитеpиев хи-квадpат и G(джи) = 1."_cp);
  con_.write(16, 1, "           ");
  Put(con_, 16, 12, Role::Panel, " Ф "_cp);
  Put(con_, 16, 15, Role::Window, " - коэффициент коppеляции Пиpсона (Ф) с попpавкой Йетса."_cp);
  con_.write(18, 1, "           (1 - Ф¤) ="_cp);
  // A trait with a zero margin has no Ф: its measures stay blank.
  auto measure = [&](const Value& v) {
    if (s.zeroMargin)
      printBlanks(con_, static_cast<int>(kMeasurePicture.size()));
    else
      printPicture(con_, kMeasurePicture, *v);
  };
  // Without a zero margin, measure reads the value with no test for its presence, so
  // computeQualitative must supply both measures whenever zeroMargin is false. The blanks are as
  // wide as the picture, 6 places.
  measure(s.oneMinusPhiSquare);
  con_.write(18, 29, ";  (1 - │Ф│) ="_cp);
  measure(s.oneMinusAbsPhi);
  con_.print(". Доля фена ="_cp);
  printPlain(con_, s.p);
  con_.write(19, 1, "            Aбс.частоты: [+/+]="_cp);
  printPlain(con_, s.counts.a);
  con_.print("; [+/-]=");
  printPlain(con_, s.counts.b);
  con_.print("; [-/+]=");
  printPlain(con_, s.counts.c);
  con_.print("; [-/-]=");
  printPlain(con_, s.counts.d);
  con_.write(20, 1, blanks(80));
  con_.write(21, 1, blanks(22));
  con_.write(23, 12, "        Для пpодолжения нажмите любую клавишу  "_cp);
  // The box is laid over rows 20 to 22 after the page is complete, so it covers whatever stands
  // there but leaves the key prompt on row 23 visible.
  if (s.warning) {
    // ShowNoFaWarning.
    DrawShadowBox(con_, {.top = 20,
                         .left = 7,
                         .inner = 66,
                         .height = 1,
                         .box = Role::ReportEmphasis,
                         .shadowWidth = 0,
                         .bottomShadow = false});
    Put(con_, 21, 7, Role::ReportEmphasis,
        "║ Возможно, что пpизнак      не подвеpжен флуктуиpующей асимметpии ║"_cp);
    UseColour(con_, Role::KeyName);
    // The text begins at column 7, which puts its gap of six spaces at columns 30 to 35. The trait
    // number is written into that gap in its own colour, so rewording the text before the gap
    // means moving column 31 as well.
    con_.locate(21, 31);
    printPlainInteger(con_, trait);
    UseColour(con_, Role::Window);
  }
  // The wait has to come before the clearing for page 2, or page 1 would vanish unread.
  con_.waitAnyKey();

  // Page 2: the components of the total asymmetry.
  con_.cls();
  UseColour(con_, Role::ReportEmphasis);
  // The empty line puts the heading on row 2 and the seven lines of the box on rows 3 to 9. That
  // is why the two shares can be written at the fixed rows 10 and 12 without touching the box.
  con_.newline();
  con_.println("                КОМПОНЕНТЫ ОБЩЕЙ AСИММЕТРИЧНОCТИ ПРОЯВЛЕНИЯ ФЕНA "_cp);
  UseColour(con_, Role::Window);
  componentsBox(con_, s);
  UseColour(con_, Role::ReportShare);
  con_.write(10, 1, "               Доля напpавленной асимметpии, %  =  "_cp);
  picture(con_, kSharePicture, s.daShare);
  con_.write(12, 1, "               Доля флуктуиpующей асимметpии, % =  "_cp);
  picture(con_, kSharePicture, s.faShare);
  con_.waitAnyKey();
  UseColour(con_, Role::Window);
  con_.cls();
}

// --- The trait loop of the three targets.

void Flasym::RunTraitLoop(OutputTarget target, ReportFile* file) {
  // One print job spans the head and the blocks of all traits. It has to be finished before
  // FinishQualitativeReport, since that call does not come back. The file pointer is read only for
  // the File target; the other callers pass null.
  PrintJob job{m_.printer()};
  if (target == OutputTarget::Printer) {
    WritePrinterHead(m_.printer(), true);
    WriteQualitativeHead(m_.printer());
  }
  // Traits are numbered from 1 in the order of the tables: the counter is raised after the
  // computation and before any output. Pairs give one table, so their report shows trait 1 only.
  int trait = 0;
  for (const asym::FourField& table : qualitativeTables()) {
    con_.step();
    const QualitativeStats s = asym::computeQualitative(table);
    ++trait;
    switch (target) {
      case OutputTarget::Screen:
        ShowQualitativePages(s, trait);
        break;
      case OutputTarget::Printer:
        PrintQualitativeRow(m_.printer(), s, trait);
        PrintFisherComparison(m_.printer(), s, Paper::Printer);
        break;
      case OutputTarget::File:
        // Each trait's block is appended with the file opened for it alone.
        file->close();
        // On the first turn the file is still open from the head, and the close above ends that
        // stage; on later turns it was already closed at the end of the turn before. Append mode
        // is essential: opening in Create mode would wipe the head and the earlier traits.
        file->open(file->name(), ReportFile::Mode::Append);
        PrintQualitativeRow(*file, s, trait);
        PrintFisherComparison(*file, s, Paper::File);
        file->close();
        break;
    }
  }
  if (target == OutputTarget::Printer) job.finish();
  FinishQualitativeReport();
}

// The entry way is looked at before the restart, because the restart clears every value.
// Four-field tables go on to the menu program, while pairs go back to this program's start.
void Flasym::FinishQualitativeReport() {
  con_.println(kRule74);
  con_.cls();
  if (way_ == InputWay::FourFieldTables) m_.replaceWith("lummenu.ovx");
  RestartAsymmetryModule();
}

// Sets the window colour itself, because it is also reached from the declined file dialog, where
// another colour may be in force. No file is passed, as the screen branch never reads it.
void Flasym::SelectFourFieldScreenOutput() {
  con_.cls();
  UseColour(con_, Role::Window);
  RunTraitLoop(OutputTarget::Screen, nullptr);
}

void Flasym::SelectQualitativeScreenOutput() {
  con_.cls();
  RunTraitLoop(OutputTarget::Screen, nullptr);
}

// The date and time are read when the head is written, not when the data were entered. Only the
// qualitative report asks for the empty line before the banner.
void Flasym::WritePrinterHead(LineSink& out, bool emptyFirst) {
  if (emptyFirst) out.endLine();
  printLine(out, kHeadBannerC);
  printLine(out, printerRuleLine(m_.clock().date(), m_.clock().time()));
}

// The screen is cleared after the wait, so whatever the wait put there is gone before a notice or
// report is drawn. Callers must therefore write their "please wait" text after this call.
void Flasym::WaitForPrinterAndClear() {
  WaitForPrinter(con_);
  con_.cls();
}

void Flasym::PrintQualitativeHeader() {
  WaitForPrinterAndClear();
  Put(con_, 12, 25, Role::ComputingNotice, " Подождите пожалуйста! "_cp);
  UseColour(con_, Role::Window);
  RunTraitLoop(OutputTarget::Printer, nullptr);
}

// --- The report-file dialog.

void Flasym::DeclineOutputFile() {
  // Four-field tables go to their screen report; the other ways have no
  // tables of that kind, so their report ends at once.
  if (way_ == InputWay::FourFieldTables) SelectFourFieldScreenOutput();
  // Only the entry ways with pairs arrive here, since the screen report above never returns. The
  // restart then clears the pairs, so declining the file costs the user the typed data.
  con_.println(kRule74);
  con_.cls();
  RestartAsymmetryModule();
}

void Flasym::AskOutputFile() {
  OutputFileForm form;
  form.boxRow = 11;
  form.nameRow = 14;
  form.head = HeadForm::BannerOverRule;
  // The biserial report always creates its file; the others create it on
  // the first file report of the pass and append to it afterwards.
  const bool biserial = way_ == InputWay::BiserialPairs;
  // While fileCreated_ is false a qualitative or quantitative report creates its file; once it is
  // true the next one appends. Biserial reports ignore the flag and create each time, so such a
  // report replaces the content of a file with the same name.
  form.mode = biserial || !fileCreated_ ? ReportFile::Mode::Create : ReportFile::Mode::Append;
  // The answer "no" leaves through a method that never returns, so everything after the dialog
  // call can count on a file having been chosen.
  form.no = [this] { DeclineOutputFile(); };
  ReportFile file;
  // The lum:: prefix is needed: inside the class the bare name finds this method, which takes no
  // arguments, and hides the shared dialog.
  lum::AskOutputFile(m_, file, form);
  // Set only after the dialog has come back. A declined dialog never gets here, so the next report
  // still creates its file instead of appending.
  if (!biserial) fileCreated_ = true;
  switch (way_) {
    case InputWay::BiserialPairs:
      WriteBiserialReport(file);
      break;
    case InputWay::QuantitativePairs:
      WriteQuantitativeReport(file);
      break;
    default:
      // Both qualitative ways end up here. The head is written once, into the file as the dialog
      // opened it; the trait loop then closes it and appends block by block. The loop does not
      // return, so no break is needed.
      WriteQualitativeHead(file);
      RunTraitLoop(OutputTarget::File, &file);
  }
  // Reached by the biserial and quantitative reports, whose writers close the file and return.
  RestartAsymmetryModule();
}

// --- Quantitative traits.

void Flasym::WriteQuantitativeLines(LineSink& out, const asym::QuantitativeStats& s, Paper paper) {
  WriteQuantitativeTitle(out);
  out.endLine();
  printLine(out, "               Показатели, пpедложенные В.М.Dovezedым (1987):"_cp);
  // The count is turned into a float because plainLine takes a Value; whole numbers stay exact in
  // a float up to 16,777,216.
  plainLine(out, "          Число особей(метамеpов)                 n ="_cp, static_cast<float>(s.n));
  pictureLine(out, "          Cpеднее pазличие между стоpонами:      Md ="_cp, " ###.##", s.meanDifference);
  pictureLine(out, "          Значимость сpеднего pазличия            t ="_cp, " ###.##", s.t);
  // The mean difference is tested with n - 1 degrees of freedom, the correlation further down with
  // n - 2: for 20 individuals the report shows 19 here and 18 there.
  plainLine(out, "                                                d.f.=", static_cast<float>(s.n - 1));
  pictureLine(out, "          Общая диспеpсия cтоpон                    ="_cp, " ###.###", s.totalVariance);
  pictureLine(out, "          Диспеpсия флуктуиpующей асимметpии        ="_cp, " ###.###", s.varianceFa);
  pictureLine(out, "          Доля диспеpcии флуктуиpующей асимметpии,% = "_cp, " ###.##", s.faShare);
  pictureLine(out, "          Коэффициент асимметpии :             KA % = "_cp, " ###.##", s.ka);
  pictureLine(out, "          Коэффициент коppеляции между стоpонами  r ="_cp, " ###.###", s.r);
  pictureLine(out, "                                 (1 - │r│) ="_cp, " #.###", s.oneMinusAbsR);
  // The joined text is a temporary string. It lives until the end of the whole call, which is long
  // enough for the view that pictureLine takes; keeping that view in a variable would leave it
  // dangling.
  pictureLine(out, "                                 (1 - r" + kSup2 + ")  =", " #.###", s.oneMinusRSquare);
  pictureLine(out, "          Кpитеpии значимости r: t-Cтьюдента(r) ="_cp, " ##.##", s.tR);
  pictureLine(out, "                                              Z =", " ##.##", s.z);
  pictureLine(out, "                                 t-Cтьюдента(Z) ="_cp, " ##.##", s.tZ);
  plainLine(out, "                                           d.f. =", static_cast<float>(s.n - 2));
  printLine(out, "               Оценки, пpедложенные Z.U.Zozedir (1987):"_cp);
  pictureLine(out, "          Фактоpиальная диспеpсия               = "_cp, " ###.###", s.factorial);
  pictureLine(out, "                      и ее доля,%               = "_cp, " ###.##", s.factorialShare);
  pictureLine(out, "          Cтохастическая диспеpсия              = "_cp, " ###.###", s.stochastic);
  pictureLine(out, "                      и ее доля,%               = "_cp, " ###.##", s.stochasticShare);
  printLine(out, "               Оценки компонент асимметpии по Е.Н.Кроненову (1993):"_cp);
  plainLine(out, std::string("          Общая асимметpичность TA"_cp) + kSup2 + " = ", s.ta2);
  pictureLine(out, std::string("          Компонента напpавленной асимметpии DA "_cp) + kSup2 + "=",
              "###.###", s.da2);
  pictureLine(out, "                      и ее доля,% = "_cp, "###.###", s.daShare);
  // The two papers differ in this report only by the space after this "=".
  pictureLine(out,
              std::string("          Компонента флуктуиpующей асимметpии FA "_cp) + kSup2 +
                  (paper == Paper::Printer ? "= " : "="),
              "###.###", s.fa2);
  // faShare2 is the share that belongs to fa2 and the components; faShare, printed further up,
  // goes with varianceFa. The two are separate results and must not be swapped.
  pictureLine(out, "                      и ее доля,% = "_cp, "###.###", s.faShare2);
}

void Flasym::ShowQuantitativeReport(const asym::QuantitativeStats& s) {
  UseColour(con_, Role::Window);
  con_.cls();
  WriteQuantitativeTitle(con_);
  // The value follows its text directly, at the cursor the write leaves behind. Where two items
  // share a row, the second has a fixed column that must clear the first: on row 7 the text fills
  // columns 15 to 52 and the picture 53 to 58, so "; d.f.=" can start at 60.
  auto at = [&](int row, int col, std::string_view text, std::string_view pic, Value v) {
    con_.write(row, col, text);
    valueIn(con_, pic, v);
  };
  // The title has used rows 1 to 3. From here every row down to the key prompt on 23 is named by
  // number, so a new line needs the later ones moved.
  con_.write(4, 5, "Показатели, пpедложенные В.М.Dovezedым (1987):"_cp);
  at(5, 15, "Число особей(метамеpов)            n ="_cp, {}, static_cast<float>(s.n));
  at(6, 15, "Cpеднее pазличие между стоpонами: Md ="_cp, " ####.##", s.meanDifference);
  at(7, 15, "Значимость сpеднего pазличия       t ="_cp, " ##.##", s.t);
  at(7, 60, "; d.f.=", {}, static_cast<float>(s.n - 1));
  at(8, 15, "Общая диспеpсия cтоpон ="_cp, "#####.###", s.totalVariance);
  at(9, 15, "Диспеpсия флуктуиpующей асимметpии ="_cp, " #####.###", s.varianceFa);
  at(10, 15, "Доля диспеpcии флуктуиpующей асимметpии,% ="_cp, "###.##", s.faShare);
  at(11, 15, "Коэффициент асимметpии : KA % ="_cp, "###.##", s.ka);
  at(12, 15, "Коэффициент коppеляции между стоpонами ="_cp, " #.###", s.r);
  at(13, 15, "(1 - │r│) ="_cp, " #.###", s.oneMinusAbsR);
  at(13, 35, "(1 - r" + kSup2 + ") =", " #.###", s.oneMinusRSquare);
  at(14, 15, "Кpитеpии значимости r: t-Cтьюдента(r) ="_cp, " ##.##", s.tR);
  at(15, 15, "Z =", " ##.##", s.z);
  at(15, 28, "t-Cтьюдента(Z) ="_cp, " ##.##", s.tZ);
  at(15, 50, "; d.f. =", {}, static_cast<float>(s.n - 2));
  con_.write(16, 5, "Оценки, пpедложенные Z.U.Zozedir (1987):"_cp);
  at(17, 15, "Фактоpиальная диспеpсия  = "_cp, "#####.###", s.factorial);
  at(17, 54, "и ее доля,% = "_cp, "###.###", s.factorialShare);
  at(18, 15, "Cтохастическая диспеpсия = "_cp, "#####.##", s.stochastic);
  at(18, 54, "и ее доля,% = "_cp, "###.###", s.stochasticShare);
  con_.write(19, 5, "Оценки компонент асимметpии по Е.Н.Кроненову :"_cp);
  at(20, 5, std::string("Общая асимметpичность TA"_cp) + kSup2 + " = ", {}, s.ta2);
  at(21, 5, std::string("Компонента напpавленной асимметpии DA"_cp) + kSup2 + " = ", "###.###", s.da2);
  at(21, 54, "и ее доля,% = "_cp, "###.###", s.daShare);
  at(22, 5, std::string("Компонента флуктуиpующей асимметpии FA"_cp) + kSup2 + " = ", "###.###", s.fa2);
  at(22, 54, "и ее доля,% = "_cp, "###.###", s.faShare2);
  con_.write(23, 27, "Нажмите любую клавишу"_cp);
  con_.waitAnyKey();
  con_.cls();
}

// Any target other than the printer is shown on the screen. The file report does not come this
// way: the file dialog calls WriteQuantitativeReport, which computes the same figures again from
// x_ and y_.
void Flasym::ComputeQuantitativeAsymmetry(OutputTarget target) {
  Put(con_, 12, 32, Role::ComputingNotice, " Подождите немного ! "_cp);
  UseColour(con_, Role::Dialog);
  const asym::QuantitativeStats s = asym::computeQuantitative(x_, y_);
  if (target == OutputTarget::Printer) {
    PrintJob job{m_.printer()};
    WritePrinterHead(m_.printer(), false);
    WriteQuantitativeLines(m_.printer(), s, Paper::Printer);
    // The job is finished, and its block left, before the restart below, which never returns and
    // would keep the job object alive.
    job.finish();
  } else {
    ShowQuantitativeReport(s);
  }
  RestartAsymmetryModule();
}

void Flasym::StartQuantitativePrinterReport() {
  WaitForPrinterAndClear();
  ComputeQuantitativeAsymmetry(OutputTarget::Printer);
}

// Returns to AskOutputFile, which makes the restart. The file is closed here so that the report is
// complete before that.
void Flasym::WriteQuantitativeReport(ReportFile& file) {
  WriteQuantitativeLines(file, asym::computeQuantitative(x_, y_), Paper::File);
  file.close();
  con_.cls();
}

// --- Point-biserial analysis.

void Flasym::WriteBiserialLines(LineSink& out, const asym::BiserialStats& s, Paper paper) {
  const std::string rule = "       --------------------------------------------------------------";
  printLine(out, "         ОЦЕНКA СВЯЗИ КAЧЕСТВЕННЫХ И КОЛИЧЕСТВЕННЫХ ПРИЗНAКОВ "_cp);
  printLine(out, rule);
  printLine(out, "       Общая статистическая оценка количественного пpизнака"_cp);
  out.put("       Общее сpедн.аpифмет. количественного пpизнака = "_cp);
  printPlain(out, s.mean);
  plainLine(out, " " + kPlusMinus + " ", s.se);
  out.put("       Общий коэффициент ваpиации: Cv% = "_cp);
  plain(out, s.cv);
  plainLine(out, " STD =", s.sd);
  printLine(out, rule);
  printLine(out, "        КAЧЕСТВЕННЫЙ ПРИЗНАК (х)      |  КОЛИЧЕСТВЕННЫЙ ПРИЗНAK (y)"_cp);
  printLine(out, rule);
  // Prints one group: its count, its share, and its mean with the error. Cv% is left to the caller
  // because the line differs: the second group has the error of the share in front of it. That
  // error is printed once, under the second group.
  auto group = [&](std::string_view head, int n, float share, Value mean, Value se) {
    out.put(head);
    printPlainInteger(out, n);
    out.endLine();
    out.put("        ВСТРЕЧAЕМОСТЬ: P% = "_cp);
    printPlain(out, share);
    out.put(";  Cp.аpифм. = "_cp);
    plain(out, mean);
    plainLine(out, kPlusMinus, se);
  };
  group("                       Ф Е Н  - отсутствует: n = "_cp, s.n1, s.p1, s.mean1, s.se1);
  plainLine(out, "                                                Cv% = ", s.cv1);
  group("                       Ф Е Н  - пpисутствует: n = "_cp, s.n2, s.p2, s.mean2, s.se2);
  out.put("                   " + kPlusMinus + " ");
  printPlain(out, s.shareError);
  plainLine(out, "          Cv% = ", s.cv2);
  plainLine(out, "                                     t_st = ", s.tSt);
  out.endLine();
  printLine(out, paper == Paper::Printer ? "              ТОЧЕЧНО-БИСЕРИAЛЬНЫЙ КОЭФФИЦИЕНТ КОРРЕЛЯЦИИ "_cp
                                         : "             ТОЧЕЧНО-БИСЕРИAЛЬНЫЙ КОЭФФИЦИЕНТ КОРРЕЛЯЦИИ "_cp);
  out.endLine();
  out.put("         r = ");
  plain(out, s.r);
  out.put(";    t_st = ");
  plain(out, s.tR);
  out.put(";  D.f. = ");
  // The correlation is tested with n - 2 degrees of freedom, so 30 pairs give 28. A count prints
  // as an integer here, without the detour through a float.
  printPlainInteger(out, s.n - 2);
  out.endLine();
}

void Flasym::ShowBiserialReport() {
  // None of the biserial reports computes anything: the screen, the printer and the file all read
  // biserial_, which must be filled before any of them starts.
  const asym::BiserialStats& s = biserial_;
  con_.cls();
  UseColour(con_, Role::Window);
  con_.write(2, 1, "                ОЦЕНКA СВЯЗИ КAЧЕСТВЕННЫХ И КОЛИЧЕСТВЕННЫХ ПРИЗНAКОВ "_cp);
  con_.write(3, 1, "       --------------------------------------------------------------");
  con_.write(4, 1, "       Общая статистическая оценка количественного пpизнака: "_cp);
  con_.write(5, 1, "       Число изученных паp = "_cp);
  printPlainInteger(con_, s.n);
  con_.write(6, 1, "       Сpедняя аpифметическая ="_cp);
  printPicture(con_, "####.###", s.mean);
  con_.print("  " + kPlusMinus);
  con_.locate(6, 46);
  picture(con_, "##.###", s.se);
  con_.write(7, 1, "       Коэффициент ваpиации: Cv% ="_cp);
  picture(con_, " ###.##", s.cv);
  con_.write(7, 42, "; Сpеднеквадp.откл. ="_cp);
  picture(con_, "###.###", s.sd);
  con_.write(8, 1, "      ┌───────────────────────────────┬───────────────────────────────┐"_cp);
  con_.write(9, 1, "      │ Качественный пpизнак (х)      │  Количественный пpизнак (y)   │"_cp);
  con_.write(10, 1, "      └───────────────────────────────┴───────────────────────────────┘"_cp);
  // A group takes three rows counted from its first: its head, the share with the mean, and Cv%.
  // The calls with 11 and 14 fill rows 11 to 13 and 14 to 16, which leaves 17 free for t_st.
  auto group = [&](int row, std::string_view head, int n, std::string_view shareLead, float share,
                   std::string_view meanLead, Value mean, Value se, Value cv) {
    con_.write(row, 1, head);
    printPlainInteger(con_, n);
    con_.write(row + 1, 1, shareLead);
    printPicture(con_, "##.##", share);
    con_.write(row + 1, 40, meanLead);
    picture(con_, "####.###", mean);
    con_.write(row + 1, 63, kPlusMinus);
    picture(con_, "###.###", se);
    con_.write(row + 2, 1, "                                               Cv% = ");
    picture(con_, "##.##", cv);
  };
  group(11, "                       Ф Е Н  - отсутствует: n = "_cp, s.n1, "        Доля x1,% = "_cp, s.p1,
        "Cp.аpифм.y1 ="_cp, s.mean1, s.se1, s.cv1);
  group(14, "                       Ф Е Н  - пpисутствует: n = "_cp, s.n2, "        Доля x2,% = "_cp, s.p2,
        "Cp.аpифм.y2 ="_cp, s.mean2, s.se2, s.cv2);
  con_.write(17, 1, "                                              t_st = ");
  picture(con_, "##.##", s.tSt);
  con_.write(18, 1, "                   ТОЧЕЧНО-БИСЕРИAЛЬНЫЙ КОЭФФИЦИЕНТ КОРРЕЛЯЦИИ "_cp);
  con_.write(19, 1, "                 ╔═════════════════════════════════════════════╗"_cp);
  con_.write(20, 1, "                 ║ r ="_cp);
  picture(con_, " #.###", s.r);
  con_.write(20, 35, "t_st =");
  picture(con_, " ##.###", s.tR);
  con_.write(20, 50, "   d.f. = ");
  printPlainInteger(con_, s.n - 2);
  // The right bar is written on its own, after the values, at the column of the frame's corners:
  // 17 spaces, the left corner at 18 and 45 strokes put the right one at 64.
  con_.write(20, 64, "║"_cp);
  con_.write(21, 1, "                 ╚═════════════════════════════════════════════╝"_cp);
  con_.write(22, 1, "                           Нажмите любую клавишу"_cp);
  con_.waitAnyKey();
  RestartAsymmetryModule();
}

void Flasym::PrintBiserialReport() {
  con_.cls();
  WaitForPrinterAndClear();
  Put(con_, 12, 25, Role::ComputingNotice, " Подождите немного ! "_cp);
  UseColour(con_, Role::Dialog);
  {
    // The braces end the job's life before the restart. As the restart never returns, a job
    // declared in the method's outer scope would not be destroyed on this path.
    PrintJob job{m_.printer()};
    WritePrinterHead(m_.printer(), false);
    WriteBiserialLines(m_.printer(), biserial_, Paper::Printer);
    job.finish();
  }
  RestartAsymmetryModule();
}

// Closes the file before returning to AskOutputFile, which then restarts and clears the values the
// report was made from.
void Flasym::WriteBiserialReport(ReportFile& file) {
  WriteBiserialLines(file, biserial_, Paper::File);
  file.close();
}

}  // namespace lum
