#include "files/settings_keywords.h"

#include <algorithm>

namespace tirenka {

namespace {

// The resolution spinner never leaves 1..99, and a file should not either.
double keepResolution(double value) { return std::clamp(value, 1.0, 99.0); }

}  // namespace

const std::array<ChoiceKeywords, 6> ChoiceKeywordTable{{
    {"!HZ", "!RAD/S", [](const Settings& s) { return s.frequencyUnit == FrequencyUnit::hertz; },
     [](Settings&, CircuitReadHost& host, bool set) {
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
