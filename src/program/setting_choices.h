#pragma once
// What choosing a value of a toolbar pair does to the settings, without drawing: the
// buttons and the circuit reader's keywords both go through these. The sweep table
// stays: a column is reused only at the frequency it was solved for.
#include "core/settings.h"

namespace tirenka {

inline void chooseFrequencyUnit(Settings& settings, FrequencyUnit unit) { settings.frequencyUnit = unit; }
void chooseFrequencyAxis(Settings& settings, AxisScale axis);
inline void chooseModuleUnit(Settings& settings, ModuleUnit unit) { settings.moduleUnit = unit; }

}  // namespace tirenka
