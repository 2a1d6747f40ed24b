#pragma once
// The lines of the results table: the column header and one line of six numbers per
// frequency point, each column 20 characters wide.
#include <string>

#include "analysis/solver.h"
#include "core/settings.h"

namespace tirenka {

inline constexpr int ResultsColumnWidth = 20;

// Six labels in the settings' language, each cut or padded to the column width; the
// frequency label names the settings' unit. Code page 860, no line end.
std::string resultsHeaderLine(const Settings& settings);

// Frequency, phase, module, real and imaginary parts, decibels: 17-character numbers
// three spaces apart (117 characters). No line end.
std::string resultsDataLine(double frequency, const NodeResponse& response);

// "Fim" or "End", the table's last line.
std::string resultsEndLine(Language language);

}  // namespace tirenka
