// calkit's data check: the pages of the data set, the correction of a
// value (file.dat rewritten, its backup kept) and the rename of a file.
#include "calc_reports.h"
#include "calkit.h"
#include "calkit_pieces.h"
#include "common/checked_math.h"
#include "common/colours.h"
#include "common/fields.h"
#include "common/key_choices.h"
#include "common/screen_pieces.h"
#include "common/shell_routines.h"
#include "data_file.h"
#include "platform/files.h"

namespace lum::calkit {

namespace {

// The box of the correction and of the rename, in Panel on rows 21 to 23
// from column 2: the same top and bottom lines around its middle line.
void DrawDataCheckBox(Console& con, std::string_view middle) {
  UseColour(con, Role::Panel);
  con.write(21, 2, BoxLine("╔"_cp, "═"_cp, 55, "╗"_cp));
  con.write(22, 2, middle);
  con.write(23, 2, BoxLine("╚"_cp, "═"_cp, 55, "╝"_cp));
}

}  // namespace

// --- Data check, correction and rename.

void Calkit::ListDataForCorrection(int page) {
  UseColour(con_, Role::TextBox);
  con_.cls();
  const int first = 100 * (page - 1);
  for (int r = 1; r <= 20; ++r) {
    const int cols[] = {1, 17, 34, 51, 68};
    for (int c = 0; c < 5; ++c) {
      const int slot = first + r + 20 * c;
      con_.write(r, cols[c], whole(slot) + "= " + num(data_.value(slot)));
    }
  }
  Put(con_, 22, 20, Role::CalcCheckQuestion, " Испpавить ?(N/Y)"_cp);
  UseColour(con_, Role::CalcDisplay);
  const bool correct =
      AskYesNo(con_, YesNoKeys{{CharKey('y'), CharKey('Y')}, {CharKey('n'), CharKey('N'), kEnterKey}, {}});
  if (correct) CorrectDataValue();
  if (page == 5) ConfirmDataEdited(true);
  if (data_.count > 100 * page) con_.goTo([this, page] { ListDataForCorrection(page + 1); });
  ConfirmDataEdited(false);
}

void Calkit::ConfirmDataEdited(bool tooLarge) {
  Put(con_, 23, 2, Role::CalcCheckMessage,
      tooLarge ? "Массив cлишком велик и не может быть отpедактиpован !"_cp
               : "Массив отpедактиpован ! Нажмите любую клавишу!"_cp);
  // Both messages leave the calculator's colour, so that the start screen
  // is cleared black after either.
  UseColour(con_, Role::CalcDisplay);
  con_.waitAnyKey();
  ShowStatisticsStart();
}

void Calkit::CorrectDataValue() {
  DrawDataCheckBox(con_, "║ Введите номеp,(запятая!) веpное значение              ║"_cp);
  Put(con_, 22, 45, Role::Dialog, blanks(12));
  con_.locate(22, 45);
  // A slot past the end marker is asked again; one outside the table is
  // the subscript failure. "Redo from start" stands under the box, below
  // the field, so that the box keeps its bottom line.
  const auto v = inputRealsWhere(con_, 2,
                                 [this](const std::vector<float>& kv) {
                                   const double k = roundHalfEven(kv[0]);
                                   return k < 1 || k > kMaxValues || k <= data_.count + 1;
                                 },
                                 LineValues::Reals, {}, {.redoRow = 24});
  const double k = roundHalfEven(v[0]);
  if (k < 1 || k > kMaxValues) fail(ErrorKind::SubscriptOutOfRange, "K = " + trimBlanks(num(k)));
  data_.slots[static_cast<std::size_t>(k)] = v[1];
  backupAndRewriteDataFile(data_);
  con_.goTo([this] { ListDataForCorrection(1); });
}

void Calkit::RenameDataFile() {
  DrawDataCheckBox(con_, "║ Введите исходное имя файла:                или [Enter]║"_cp);
  Put(con_, 22, 63, Role::Dos, "По умолчанию  "_cp);
  con_.write(23, 63, "файл: file.dat"_cp);
  Put(con_, 22, 31, Role::Dialog, blanks(15));
  con_.locate(22, 31);
  std::string from = inputText(con_);
  UseColour(con_, Role::Panel);
  if (from.empty()) from = kDataFile;
  Put(con_, 22, 3, Role::Panel, " Введите новое имя файла:  "_cp);
  Put(con_, 22, 30, Role::Dialog, blanks(12));
  con_.locate(22, 31);
  const std::string to = inputText(con_);
  RenameAndShowListing(con_, from, to, {.fileLead = "        ", .keyLead = "          "});
  con_.waitAnyKey();
  con_.cls();
  UseColour(con_, Role::CalcDisplay);
  ShowStatisticsStart();
}

}  // namespace lum::calkit
