#include "files/results_lines.h"

#include <string_view>

#include "analysis/number_format.h"
#include "plot/decibels.h"
#include "shell/text_entries.h"
#include "shell/text_tables.h"

namespace tirenka {

namespace {

constexpr std::string_view NumberGap = "   ";

// The header's columns after the frequency.
constexpr int OtherColumnLabels[] = {labelEntry::Phase, labelEntry::Module, labelEntry::Real, labelEntry::Imaginary,
                                     labelEntry::Decibel};

std::string label(int entry, int language) { return std::string(text(TextTableId::Label, entry, language)); }

void appendColumn(std::string& line, std::string column) {
    column.resize(ResultsColumnWidth, ' ');
    line += column;
}

}  // namespace

std::string resultsHeaderLine(const Settings& settings) {
    const int language = settings.language;
    const int unit =
        settings.frequencyUnit == FrequencyUnit::hertz ? labelEntry::HertzUnit : labelEntry::RadiansPerSecondUnit;
    std::string line;
    appendColumn(line, label(labelEntry::Frequency, language) + label(unit, language));
    for (int entry : OtherColumnLabels) appendColumn(line, label(entry, language));
    return line;
}

std::string resultsDataLine(double frequency, const NodeResponse& response) {
    const double values[] = {frequency,   response.phase, response.module,
                             response.re, response.im,    moduleDecibels(response.module)};
    std::string line;
    for (double value : values) {
        if (!line.empty()) line += NumberGap;
        line += formatScientific17(value);
    }
    return line;
}

std::string resultsEndLine(int language) { return label(labelEntry::End, language); }

}  // namespace tirenka
