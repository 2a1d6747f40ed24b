#include "program/setting_choices.h"

namespace tirenka {

namespace {

// A logarithmic axis cannot start at 0.
constexpr double LogarithmicAxisStart = 1e-6;

}  // namespace

void chooseFrequencyAxis(Settings& settings, AxisScale axis) {
    settings.frequencyAxis = axis;
    if (axis == AxisScale::logarithmic && settings.initialFrequency == 0) settings.initialFrequency = LogarithmicAxisStart;
}

}  // namespace tirenka
