#pragma once
// The six real settings of the analysis dialog and the checks a value must pass there.
#include "core/settings.h"

namespace tirenka {

enum class SweepSetting { initialFrequency, finalFrequency, frequencyStep, specificFrequency, upperGain, lowerGain };

double& settingValue(Settings& settings, SweepSetting setting);
double settingValue(const Settings& settings, SweepSetting setting);

// The check of `setting` on the settings as they are now: the value just entered and
// the others as stored.
bool sweepValueAccepted(SweepSetting setting, const Settings& settings);

// The specific frequency's own check, which needs no other setting: 0, or a magnitude
// from 1e-6 to 1e10 of either sign.
bool specificFrequencyAccepted(double frequency);

}  // namespace tirenka
