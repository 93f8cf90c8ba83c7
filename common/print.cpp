#include "common/print.h"

#include <cstring>
#include <string_view>

#include "common/numfmt.h"

namespace lum {
namespace {

// Zone starts are 1, 15, 29, 43, 57 and 71; nothing starts beyond the last.
constexpr int kZoneWidth = 14;
constexpr int kLastZoneStart = 71;

void putFitting(LineSink& out, std::string_view text) {
  const int len = static_cast<int>(text.size());
  if (out.rowWidth() > 0 && out.at() > 1 && out.at() + len - 1 > out.rowWidth()) out.lineEnd();
  out.write(text);
}

}  // namespace

void printBlanks(LineSink& out, int n) {
  static constexpr std::string_view kBlanks =
      "                                                                ";
  if (n <= 0) return;
  // A few blanks as one fixed move into the room; what lies past them is
  // the free part of the buffer.
  constexpr std::size_t kMove = 32;
  static_assert(kBlanks.size() >= kMove);
  if (n <= static_cast<int>(kMove)) {
    if (char* to = out.room(kMove)) {
      std::memcpy(to, kBlanks.data(), kMove);
      out.commit(static_cast<std::size_t>(n));
      return;
    }
  }
  while (n > 0) {
    const int now = n < static_cast<int>(kBlanks.size()) ? n : static_cast<int>(kBlanks.size());
    out.write(kBlanks.substr(0, static_cast<std::size_t>(now)));
    n -= now;
  }
}

void printPlain(LineSink& out, double v) {
  NumberBuffer buf;
  putFitting(out, plainNumberText(v, buf));
}

void printPlainInteger(LineSink& out, long v) {
  // Made straight in the line where the sink has room (a sink without rows).
  if (char* to = out.room(kPlainIntegerRoom)) {
    out.commit(madePlainInteger(v, to));
    return;
  }
  NumberBuffer buf;
  putFitting(out, plainIntegerText(v, buf));
}

void printPicture(LineSink& out, const Picture& picture, double v) {
  // Made straight in the line where the sink has room.
  if (char* to = out.room(Picture::kMadeRoom)) {
    if (const std::size_t n = picture.madeText(v, to)) {
      out.commit(n);
      return;
    }
  }
  NumberBuffer buf;
  // One piece where it fits, as the report loops have it.
  if (const std::string_view whole = picture.text(v, buf); !whole.empty()) {
    out.write(whole);
    return;
  }
  const std::string_view number = picture.number(v, buf);
  if (!picture.before().empty()) out.write(picture.before());
  out.write(number);
  if (!picture.after().empty()) out.write(picture.after());
}

void printPicture(LineSink& out, std::string_view picture, double v) {
  printPicture(out, Picture(picture), v);
}

void printLine(LineSink& out, std::string_view text) {
  out.write(text);
  out.lineEnd();
}

void printLabelled(LineSink& out, std::string_view label, double value) {
  out.write(label);
  printPlain(out, value);
  out.lineEnd();
}

int nextZoneColumn(int column) { return kZoneWidth * ((column - 1) / kZoneWidth) + kZoneWidth + 1; }

void nextZone(LineSink& out) {
  const int c = out.at();
  const int target = nextZoneColumn(c);
  if (target > kLastZoneStart) {
    out.lineEnd();
    return;
  }
  printBlanks(out, target - c);
}

void tabTo(LineSink& out, int col) {
  if (col < 1) col = 1;
  if (out.at() > col) out.lineEnd();
  printBlanks(out, col - out.at());
}

void printUndefined(LineSink& out, std::string_view picture) {
  if (picture.empty()) {
    putFitting(out, " - ");
    return;
  }
  const std::size_t last = picture.find_last_of('#');
  const int dash = static_cast<int>(last == std::string_view::npos ? picture.size() - 1 : last);
  printBlanks(out, dash);
  out.write("-");
  printBlanks(out, static_cast<int>(picture.size()) - dash - 1);
}

}  // namespace lum
