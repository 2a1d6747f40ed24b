// Pictures of the plot compared: the RC low-pass (C1 1 uF) with curves held at other
// values of R1, with a stepped value, and with the second cursor.
#include <gtest/gtest.h>

#include <string>

#include "analysis_views/analysis_command.h"
#include "plot/held_curves.h"
#include "plot/plot_cursor.h"
#include "plot/plot_keys.h"
#include "support/golden.h"
#include "support/ui/plot_fixture.h"

namespace tirenka {
namespace {

using test::matchesGolden;
using test::rcLowPass;
using test::Rig;
using test::setValue;

::testing::AssertionResult plotMatches(const Rig& rig, const std::string& name) {
    return matchesGolden(rig.screen, "plot/" + name, 0, 0, 639, 437);
}

void plotWithR1(Context& ctx, const std::string& value) {
    setValue(ctx, "R1", value);
    analysisCommand(ctx, true);
}

TEST(CompareGolden, HeldCurvesUnderTheLiveOneWithTheirLegend) {
    Rig rig;
    rcLowPass(rig.ctx);
    analysisCommand(rig.ctx, true);
    ASSERT_TRUE(holdCurve(rig.ctx));
    plotWithR1(rig.ctx, "10000");
    ASSERT_TRUE(holdCurve(rig.ctx));
    setValue(rig.ctx, "C1", "1E-7");  // two values differ from the live circuit: held curve 3 is a number
    plotWithR1(rig.ctx, "10");
    ASSERT_TRUE(holdCurve(rig.ctx));
    setValue(rig.ctx, "C1", "1E-6");
    plotWithR1(rig.ctx, "100");
    EXPECT_TRUE(plotMatches(rig, "held_curves"));
}

TEST(CompareGolden, AStepsCurvesInTheirColoursWithTheLegendLine) {
    Rig rig;
    rcLowPass(rig.ctx);
    rig.ctx.settings.phaseGraph = PhaseGraph::continuousPhase;
    SteppedValue step{"R1 100 1k 10k", "R1", {}};
    for (const char* v : {"100", "1000", "10000"}) step.values.push_back(readTypedValue(v, ParamTextMax));
    rig.ctx.plot.compare.step = step;
    analysisCommand(rig.ctx, true);
    EXPECT_TRUE(plotMatches(rig, "stepped"));
}

// The second cursor at 100 Hz, the cursor at 1 kHz and their differences above the gain
// graph; then without the phase graph, where the line stands at the top.
TEST(CompareGolden, TheTwoCursorsReadout) {
    for (bool phase : {true, false}) {
        Rig rig;
        rcLowPass(rig.ctx);
        rig.ctx.settings.showPhase = phase;
        analysisCommand(rig.ctx, true);
        for (int x : {250, 305}) {
            rig.ctx.pointer = {x, 300, 0, 0, 0};
            plotPointerHandler(rig.ctx);
            if (x == 250) runPlotKey(rig.ctx, plotKey::Fix);
        }
        EXPECT_TRUE(plotMatches(rig, phase ? "two_cursors" : "two_cursors_no_phase"));
    }
}

}  // namespace
}  // namespace tirenka
