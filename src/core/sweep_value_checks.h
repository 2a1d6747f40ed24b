#pragma once
// The real settings of the analysis dialog and the checks a value must pass there.
#include "core/settings.h"

namespace tirenka {

enum class SweepSetting {
    initialFrequency,
    finalFrequency,
    frequencyStep,
    specificFrequency,
    upperGain,
    lowerGain,
    referenceNode,  // of the ratio: a whole node number; the circuit is asked when it is used
};

// A whole number of 1..38, the nodes a circuit can have.
bool nodeNumberAccepted(double node);

double& settingValue(Settings& settings, SweepSetting setting);
double settingValue(const Settings& settings, SweepSetting setting);

// The check of `setting` on the settings as they are now: the value just entered and
// the others as stored.
bool sweepValueAccepted(SweepSetting setting, const Settings& settings);

// The specific frequency's own check, which needs no other setting: 0, or a magnitude
// from 1e-6 to 1e10 of either sign.
bool specificFrequencyAccepted(double frequency);

}  // namespace tirenka
