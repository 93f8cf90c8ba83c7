// anova, the analysis of variance program: ANOVA(I), a one-way analysis of
// variance of the phene frequencies of the numerator and denominator files,
// trait by trait; ANOVA(II), a one-way analysis of variance from typed
// means, standard deviations and sizes, followed by Tukey's or Scheffé's
// multiple comparisons of the samples. Reports go to the screen, the
// printer or a file.
//
// The methods are the program's screens. A screen continues at the next
// one by a call or a jump and never returns; the menu and the ANOVA(II)
// title clear all the data (a report file a screen had open is closed as
// the jump leaves it).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "anova_compute.h"
#include "common/colours.h"
#include "common/data_dialogs.h"
#include "platform/machine.h"

namespace lum {

class Anova {
 public:
  explicit Anova(Machine& m);

  // Runs the program from its menu until it ends or starts another program.
  void StartProgram();

  // The menu, the titles and the help pages.
  [[noreturn]] void ShowBlockMenu();
  [[noreturn]] void HighlightMenuItemOne();
  [[noreturn]] void HighlightMenuItemTwo();
  [[noreturn]] void StartQualitativeAnova();
  [[noreturn]] void StartQuantitativeAnova();
  [[noreturn]] void RedrawAnovaTitleScreen();
  [[noreturn]] void ShowHelpText();
  [[noreturn]] void ShowQuantitativeHelpText();
  [[noreturn]] void ExitToDos();

  // ANOVA(I).
  [[noreturn]] void AskSampleAndTraitCounts();
  [[noreturn]] void SkipFrequencyTable();
  [[noreturn]] void PrintFrequencyTable();
  [[noreturn]] void ResetOutputChoice();
  [[noreturn]] void ChooseAnovaOneOutput();
  [[noreturn]] void WaitForFunctionKey();
  [[noreturn]] void ShowQualitativeScreenReport();
  [[noreturn]] void WriteQualitativeFileReport();
  [[noreturn]] void PrintQualitativeReport();

  // ANOVA(II) and the multiple comparisons.
  [[noreturn]] void AskQuantitativeData();
  [[noreturn]] void ShowAnovaTwoTable();
  [[noreturn]] void ChooseComparisonMethod();
  [[noreturn]] void HighlightMethodOne();
  [[noreturn]] void HighlightMethodTwo();
  [[noreturn]] void ChooseTukeyOutput();
  [[noreturn]] void ChooseScheffeOutput();
  [[noreturn]] void ShowTukeyRatios();
  [[noreturn]] void ShowScheffeContrasts();
  [[noreturn]] void PrintTukeyRatios();
  [[noreturn]] void PrintScheffeReport();
  [[noreturn]] void AskOutputFile();

 private:
  enum class Method { Tukey, Scheffe };

  void resetData();
  void drawVersionFrame();
  // A row of a table on the screen: the label, the sum of squares after it,
  // the other values at their columns where they have one, the border.
  struct TableColumns {
    int df, ms, f, border;
  };
  void showTableRow(int row, std::string_view label, const TableColumns& cols, float ss, float df,
                    std::optional<float> ms, std::optional<float> f);
  void drawMenuItems(int lit);
  // The keys of a box of two items, in the menu and in the method box: the
  // items' digits, Enter on the lit item, Esc; Space beeps.
  [[noreturn]] void readItemKeys(Target first, Target second, Target escape, bool enterIsFirst);
  void readData();
  // The output bar of both analyses (no key is armed here).
  void drawOutputBar();
  // The key loop under the output bars.
  [[noreturn]] void readOutputKeys(Target escape);
  // The output bar of a comparison and its keys.
  [[noreturn]] void chooseComparisonOutput(Method method, Target screen, Target printer);
  // The method box's two items, item `lit` lit.
  void drawMethodItems(int lit);
  // The tabled F typed at the cursor in `colour`: empty is 0, a negative
  // value is asked again.
  float askTabledF(Role colour);
  void writeScheffeScreenClose(float critical);

  Machine& m_;
  Console& con_;
  // Where the help page was called from: 0 the menu, 2 ANOVA(I).
  int helpOrigin_ = 0;

  // ANOVA(I).
  FrequencyFiles files_;
  FrequencyTables tables_;

  // ANOVA(II).
  std::vector<anova::SampleSummary> samples_;
  anova::QuantitativeAnova table_;
  float tukeyError_ = 0;
  Method comparisonMethod_ = Method::Tukey;
};

// The program's entry.
void RunAnova(Machine& m);

}  // namespace lum
