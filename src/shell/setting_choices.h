#pragma once
// What choosing a value of a toolbar pair does to the settings, without drawing: the
// buttons and the circuit reader's keywords both go through these.
#include "core/program_state.h"
#include "core/settings.h"

namespace tirenka {

void chooseFrequencyUnit(Settings& settings, ProgramState& state, FrequencyUnit unit);
void chooseFrequencyAxis(Settings& settings, ProgramState& state, AxisScale axis);
inline void chooseModuleUnit(Settings& settings, ModuleUnit unit) { settings.moduleUnit = unit; }

}  // namespace tirenka
