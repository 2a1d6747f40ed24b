#pragma once
// The lines of the exported table (CSV, RFC 4180): one header row and one row per
// frequency, comma-separated, with a point as the decimal mark and each number in the
// shortest form that reads back as the same double. No line ends.
#include <optional>
#include <string>

#include "analysis/solver/solver.h"
#include "core/settings.h"

namespace tirenka {

// frequency_hz (or frequency_rad_s), module, module_db, phase_deg, phase_continuous_deg,
// real, imag, group_delay_s.
std::string tableHeaderLine(FrequencyUnit unit);

// A solved point: the response, its phase followed from F1, and the group delay where it
// exists (else its field stays empty).
struct TableValues {
    NodeResponse response;
    double continuousPhase = 0;
    std::optional<double> delay;
};

// The row of a frequency; without values (a singular point) every other field is empty.
std::string tableRow(double frequency, const std::optional<TableValues>& values);

// The shortest decimal that reads back as `value` ("0.001" is "1e-03"); "inf", "-inf" and
// "nan" for the values a double holds beyond numbers.
std::string shortestDecimal(double value);

}  // namespace tirenka
