#pragma once
// The user's choices: units, scales, display options, sweep limits, analysis node,
// language. Member initialisers are the start values.
#include "core/language.h"

namespace tirenka {

enum class FrequencyUnit { hertz, radiansPerSecond };
enum class AxisScale { logarithmic, linear };
enum class ModuleUnit { volt, decibel };
enum class RangeMode { shift, zoom };
enum class EditAction { include, remove };


struct Settings {
    FrequencyUnit frequencyUnit = FrequencyUnit::hertz;
    AxisScale frequencyAxis = AxisScale::logarithmic;
    ModuleUnit moduleUnit = ModuleUnit::decibel;
    RangeMode rangeMode = RangeMode::zoom;
    EditAction editAction = EditAction::include;

    bool showGrid = true;
    bool showElementNames = true;
    bool showPhase = true;
    bool wireMode = false;

    double initialFrequency = 0.1;
    double finalFrequency = 1e9;
    double frequencyStep = 1000;
    double specificFrequency = 1000;
    double upperGain = 80;
    double lowerGain = -80;
    double analysisNode = 1;
    double resolution = 10;

    Language language = Language::English;
};

// The eight numbers back to their start values.
inline void resetSweepNumbers(Settings& s) {
    Settings start;
    s.initialFrequency = start.initialFrequency;
    s.finalFrequency = start.finalFrequency;
    s.frequencyStep = start.frequencyStep;
    s.specificFrequency = start.specificFrequency;
    s.upperGain = start.upperGain;
    s.lowerGain = start.lowerGain;
    s.analysisNode = start.analysisNode;
    s.resolution = start.resolution;
}

}  // namespace tirenka
