/*
 * Turns sweep points into CSV text. tableHeaderLine names the eight columns, tableRow writes the
 * frequency and then seven value fields, and shortestDecimal spells out each number. A row without
 * values keeps the same column count by using bare separators.
 */
#include "files/table_lines.h"

#include <cmath>

#include "analysis/decibels.h"
#include "core/decimal_conversion.h"

namespace tirenka {

namespace {

constexpr char Separator = ',';
constexpr int ValueFields = 7;  // the fields after the frequency

}  // namespace

std::string tableHeaderLine(FrequencyUnit unit) {
    return std::string(unit == FrequencyUnit::hertz ? "frequency_hz" : "frequency_rad_s") +
           ",module,module_db,phase_deg,phase_continuous_deg,real,imag,group_delay_s";
}

std::string shortestDecimal(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // The sign is added separately after the digits of the absolute value, so negative zero keeps
    // its "-".
    const std::string digits(shortestScientific(std::fabs(value)).view());
    return std::signbit(value) ? "-" + digits : digits;
}

std::string tableRow(double frequency, const std::optional<TableValues>& values) {
    std::string row = shortestDecimal(frequency);
    // Seven separators leave seven empty fields, so a singular row still has eight columns.
    if (!values) return row + std::string(ValueFields, Separator);
    const NodeResponse& r = values->response;
    for (double value : {r.module, moduleDecibels(r.module), r.phase, values->continuousPhase, r.re, r.im})
        row += Separator + shortestDecimal(value);
    // The separator is always written, so a missing delay leaves the last field empty.
    row += Separator;
    if (values->delay) row += shortestDecimal(*values->delay);
    return row;
}

}  // namespace tirenka
