// Pictures of the plot of an RC low-pass (1 kOhm, 1 uF: corner at 159 Hz).
#include <gtest/gtest.h>

#include <functional>

#include "analysis_views/analysis_command.h"
#include "plot/plot_cursor.h"
#include "support/golden.h"
#include "support/ui/plot_fixture.h"

namespace tirenka {
namespace {

using test::matchesGolden;
using test::rcLowPass;
using test::Rig;

// The work area and its frame, above the toolbar.
::testing::AssertionResult plotMatches(const Rig& rig, const std::string& name) {
    return matchesGolden(rig.screen, "plot/" + name, 0, 0, 639, 437);
}

TEST(PlotGolden, RcLowPass) {
    struct Case {
        const char* name;
        std::function<void(Settings&)> set;
    } cases[] = {
        {"rc_phase", [](Settings&) {}},
        {"rc_no_phase", [](Settings& s) { s.showPhase = false; }},
        {"rc_volts", [](Settings& s) { s.moduleUnit = ModuleUnit::volt, s.upperGain = 1.2, s.lowerGain = 0; }},
        {"rc_linear",
         [](Settings& s) { s.frequencyAxis = AxisScale::linear, s.initialFrequency = 0, s.finalFrequency = 2000; }},
        // The gain from node 1 to node 2, its phase followed on a scale of its own, and
        // the title naming it.
        {"rc_ratio_continuous",
         [](Settings& s) { s.quantity = PlotQuantity::ratio, s.phaseGraph = PhaseGraph::continuousPhase; }},
        {"rc_impedance_delay",
         [](Settings& s) { s.quantity = PlotQuantity::impedance, s.phaseGraph = PhaseGraph::groupDelay; }},
    };
    for (const Case& c : cases) {
        Rig rig;
        rcLowPass(rig.ctx);
        c.set(rig.ctx.settings);
        analysisCommand(rig.ctx, true);
        EXPECT_TRUE(plotMatches(rig, c.name));
    }
}

TEST(PlotGolden, ReadoutBoxOverTheCursor) {
    Rig rig;
    rcLowPass(rig.ctx);
    analysisCommand(rig.ctx, true);
    rig.ctx.pointer = {285, 300, 0, 0, 0};  // 1 kHz
    plotPointerHandler(rig.ctx);
    rig.ctx.pointer.buttons = 1;
    bool shown = false;
    rig.backend.idle(2).call([&] {
        shown = true;
        EXPECT_TRUE(plotMatches(rig, "readout"));
    });
    rig.backend.quickClick();
    plotPointerHandler(rig.ctx);
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace tirenka
