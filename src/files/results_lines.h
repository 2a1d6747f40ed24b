#pragma once
// The lines of the results table: the column header and one line of six numbers per
// frequency point, each column 20 characters wide.
#include <optional>
#include <string>

#include "analysis/solver/solver.h"
#include "core/settings.h"

namespace tirenka {

inline constexpr int ResultsColumnWidth = 20;

// Six labels in the settings' language, each cut or padded to the column width; the
// frequency label names the settings' unit. With the group delay chosen, a seventh
// column names it. Code page 860, no line end.
std::string resultsHeaderLine(const Settings& settings);

// Frequency, phase, module, real and imaginary parts, decibels: 17-character numbers
// three spaces apart (117 characters); the group delay, when given, as a seventh. No
// line end.
std::string resultsDataLine(double frequency, const NodeResponse& response,
                            std::optional<double> groupDelay = std::nullopt);

// "Fim" or "End", the table's last line.
std::string resultsEndLine(Language language);

}  // namespace tirenka
