// calkit's data file: `file.dat` in the current directory, one value per
// line and one more number after them, the end marker, which is not data;
// and its backup `file.bak`, made before a correction rewrites the file.
#pragma once

#include <functional>
#include <string>

#include "calc_compute.h"

namespace lum::calkit {

inline constexpr const char* kDataFile = "file.dat";
inline constexpr const char* kBackupFile = "file.bak";

// Reads up to 500 values into the slots from 1, with the sums. A number
// after which the file ends is the end marker: it stays in its slot but is
// not data. `onValue` runs after each value (the progress line). A missing
// file, an empty one, or a text that is not a number is the standard
// failure.
void readDataFile(OneVariableData& d, const std::function<void()>& onValue = {});

// One value as the file holds it: the plain number without blanks (".12",
// "-3.5", "1E+07"), with eight or nine significant digits where seven would
// read back as another value ("12341341", "123456.789").
std::string dataFileNumber(float v);

// Writes the slots 1 to count+1 (the values and the end marker), replacing
// the file.
void writeDataFile(const OneVariableData& d);

// The correction's rewrite: the present file.dat becomes file.bak (an older
// backup is replaced), then the data set is written anew.
void backupAndRewriteDataFile(const OneVariableData& d);

}  // namespace lum::calkit
