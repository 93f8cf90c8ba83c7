// calkit's report texts: the one-variable and regression reports for the
// screen, the printer and a report file, and the class table. Each target
// has its own wording; the lines are built here, the screens place them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc_compute.h"
#include "platform/line_sink.h"

namespace lum::calkit {

enum class Wording { Screen, Printer, File };

// Joins texts and numbers into one report line.
std::string cat(std::initializer_list<std::string_view> parts);
// A number in the standard form (" 5 ", "-.25 ").
std::string num(double v);
// A whole number in the standard form.
std::string whole(long v);

// "N U M E R I K A ", ten blanks, the date, "  (", the time, ")".
std::string numerikaDateLine(std::string_view date, std::string_view time);

// --- One variable.

// The eight statistic lines, n to the excess, in the target's wording.
std::vector<std::string> oneVariableLines(const OneVariableResults& r, Wording w);
// The normality verdict in the target's wording (blanks around it differ).
std::string normalityLine(const OneVariableResults& r, Wording w);
// The anomaly line, empty when no value is anomalous.
std::string anomalyLine(const OneVariableResults& r, Wording w);

// The class table with its heading, in the screen or the file form.
void WriteClassTable(LineSink& out, const ClassTable& t, Wording w);

// The printer report (no class table). `title` may be empty.
void WriteOneVariablePrinterReport(LineSink& out, const OneVariableResults& r, std::string_view date,
                                   std::string_view time, std::string_view title);
// The file report: head, statistics, verdicts and the class table.
void WriteOneVariableFileReport(LineSink& out, const OneVariableData& d, const OneVariableResults& r,
                                std::string_view date, std::string_view time);

// --- Two variables.

// The screen report's rows 3 to 23, or the file report's lines after its
// head, in their wording.
std::vector<std::string> regressionLines(const RegressionResults& r, Wording w);
// The analysis of variance from "A N O V A" on; the file's lines carry two
// more leading blanks. `fromSecondHeading` starts at the line after the
// title (the printer's form).
std::vector<std::string> anovaLines(const RegressionResults& r, Wording w, bool fromSecondHeading = false);

void WriteRegressionFileReport(LineSink& out, const RegressionResults& r, std::string_view date,
                               std::string_view time);
void WriteRegressionPrinterReport(LineSink& out, const RegressionResults& r, std::string_view date,
                                  std::string_view time, std::string_view title);

// Writes each line and its line end.
void WriteLines(LineSink& out, const std::vector<std::string>& lines);

}  // namespace lum::calkit
