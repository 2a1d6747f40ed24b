/*
 * Builds the pz command's output from one PoleZeros result, either as English text in fixed
 * 19-character columns or as a single JSON object. The table's header comes from label, column and
 * heading, each root's row from rootLine, each root list from section, and the last line from
 * gainLine. Each root is shown as its real and imaginary parts, then its natural frequency in the
 * chosen unit, then Q when one exists. An identically zero quantity stops the table after its
 * title, while the JSON still lists its root arrays and reports a gain of 0.
 */
#include "cli/pole_zero_table.h"

#include <algorithm>

#include "analysis/point_analysis.h"
#include "cli/json_text.h"
#include "cli/program_messages.h"
#include "core/codepage860.h"
#include "core/number_format.h"
#include "core/text_entries.h"
#include "core/text_tables.h"

namespace tirenka::cli {

namespace {

constexpr Language English = Language::English;
constexpr std::size_t ColumnWidth = 19;  // a 17-character number and two blanks

std::string label(int entry) { return cp860ToUtf8(labelText(entry, English)); }

std::string column(std::string text) {
    // resize pads a short text with blanks and cuts a longer one to 19 characters, so every column
    // starts at the same place.
    text.resize(ColumnWidth, ' ');
    return text;
}

std::string heading(FrequencyUnit unit) {
    const std::string radians = label(labelEntry::RadiansPerSecondUnit);
    return column(label(labelEntry::Real) + radians) + column(label(labelEntry::Imaginary) + radians) +
           column(label(labelEntry::Frequency) + label(labelEntry::frequencyUnitLabel(unit == FrequencyUnit::hertz))) +
           messageText(messageEntry::QualityFactor) + "\n";
}

std::string rootLine(Complex root, FrequencyUnit unit) {
    std::string line = column(formatScientific17(root.re)) + column(formatScientific17(root.im)) +
                       formatScientific17(frequencyInUnit(naturalFrequency(root), unit));
    if (const std::optional<double> q = qualityFactor(root)) line += "  " + formatScientific17(*q);
    // The frequency or Q may end in padding blanks, so trailing blanks are cut.
    line.erase(line.find_last_not_of(' ') + 1);  // "INF" comes padded
    return line + "\n";
}

std::string section(int title, const std::vector<Complex>& roots, FrequencyUnit unit) {
    if (roots.empty()) return messageText(title) + " : " + messageText(messageEntry::NoLandmark) + "\n";
    std::string text = messageText(title) + "\n";
    for (Complex r : roots) text += rootLine(r, unit);
    return text;
}

std::string gainLine(std::optional<double> gain) {
    return "K : " + (gain ? formatScientific17(*gain) : messageText(messageEntry::OutOfRange)) + "\n";
}

std::string pairs(const std::vector<Complex>& roots) {
    return jsonArray(roots, [](Complex r) { return "[" + jsonNumber(r.re) + ", " + jsonNumber(r.im) + "]"; });
}

}  // namespace

std::string poleZeroTable(const PoleZeros& roots, const QuantityChoice& choice, FrequencyUnit unit) {
    std::string table = messageText(messageEntry::PolesAndZeros) + " : " + quantityLabel(choice) + "\n";
    if (roots.status == PoleZeroStatus::identicallyZero) return table + messageText(messageEntry::QuantityIsZero) + "\n";
    table += heading(unit);
    // With no poles, the no-finite-poles message replaces the poles section, so poles never take
    // section's empty form.
    if (roots.poles.empty())
        table += messageText(messageEntry::NoFinitePoles) + "\n";
    else
        table += section(messageEntry::Poles, roots.poles, unit);
    // The unstable note follows the poles whenever any pole lies in the right half-plane.
    if (std::any_of(roots.poles.begin(), roots.poles.end(), rightHalfPlane))
        table += messageText(messageEntry::Unstable) + "\n";
    table += section(messageEntry::Zeros, roots.zeros, unit);
    table += section(messageEntry::Cancelled, roots.cancelled, unit);
    return table + gainLine(roots.gain);
}

std::string poleZeroJson(const PoleZeros& roots, const QuantityChoice& choice, FrequencyUnit unit) {
    // An identically zero quantity reports a gain of 0 rather than roots.gain, so its gain is
    // never null.
    const std::optional<double> gain = roots.status == PoleZeroStatus::identicallyZero ? 0.0 : roots.gain;
    // The key order is fixed; node is a bare number, while quantity and frequency_unit are quoted
    // strings.
    return jsonObject({
               {"node", std::to_string(choice.node)},
               {"quantity", "\"" + std::string(quantityName(choice.quantity)) + "\""},
               {"frequency_unit", unit == FrequencyUnit::hertz ? "\"Hz\"" : "\"rad/s\""},
               {"poles", pairs(roots.poles)},
               {"zeros", pairs(roots.zeros)},
               {"gain", jsonNumber(gain)},
               {"cancelled", pairs(roots.cancelled)},
           }) +
           "\n";
}

}  // namespace tirenka::cli
