#include "data_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "common/matrix.h"
#include "common/number_text.h"
#include "common/numfmt.h"
#include "common/print.h"
#include "common/report_file.h"
#include "platform/failure.h"

namespace lum::calkit {

void readDataFile(OneVariableData& d, const std::function<void()>& onValue) {
  MatrixFileReader file(kDataFile);
  for (int i = 1; i <= kMaxValues; ++i) {
    const float x = file.next();
    if (file.atEndOfData()) {
      d.slots[static_cast<std::size_t>(i)] = x;
      break;
    }
    d.add(x);
    if (onValue) onValue();
  }
  file.close();
}

std::string dataFileNumber(float v) {
  // Seven digits, as the package prints every number, where they read back
  // as the value; otherwise eight or nine, and nine always do.
  std::string text = trimBlanks(plainNumber(v));
  for (int digits = 8; digits <= 9; ++digits) {
    float back = 0;
    if (parseNumber(text, back) == NumberText::Value && back == v) break;
    text = trimBlanks(plainNumber(v, digits));
  }
  return text;
}

void writeDataFile(const OneVariableData& d) {
  ReportFile file;
  file.open(kDataFile);
  for (int i = 1; i <= d.count + 1; ++i) printLine(file, dataFileNumber(d.value(i)));
  file.close();
}

void backupAndRewriteDataFile(const OneVariableData& d) {
  struct stat info {};
  // When stat fails there is nothing to rename, so a set typed but not yet saved is simply
  // written.
  if (::stat(kDataFile, &info) == 0) {
    // rename() replaces an older backup in one step.
    if (std::rename(kDataFile, kBackupFile) != 0) fail(errorFromErrno(errno), kBackupFile);
  }
  writeDataFile(d);
}

}  // namespace lum::calkit
