#include "files/circuit_read_host.h"

#include "program/setting_choices.h"

namespace tirenka {

// A file's unit and axis come with its circuit, whose results are not yet computed.
void SettingsReadHost::selectFrequencyUnit(FrequencyUnit unit) {
    chooseFrequencyUnit(settings_, unit);
    state_.resultsValid = false;
}

void SettingsReadHost::selectModuleUnit(ModuleUnit unit) { chooseModuleUnit(settings_, unit); }

void SettingsReadHost::selectFrequencyAxis(AxisScale axis) {
    chooseFrequencyAxis(settings_, axis);
    state_.resultsValid = false;
}

}  // namespace tirenka
