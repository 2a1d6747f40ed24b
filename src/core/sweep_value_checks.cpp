/*
 * Checks a value just entered in the analysis dialog against fixed limits and against the other
 * stored settings. settingValue maps each SweepSetting to its field, so the dialog can store a
 * value first and check it afterwards. The two frequency limits and the two gains are each checked
 * against their partner. So the same stored pair can pass or fail depending on which one was just
 * entered.
 */
#include "core/sweep_value_checks.h"

#include <cmath>

namespace tirenka {

namespace {

constexpr double Smallest = 1e-6;
constexpr double HighestFrequency = 1e10;
constexpr double HighestStep = 1e9;
constexpr double HighestGain = 1e6;
constexpr double HighestNode = 38;

// Strictly between 0 and the smallest magnitude a setting may have.
bool tooSmall(double value) { return 0 < std::fabs(value) && std::fabs(value) < Smallest; }

// A limit of 0 passes here, but 5e-7 does not.
bool frequencyLimitAccepted(double f) { return f >= 0 && f <= HighestFrequency && !tooSmall(f); }

bool gainAccepted(double gain, const Settings& s) {
    // The order of the pair is part of the check. An upper gain entered below the stored lower
    // gain fails, and so does the lower gain checked afterwards.
    return s.upperGain > s.lowerGain && gain <= HighestGain && gain >= -HighestGain && !tooSmall(gain);
}

}  // namespace

bool specificFrequencyAccepted(double f3) {
    return f3 >= -HighestFrequency && f3 <= HighestFrequency && !tooSmall(f3);
}

// The floor test rejects 2.5. NaN fails every comparison.
bool nodeNumberAccepted(double node) { return node >= 1 && node <= HighestNode && node == std::floor(node); }

double& settingValue(Settings& s, SweepSetting setting) {
    switch (setting) {
        case SweepSetting::initialFrequency: return s.initialFrequency;
        case SweepSetting::finalFrequency: return s.finalFrequency;
        case SweepSetting::frequencyStep: return s.frequencyStep;
        case SweepSetting::specificFrequency: return s.specificFrequency;
        case SweepSetting::upperGain: return s.upperGain;
        case SweepSetting::lowerGain: return s.lowerGain;
        case SweepSetting::referenceNode: return s.referenceNode;
    }
    // This is reached only by a value outside the listed enumerators.
    return s.specificFrequency;
}

double settingValue(const Settings& s, SweepSetting setting) {
    // The mutable overload only returns a reference; nothing is written through it here.
    return settingValue(const_cast<Settings&>(s), setting);  // only read
}

bool sweepValueAccepted(SweepSetting setting, const Settings& s) {
    switch (setting) {
        case SweepSetting::specificFrequency: return specificFrequencyAccepted(s.specificFrequency);
        case SweepSetting::initialFrequency:
            // The initial frequency must be nonzero and below the stored final frequency.
            return s.initialFrequency < s.finalFrequency && s.initialFrequency != 0 &&
                   frequencyLimitAccepted(s.initialFrequency);
        case SweepSetting::finalFrequency: {
            // Zero has no place on a logarithmic axis, so it is refused there; on a linear axis it
            // passes this test.
            const bool zeroOnLogAxis = s.finalFrequency == 0 && s.frequencyAxis == AxisScale::logarithmic;
            return s.finalFrequency > s.initialFrequency && !zeroOnLogAxis && frequencyLimitAccepted(s.finalFrequency);
        }
        case SweepSetting::frequencyStep: return s.frequencyStep > 0 && s.frequencyStep <= HighestStep;
        case SweepSetting::upperGain: return gainAccepted(s.upperGain, s);
        case SweepSetting::lowerGain: return gainAccepted(s.lowerGain, s);
        case SweepSetting::referenceNode: return nodeNumberAccepted(s.referenceNode);
    }
    return false;
}

}  // namespace tirenka
