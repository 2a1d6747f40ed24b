/*
 * Holds the tables and helpers through which the circuit file's "!" lines are both written and
 * read. ChoiceKeywordTable gives each two-valued setting a pair of keywords, a getter and a
 * setter. Units and the axis are set through the CircuitReadHost rather than straight into
 * Settings. NumberKeywordTable ties each numeric keyword to a Settings member, the form it is
 * written in and an optional clamp applied on reading. The plotted quantity uses single tokens:
 * quantityTokens writes them, readQuantityToken reads them, and resetQuantity restores the
 * defaults before a file is read.
 */
#include "files/settings_keywords.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/text_to_real.h"
#include "core/typed_value.h"

namespace tirenka {

namespace {

constexpr std::string_view ReferencePrefix = "!REF=";
constexpr std::string_view ImpedanceToken = "!IMPEDANCE";
constexpr std::string_view ContinuousPhaseToken = "!PHASE=CONT";
constexpr std::string_view GroupDelayToken = "!PHASE=DELAY";

// The resolution spinner never leaves 1..99, and a file should not either.
double keepResolution(double value) { return std::clamp(value, 1.0, 99.0); }

// Whole numbers up to this size are written with all their digits; beyond it a node or a
// resolution far outside its range would take hundreds of digits, which a token cannot
// hold, so it is written in the shortest form that reads back as the same number.
constexpr double LargestWrittenWhole = 1e15;

}  // namespace

// The scientific form ignores the size of the value. The fixed form uses formatFixed below 1e15.
// From there on it uses plainDecimalText and falls back to formatFixed when that gives nothing.
std::string settingValueText(double value, ValueForm form) {
    if (form != ValueForm::fixed) return formatScientific17(value);
    // Infinity and NaN fail isfinite and so reach formatFixed, never plainDecimalText.
    if (std::isfinite(value) && std::fabs(value) >= LargestWrittenWhole)
        return plainDecimalText(value, 24).value_or(formatFixed(value, 2, 0));
    return formatFixed(value, 2, 0);
}

std::vector<std::string> quantityTokens(const Settings& s) {
    std::vector<std::string> tokens;
    if (s.quantity == PlotQuantity::ratio)
    {
        // One token: the fixed form's padding blank would end it.
        std::string node = settingValueText(s.referenceNode, ValueForm::fixed);
        // Leading blanks are dropped, so node 3 becomes the token "!REF=3". A text made only of
        // blanks is cleared entirely, because find_first_not_of gives npos.
        node.erase(0, node.find_first_not_of(' '));
        tokens.push_back(std::string(ReferencePrefix) + node);
    }
    // The quantity and the phase graph are independent, so at most two tokens are written: one for
    // the quantity and one for the phase.
    if (s.quantity == PlotQuantity::impedance) tokens.emplace_back(ImpedanceToken);
    if (s.phaseGraph == PhaseGraph::continuousPhase) tokens.emplace_back(ContinuousPhaseToken);
    if (s.phaseGraph == PhaseGraph::groupDelay) tokens.emplace_back(GroupDelayToken);
    return tokens;
}

// The prefix is tested first; the other tokens must match in full, so "!IMPEDANCEX" is refused.
bool readQuantityToken(std::string_view token, Settings& s) {
    if (token.starts_with(ReferencePrefix)) {
        s.quantity = PlotQuantity::ratio;
        s.referenceNode = textToReal(token.substr(ReferencePrefix.size())).value;
    } else if (token == ImpedanceToken) {
        s.quantity = PlotQuantity::impedance;
    } else if (token == ContinuousPhaseToken) {
        s.phaseGraph = PhaseGraph::continuousPhase;
    } else if (token == GroupDelayToken) {
        s.phaseGraph = PhaseGraph::groupDelay;
    } else {
        return false;
    }
    return true;
}

// The defaults come from a default-built Settings, so they are defined in one place. Fields other
// than these three are left untouched.
void resetQuantity(Settings& s) {
    const Settings start;
    s.quantity = start.quantity;
    s.referenceNode = start.referenceNode;
    s.phaseGraph = start.phaseGraph;
}

// The writer emits whenSet when isSet is true and whenClear otherwise. The reader calls select
// with true for whenSet and false for whenClear.
const std::array<ChoiceKeywords, 6> ChoiceKeywordTable{{
    {"!HZ", "!RAD/S", [](const Settings& s) { return s.frequencyUnit == FrequencyUnit::hertz; },
     [](Settings&, CircuitReadHost& host, bool set) {
         // The frequency unit, the module unit and the axis go through the host's select calls, so
         // whatever the host does on a selection also happens on reading. The three flags below
         // are stored in Settings directly.
         host.selectFrequencyUnit(set ? FrequencyUnit::hertz : FrequencyUnit::radiansPerSecond);
     }},
    {"!dB", "!VOLT", [](const Settings& s) { return s.moduleUnit == ModuleUnit::decibel; },
     [](Settings&, CircuitReadHost& host, bool set) {
         host.selectModuleUnit(set ? ModuleUnit::decibel : ModuleUnit::volt);
     }},
    {"!LG", "!LN", [](const Settings& s) { return s.frequencyAxis == AxisScale::logarithmic; },
     [](Settings&, CircuitReadHost& host, bool set) {
         host.selectFrequencyAxis(set ? AxisScale::logarithmic : AxisScale::linear);
     }},
    {"!GRID-ON", "!GRID-OFF", [](const Settings& s) { return s.showGrid; },
     [](Settings& s, CircuitReadHost&, bool set) { s.showGrid = set; }},
    {"!FASE-ON", "!FASE-OFF", [](const Settings& s) { return s.showPhase; },
     [](Settings& s, CircuitReadHost&, bool set) { s.showPhase = set; }},
    {"!ELEM-ON", "!ELEM-OFF", [](const Settings& s) { return s.showElementNames; },
     [](Settings& s, CircuitReadHost&, bool set) { s.showElementNames = set; }},
}};

// Only !NO and !RES use the fixed form, and only the resolution is clamped on reading.
const std::array<NumberKeyword, 8> NumberKeywordTable{{
    {"!NO", &Settings::analysisNode, ValueForm::fixed, nullptr},
    {"!RES", &Settings::resolution, ValueForm::fixed, keepResolution},
    {"!A-MAX", &Settings::upperGain, ValueForm::scientific, nullptr},
    {"!A-MIN", &Settings::lowerGain, ValueForm::scientific, nullptr},
    {"!F1", &Settings::initialFrequency, ValueForm::scientific, nullptr},
    {"!F2", &Settings::finalFrequency, ValueForm::scientific, nullptr},
    {"!STEP", &Settings::frequencyStep, ValueForm::scientific, nullptr},
    {"!F3", &Settings::specificFrequency, ValueForm::scientific, nullptr},
}};

}  // namespace tirenka
