#include "files/circuit_read_host.h"

#include "shell/setting_choices.h"

namespace tirenka {

void SettingsReadHost::selectFrequencyUnit(FrequencyUnit unit) { chooseFrequencyUnit(settings_, state_, unit); }

void SettingsReadHost::selectModuleUnit(ModuleUnit unit) { chooseModuleUnit(settings_, unit); }

void SettingsReadHost::selectFrequencyAxis(AxisScale axis) { chooseFrequencyAxis(settings_, state_, axis); }

}  // namespace tirenka
