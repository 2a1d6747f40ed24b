/*
 * Checks that chooseStartSides switches the module unit from volts to decibels while leaving both
 * gain settings exactly as they were set.
 */
#include "toolbar/setting_pairs.h"

#include <gtest/gtest.h>

#include "support/rig.h"

namespace tirenka {
namespace {

using test::Rig;

TEST(TogglePairs, StartValuesAreSetWithoutCarryingTheGains) {
    Rig rig;
    Settings& s = rig.ctx.settings;
    s.moduleUnit = ModuleUnit::volt;
    s.upperGain = 2;
    s.lowerGain = 0;
    chooseStartSides(s);
    EXPECT_EQ(s.moduleUnit, ModuleUnit::decibel);
    EXPECT_EQ(s.upperGain, 2);
    EXPECT_EQ(s.lowerGain, 0);
}

}  // namespace
}  // namespace tirenka
