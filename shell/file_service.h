// The services of the main menu's FILE items: directory listing, the check
// of a data file on the screen or the printer, the creation of data files,
// move, rename and delete. Every service ends at the main screen.
#pragma once

#include "platform/machine.h"

namespace lum::shell {

// Where the services go on: the main screen (which resets lummenu) and the
// farewell screen (F7 on the check dialog).
struct FileServiceRoutes {
  Target mainScreen;
  Target farewell;
};

[[noreturn]] void ListDirectory(Machine& m, const FileServiceRoutes& routes);        // item 1
[[noreturn]] void CheckDataFileDialog(Machine& m, const FileServiceRoutes& routes);  // item 2
[[noreturn]] void StartCreateDataFile(Machine& m, const FileServiceRoutes& routes);  // item 3
[[noreturn]] void MoveFileDialog(Machine& m, const FileServiceRoutes& routes);       // item 4
[[noreturn]] void RenameFileDialog(Machine& m, const FileServiceRoutes& routes);     // item 5
[[noreturn]] void DeleteFileDialog(Machine& m, const FileServiceRoutes& routes);     // item 6

}  // namespace lum::shell
