// The items of a print list written to a report line: plain numbers,
// numbers in a picture, the move to the next 14-column zone and the move to
// a column. They work alike on the screen, the printer and a report file.
#pragma once

#include <string_view>

#include "common/numfmt.h"
#include "platform/line_sink.h"

namespace lum {

// A plain number (plainNumber). On a sink with rows, a number that would
// not fit in what is left of the row starts on the next line.
void printPlain(LineSink& out, double v);

// A whole number printed plain (plainInteger), with the same row rule.
void printPlainInteger(LineSink& out, long v);

// A number in a picture (formatPicture); a report loop takes its pictures
// apart once, as Picture constants.
void printPicture(LineSink& out, std::string_view picture, double v);
void printPicture(LineSink& out, const Picture& picture, double v);

// A text and the line end.
void printLine(LineSink& out, std::string_view text);
// `n` blanks at the cursor, no line end.
void printBlanks(LineSink& out, int n);

// A label, a plain number after it (printPlain) and the line end.
void printLabelled(LineSink& out, std::string_view label, double value);

// The start of the print zone after the one column `column` is in:
// 14*floor((c-1)/14)+15.
int nextZoneColumn(int column);

// The move to the next print zone: from column c to column
// 14*floor((c-1)/14)+15 by blanks, so from a zone start a whole zone; a move
// beyond column 71 ends the line instead, leaving the cursor at column 1.
void nextZone(LineSink& out);

// Blanks up to column `col` (1-based); when the cursor is already past it,
// the line ends first and the blanks start from column 1.
void tabTo(LineSink& out, int col);

// A value that has no meaning on the data, shown as a dash: in a picture's
// field at its last digit place, the rest blank; without a picture " - ".
void printUndefined(LineSink& out, std::string_view picture = {});

}  // namespace lum
