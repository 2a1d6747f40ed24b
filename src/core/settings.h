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
// What the plot shows: the analysis node's voltage, its ratio to a reference node's
// voltage, or the impedance seen at it with every independent source set to zero.
enum class PlotQuantity { voltage, ratio, impedance };
// The phase graph's curve: the phase in (-180, 180], the phase followed from F1 without
// turns, or the group delay in seconds.
enum class PhaseGraph { phase, continuousPhase, groupDelay };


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

    PlotQuantity quantity = PlotQuantity::voltage;
    double referenceNode = 1;  // of the ratio: V(analysisNode) / V(referenceNode)
    PhaseGraph phaseGraph = PhaseGraph::phase;
    // Marks on the plot's frequency axis at each pole's and zero's |s|; a choice of the
    // session, not kept in circuit files.
    bool poleZeroMarks = false;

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
