#include "files/circuit_read_host.h"

namespace tirenka {

namespace {

// The lowest initial frequency a logarithmic axis can start from.
constexpr double LogarithmicAxisStart = 1e-6;

}  // namespace

void SettingsReadHost::selectFrequencyUnit(FrequencyUnit unit) {
    settings_.frequencyUnit = unit;
    state_.resultsValid = false;
}

void SettingsReadHost::selectModuleUnit(ModuleUnit unit) { settings_.moduleUnit = unit; }

void SettingsReadHost::selectFrequencyAxis(AxisScale axis) {
    settings_.frequencyAxis = axis;
    state_.resultsValid = false;
    if (axis == AxisScale::logarithmic && settings_.initialFrequency == 0) {
        settings_.initialFrequency = LogarithmicAxisStart;
    }
}

}  // namespace tirenka
