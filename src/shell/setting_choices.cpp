/*
 * Sets the frequency unit and axis and marks results invalid, because they were computed in the
 * old setting. Choosing a logarithmic axis also moves a start frequency of exactly 0 to 1e-6.
 */
#include "shell/setting_choices.h"

namespace tirenka {

namespace {

// A logarithmic axis cannot start at 0.
constexpr double LogarithmicAxisStart = 1e-6;

}  // namespace

void chooseFrequencyUnit(Settings& settings, ProgramState& state, FrequencyUnit unit) {
    settings.frequencyUnit = unit;
    state.resultsValid = false;
}

void chooseFrequencyAxis(Settings& settings, ProgramState& state, AxisScale axis) {
    settings.frequencyAxis = axis;
    state.resultsValid = false;
    // Only an exact 0 is moved; any other start frequency is kept as it is.
    if (axis == AxisScale::logarithmic && settings.initialFrequency == 0) settings.initialFrequency = LogarithmicAxisStart;
}

}  // namespace tirenka
