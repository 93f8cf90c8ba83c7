// The report layouts of the analysis of variance program, line by line, on
// any LineSink: the printer and the report file take the same lines, and
// the screen where its layout runs line after line.
#pragma once

#include <string_view>
#include <vector>

#include "anova_compute.h"
#include "common/data_dialogs.h"
#include "platform/line_sink.h"

namespace lum::anova {

// --- ANOVA(I).

// The printed table of phene frequencies: its head (the banner, the data
// files, the dated rule, the title) and the form of its body.
void PrintFrequencyTableHead(LineSink& out, std::string_view date, std::string_view time,
                             const FrequencyFiles& files);
FrequencyTableForm AnovaFrequencyTable();

// The printer report: its head, then one block per trait.
void PrintQualitativeHead(LineSink& out, std::string_view date, std::string_view time,
                          const FrequencyFiles& files);
void PrintQualitativeBlock(LineSink& out, const QualitativeTrait& trait);

// The report file after its head line: the title, then one block per trait.
void WriteQualitativeFileTitle(LineSink& out);
void WriteQualitativeFileBlock(LineSink& out, const QualitativeTrait& trait);

// --- ANOVA(II) and the comparisons.

// The printer's ANOVA(II) table.
void PrintAnovaTwoTable(LineSink& out, const QuantitativeAnova& table);
// The report file's title and ANOVA(II) table, with the empty line after.
void WriteAnovaTwoFileTable(LineSink& out, const QuantitativeAnova& table);

// The six lines of advice on the table of the studentized range.
void WriteTukeyAdvice(LineSink& out);
// "Число степеней свободы: k1 = k; k2 = k·(n(1) - 1)" after `lead`.
void WriteTukeyDegrees(LineSink& out, std::string_view lead, const ComparisonDegrees& degrees);

// The printer's Tukey part after the table, to the end of the advice.
void PrintTukeyRatios(LineSink& out, const std::vector<PairComparison>& pairs,
                      const ComparisonDegrees& degrees);
// The report file's Tukey part after the table.
void WriteTukeyFileReport(LineSink& out, const std::vector<PairComparison>& pairs,
                          const ComparisonDegrees& degrees);

// The Scheffé title and the narrow heading of the screen and the file.
void WriteScheffeNarrowHeading(LineSink& out);
// The lines of the close of a Scheffé report; each line begins with `lead`
// (a blank where a screen has them from column 2).
// "Число степеней свободы: k1= dfB; k2= dfW".
void WriteScheffeDegrees(LineSink& out, const ComparisonDegrees& degrees, std::string_view lead = {});
// "Значимость оценивается по выpажению: √[k1 x F(табл.)]".
void WriteScheffeSignificance(LineSink& out, std::string_view lead = {});
// The two lines that ask the tabled F; the second without its line end,
// for the field that follows it.
void WriteTabledFPrompt(LineSink& out, std::string_view lead = {});
// "Cтандаpтная оценка контpаста = " and the critical value.
void WriteScheffeCritical(LineSink& out, float critical);

// The printer's Scheffé part after the table, to the significance line.
void PrintScheffeContrasts(LineSink& out, const std::vector<PairComparison>& pairs,
                           const ComparisonDegrees& degrees);
// The printer's close once the critical value is known.
void PrintScheffeCritical(LineSink& out, float critical);

// The report file's Scheffé part after the table, to the empty line after
// the book reference.
void WriteScheffeFileReport(LineSink& out, const std::vector<PairComparison>& pairs,
                            const ComparisonDegrees& degrees);
// The book reference of the Scheffé report file and its screen.
void WriteScheffeReference(LineSink& out, std::string_view lead = {});
// The report file's close once the critical value is known.
void WriteScheffeFileCritical(LineSink& out, float critical);

}  // namespace lum::anova
