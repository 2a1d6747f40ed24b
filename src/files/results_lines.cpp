/*
 * Formats the lines of the results table. The header pads each label to the column width. A data
 * line joins numbers in the 17-character scientific form with a three-space gap. The end line is a
 * single label in the table's language.
 */
#include "files/results_lines.h"

#include <string_view>

#include "core/number_format.h"
#include "analysis/decibels.h"
#include "core/text_entries.h"
#include "core/text_tables.h"

namespace tirenka {

namespace {

constexpr std::string_view NumberGap = "   ";

// The header's columns after the frequency.
constexpr int OtherColumnLabels[] = {labelEntry::Phase, labelEntry::Module, labelEntry::Real, labelEntry::Imaginary,
                                     labelEntry::Decibel};

void appendColumn(std::string& line, std::string column) {
    // resize pads a short label with spaces and cuts a long one, so every header column is exactly
    // 20 characters.
    column.resize(ResultsColumnWidth, ' ');
    line += column;
}

}  // namespace

std::string resultsHeaderLine(const Settings& settings) {
    const Language language = settings.language;
    const int unit =
        labelEntry::frequencyUnitLabel(settings.frequencyUnit == FrequencyUnit::hertz);
    std::string line;
    appendColumn(line, labelText(labelEntry::Frequency, language) + labelText(unit, language));
    for (int entry : OtherColumnLabels) appendColumn(line, labelText(entry, language));
    if (settings.phaseGraph == PhaseGraph::groupDelay)
        appendColumn(line, labelText(labelEntry::Delay, language) + labelText(labelEntry::SecondUnit, language));
    return line;
}

std::string resultsDataLine(double frequency, const NodeResponse& response, std::optional<double> groupDelay) {
    const double values[] = {frequency,   response.phase, response.module,
                             response.re, response.im,    moduleDecibels(response.module)};
    std::string line;
    for (double value : values) {
        // The gap goes between numbers only, never before the first or after the last.
        if (!line.empty()) line += NumberGap;
        line += formatScientific17(value);
    }
    if (groupDelay) line += std::string(NumberGap) + formatScientific17(*groupDelay);
    return line;
}

std::string resultsEndLine(Language language) { return labelText(labelEntry::End, language); }

}  // namespace tirenka
