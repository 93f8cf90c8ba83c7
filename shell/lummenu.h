// lummenu: the main menu of the package. The main screen with its key bar
// and three pull-down menus (MENU starts the analysis programs, FILE leads
// to the file services, SERVICE to date and time, the two text viewers, the
// calculator and the command shell), the help page and the farewell.
//
// Every arrival at the main screen resets the program: all key slots off,
// the viewer file closed, the counters at 0.
#pragma once

#include <fstream>
#include <string>

#include "platform/machine.h"

namespace lum::shell {

class MainMenuProgram {
 public:
  explicit MainMenuProgram(Machine& m) : m_(m), con_(m.console()) {}

  // The program's first screen: the main screen.
  [[noreturn]] void StartMenuProgram() { ShowMainScreen(); }

  [[noreturn]] void ShowMainScreen();

  // The menus as F2, F3, F4 (or Left and Right) open them.
  [[noreturn]] void OpenMainMenuPulldown() { OpenPulldown(Menu::Main); }
  [[noreturn]] void OpenFileMenu() { OpenPulldown(Menu::File); }
  [[noreturn]] void OpenServiceMenu() { OpenPulldown(Menu::Service); }

  // The lit-item states that Up and Down lead to.
  [[noreturn]] void HighlightMainMenuItem1() { HighlightItem(Menu::Main, 1); }
  [[noreturn]] void HighlightMainMenuItem2() { HighlightItem(Menu::Main, 2); }
  [[noreturn]] void HighlightMainMenuItem3() { HighlightItem(Menu::Main, 3); }
  [[noreturn]] void HighlightMainMenuItem4() { HighlightItem(Menu::Main, 4); }
  [[noreturn]] void HighlightMainMenuItem5() { HighlightItem(Menu::Main, 5); }
  [[noreturn]] void HighlightFileMenuItem1() { HighlightItem(Menu::File, 1); }
  [[noreturn]] void HighlightFileMenuItem2() { HighlightItem(Menu::File, 2); }
  [[noreturn]] void HighlightFileMenuItem3() { HighlightItem(Menu::File, 3); }
  [[noreturn]] void HighlightFileMenuItem4() { HighlightItem(Menu::File, 4); }
  [[noreturn]] void HighlightFileMenuItem5() { HighlightItem(Menu::File, 5); }
  [[noreturn]] void HighlightFileMenuItem6() { HighlightItem(Menu::File, 6); }
  [[noreturn]] void HighlightServiceMenuItem1() { HighlightItem(Menu::Service, 1); }
  [[noreturn]] void HighlightServiceMenuItem2() { HighlightItem(Menu::Service, 2); }
  [[noreturn]] void HighlightServiceMenuItem3() { HighlightItem(Menu::Service, 3); }
  [[noreturn]] void HighlightServiceMenuItem4() { HighlightItem(Menu::Service, 4); }
  [[noreturn]] void HighlightServiceMenuItem5() { HighlightItem(Menu::Service, 5); }

  // F1: the help page.
  [[noreturn]] void ShowMainHelp();

  // The services of SERVICE that run inside the program.
  [[noreturn]] void ShowDateAndTime();
  [[noreturn]] void ShowBeginnerAdvice();
  [[noreturn]] void ShowBibliography();

  // F7: the farewell screen, then the end of the package.
  [[noreturn]] void ExitWithFarewell();
  // The farewell's texts, drawn before its pause.
  void DrawFarewell();

 private:
  enum class Menu { Main, File, Service };

  void resetProgram();
  [[noreturn]] void OpenPulldown(Menu menu);
  [[noreturn]] void HighlightItem(Menu menu, int item);
  // Draws one item of a menu, lit or plain.
  void DrawItem(Menu menu, int item, bool lit);
  // Arms Up and Down for the state with `item` lit.
  void armUpDown(Menu menu, int item);
  // The key loop of a menu state; `allDigits` in the opening state.
  [[noreturn]] void ReadMenuKeys(Menu menu, int item, bool allDigits);
  // What choosing an item does.
  [[noreturn]] void ChooseItem(Menu menu, int item);
  Target stateTarget(Menu menu, int item);
  // Lights one bar label in 14,1 and the other two in 3,1.
  void DrawBarLabels(int litCol);

  // The two viewers share the paging; they differ in the file, the page
  // length and the pause.
  struct ViewerForm {
    int pauseAt;  // the value of the line counter that makes the pause
    void (MainMenuProgram::*pause)();
  };
  [[noreturn]] void PageViewerLines(const ViewerForm& form);
  void PauseAdvicePage();
  void PauseBibliographyPage();
  void OpenViewerFile(const char* name);
  bool viewerAtEnd();
  std::string readViewerLine();
  // Writes a viewer line: a TAB moves to the next multiple of 8 columns,
  // every other byte is shown as its glyph.
  void writeViewerLine(const std::string& line);

  Machine& m_;
  Console& con_;
  // The viewer file, left open by F2 at a pause until the main screen's
  // reset closes it.
  std::ifstream viewer_;
  // The line counter of both viewers.
  double lineCounter_ = 0;
  // The menu whose item is lit, and that item (0: none since the reset).
  Menu litMenu_ = Menu::Main;
  int litItem_ = 0;
};

// The program's entry for main() and for tests.
void RunLummenu(Machine& m);

}  // namespace lum::shell
