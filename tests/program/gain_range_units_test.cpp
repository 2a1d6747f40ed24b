/*
 * Checks carryGainRange, which rewrites the upper and lower gain limits of a Settings value from
 * one module unit into the other and leaves moduleUnit itself unchanged. A case table covers both
 * directions, including limits at or below 0 V and decibel values too large for volts to hold
 * apart, and every result must keep the lower limit below the upper. Two more tests show that
 * naming the current unit leaves the limits alone, and that going to volts and back gives the
 * decibel range again.
 */
#include "program/gain_range_units.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tirenka {
namespace {

// Only the unit and the two limits are set; every other field keeps its default.
Settings rangeIn(ModuleUnit unit, double upper, double lower) {
    Settings s;
    s.moduleUnit = unit;
    s.upperGain = upper;
    s.lowerGain = lower;
    return s;
}

TEST(GainRangeUnits, EachLimitIsCarriedIntoTheOtherUnit) {
    struct Case {
        const char* name;
        ModuleUnit from;
        double upper, lower;
        double upperAfter, lowerAfter;
    } cases[] = {
        {"start range to volts", ModuleUnit::decibel, 80, -80, 1e4, 1e-4},
        {"0 dB is 1 V", ModuleUnit::decibel, 0, -20, 1, 0.1},
        {"a range above 0 dB", ModuleUnit::decibel, 40, 6, 100, std::pow(10.0, 0.3)},
        {"volts to decibels", ModuleUnit::volt, 10, 0.1, 20, -20},
        {"below 1 V", ModuleUnit::volt, 0.5, 0.001, 20 * std::log10(0.5), -60},
        {"A-MIN at 0 V: 60 dB below A-MAX", ModuleUnit::volt, 1.2, 0, 20 * std::log10(1.2), 20 * std::log10(1.2) - 60},
        {"A-MIN below 0 V", ModuleUnit::volt, 100, -5, 40, -20},
        {"no positive limit: the start range", ModuleUnit::volt, 0, -1, 80, -80},
        {"both negative: the start range", ModuleUnit::volt, -1, -2, 80, -80},
        {"far above 0 dB: A-MAX held finite", ModuleUnit::decibel, 1e6, -80, 1e300, 1e-4},
        {"both beyond what volts hold apart: the start range", ModuleUnit::decibel, 1e6, 1e5, 1e4, 1e-4},
        {"both far below 0 dB: the start range", ModuleUnit::decibel, -1e5, -1e6, 1e4, 1e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s = rangeIn(c.from, c.upper, c.lower);
        // Each case converts to the other unit from the one it starts in.
        const ModuleUnit to = c.from == ModuleUnit::volt ? ModuleUnit::decibel : ModuleUnit::volt;
        carryGainRange(s, to);
        // The tolerance is relative to the expected value: 40 dB expects 100 V, so the result must
        // lie within 1e-10 of it.
        EXPECT_NEAR(s.upperGain, c.upperAfter, std::abs(c.upperAfter) * 1e-12);
        EXPECT_NEAR(s.lowerGain, c.lowerAfter, std::abs(c.lowerAfter) * 1e-12);
        EXPECT_LT(s.lowerGain, s.upperGain);
        EXPECT_EQ(s.moduleUnit, c.from);  // the unit itself is the caller's to set
    }
}

TEST(GainRangeUnits, TheSameUnitChangesNothing) {
    for (ModuleUnit unit : {ModuleUnit::volt, ModuleUnit::decibel}) {
        Settings s = rangeIn(unit, 1.5, -3);
        carryGainRange(s, unit);
        EXPECT_EQ(s.upperGain, 1.5);
        EXPECT_EQ(s.lowerGain, -3);
    }
}

// The test sets moduleUnit to volt between the calls because carryGainRange never does. For an
// upper limit of 20 dB, the range 20 dB to -55 dB becomes 10 V to about 1.78e-3 V and must come
// back to the same two decibel values.
TEST(GainRangeUnits, ThereAndBackGivesTheRangeAgain) {
    for (double upper : {80.0, 20.0, -6.0}) {
        Settings s = rangeIn(ModuleUnit::decibel, upper, upper - 75);
        carryGainRange(s, ModuleUnit::volt);
        s.moduleUnit = ModuleUnit::volt;
        carryGainRange(s, ModuleUnit::decibel);
        EXPECT_NEAR(s.upperGain, upper, 1e-12);
        EXPECT_NEAR(s.lowerGain, upper - 75, 1e-12);
    }
}

}  // namespace
}  // namespace tirenka
