// The tuner: R1 of the RC low-pass stepped through the E-series and by ratios with the
// keys and the wheel, the plot following; Enter keeps the value as one undo step,
// Escape gives back the first one.
#include "analysis_views/tuner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis_views/analysis_command.h"
#include "circuit/element_value.h"
#include "editor/edit_history.h"
#include "editor/grid_view.h"
#include "editor/placement_controls.h"
#include "editor/properties_dialog.h"
#include "plot/analyse_point.h"
#include "plot/compare_strip.h"
#include "shell/main_loop.h"
#include "support/golden.h"
#include "support/ui/dialog_driver.h"
#include "support/ui/plot_fixture.h"

namespace tirenka {
namespace {

using platform::HeadlessBackend;
using test::rcLowPass;
using test::Rig;

// An arrow key arrives as two codes: the extended prefix, then the key.
const std::vector<int> Up{key::Extended, key::Up}, Down{key::Extended, key::Down};

// Reads R1's first parameter as text, which is the value the tuner changes.
std::string r1(const Context& ctx) { return ctx.circuit.element(findValuedElement(ctx.circuit, "R1").value()).params[0]; }

// Plots the RC low-pass before any tuning, with R1 at 4700 unless another value is given.
struct TunerRig : Rig {
    explicit TunerRig(const std::string& value = "4700") {
        rcLowPass(ctx, value);
        analysisCommand(ctx, true);
    }
    // Runs the tuner on R1 over the script the steps make, then Enter.
    void tune(const std::function<void(HeadlessBackend&)>& steps, int end = key::Enter) {
        steps(backend);
        backend.key(end).idle();
        backend.clearCloseRequest();  // the plot's sweep ran past the script's end, which closes
        runTuner(ctx, findValuedElement(ctx.circuit, "R1").value());
    }
};

// Builds a fresh circuit with R1 at the given value and the same settings, and plots it. Every
// sweep column of the tuned plot must be valid and equal to it exactly, so the tuner's plot must
// be a full re-plot, not an estimate.
void expectPlotOfR1(const Context& ctx, const std::string& value) {
    Rig other;
    rcLowPass(other.ctx, value);
    other.ctx.settings = ctx.settings;
    analysisCommand(other.ctx, true);
    for (int x : plotSweepColumns(ctx.settings)) {
        ASSERT_TRUE(ctx.plot.columns[x].valid) << x;
        EXPECT_EQ(ctx.plot.columns[x].module, other.ctx.plot.columns[x].module) << x;
    }
}

TEST(Tuner, UpStepsToTheNextE12ValueAndThePlotIsThatCircuitsAtOnce) {
    TunerRig rig;
    std::string during, strip;
    rig.tune([&](HeadlessBackend& b) {
        // Checked while the tuner is still open: the value, the plot and the strip must already
        // follow the single Up.
        b.keys(Up).idle().call([&] {
            during = r1(rig.ctx);
            expectPlotOfR1(rig.ctx, "5600");
            strip = stripParts(rig.ctx).front().text;
        });
    });
    EXPECT_EQ(during, "5600");  // E12 above 4.7k
    // The strip shows the value in short form together with the step in use.
    EXPECT_EQ(strip, "R1 = 5.6k  E12");
    EXPECT_EQ(r1(rig.ctx), "5600");
    // Enter keeps the value as a change with valid results, and closes the tuner and its strip.
    EXPECT_TRUE(rig.ctx.state.circuitChanged);
    EXPECT_TRUE(rig.ctx.state.resultsValid);
    EXPECT_FALSE(rig.ctx.plot.compare.tuner);
    EXPECT_TRUE(stripParts(rig.ctx).empty());
}

// After one Up and one "s" (a change of step), the screen down to row 437 must match the stored
// golden image.
TEST(Tuner, ItsLineNamesTheComponentItsValueAndTheStep) {
    TunerRig rig;
    bool shown = false;
    rig.tune([&](HeadlessBackend& b) {
        b.keys(Up).text("s").idle().call([&] {
            shown = true;
            EXPECT_TRUE(test::matchesGolden(rig.screen, "plot/tuner", 0, 0, 639, 437));
        });
    });
    EXPECT_TRUE(shown);
}

// Starting from 4700: E12 down twice gives 3900 then 3300. Two wheel notches up give 5600 then
// 6800, and one notch down gives 3900. E24 up gives 5100 and E96 up gives 4750. One percent down
// gives 4700 × 0.99 = 4653, a decade up gives 47000, and rounding up to E6 gives 6800. None of
// these beeps.
TEST(Tuner, TheKeysTheWheelAndTheStepChosenTakeTheValueWhereTheyShould) {
    const struct {
        const char* what;
        std::function<void(HeadlessBackend&)> steps;
        const char* value;
    } cases[] = {
        {"Down twice", [](HeadlessBackend& b) { b.keys(Down).keys(Down); }, "3300"},
        {"the wheel up two notches", [](HeadlessBackend& b) { b.wheel(2); }, "6800"},
        {"the wheel down", [](HeadlessBackend& b) { b.wheel(-1); }, "3900"},
        {"E24", [](HeadlessBackend& b) { b.text("s").keys(Up); }, "5100"},
        {"E96", [](HeadlessBackend& b) { b.text("s").text("S").text("s").keys(Up); }, "4750"},
        {"one percent", [](HeadlessBackend& b) { b.text("ssss").keys(Down); }, "4653"},
        {"a decade", [](HeadlessBackend& b) { b.text("sssss").keys(Up); }, "47000"},
        {"round to E6", [](HeadlessBackend& b) { b.text("ssssss").keys(Up); }, "6800"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TunerRig rig;
        rig.tune(c.steps);
        EXPECT_EQ(r1(rig.ctx), c.value);
        expectPlotOfR1(rig.ctx, c.value);
        EXPECT_EQ(rig.backend.beeps(), 0);
    }
}

// Two Ups followed by Escape must restore 4700, its plot and the unchanged flag, and leave no undo
// entry.
TEST(Tuner, EscapeGivesBackTheFirstValueAndLeavesNothingToUndo) {
    TunerRig rig;
    rig.tune([](HeadlessBackend& b) { b.keys(Up).keys(Up); }, key::Escape);
    EXPECT_EQ(r1(rig.ctx), "4700");
    EXPECT_FALSE(rig.ctx.state.circuitChanged);
    EXPECT_TRUE(rig.ctx.history.undo.empty());
    expectPlotOfR1(rig.ctx, "4700");
}

TEST(Tuner, EnterKeepsTheValueAsOneStepThatUndoTakesBack) {
    TunerRig rig;
    // Three Ups go 4700 → 5600 → 6800 → 8200, yet Enter records them as a single undo step.
    rig.tune([](HeadlessBackend& b) { b.keys(Up).keys(Up).keys(Up); });
    EXPECT_EQ(r1(rig.ctx), "8200");
    ASSERT_EQ(rig.ctx.history.undo.size(), 1u);
    // Returns to the editor before undo and redo are tried.
    editorButtonClicked(rig.ctx);
    undoEdit(rig.ctx);
    EXPECT_EQ(r1(rig.ctx), "4700");
    redoEdit(rig.ctx);
    EXPECT_EQ(r1(rig.ctx), "8200");
}

TEST(Tuner, AStepNoValueTakesBeepsAndAValueOfZeroIsNotTuned) {
    // At 1E9 there is no larger value to step to, so Up beeps and the value stays.
    TunerRig top("1E9");  // the largest value a field takes
    top.tune([](HeadlessBackend& b) { b.keys(Up); });
    EXPECT_EQ(r1(top.ctx), "1E9");
    EXPECT_EQ(top.backend.beeps(), 1);

    // A value of zero cannot be tuned: runTuner beeps and returns without plotting.
    Rig none;
    rcLowPass(none.ctx, "0");
    runTuner(none.ctx, findValuedElement(none.ctx.circuit, "R1").value());
    EXPECT_EQ(none.backend.beeps(), 1);
    EXPECT_TRUE(none.ctx.state.editorMode);  // nothing plotted
}

// Places V1, R1 and C1 on the grid, then clicks midway between R1's terminals to open its
// properties and chooses Tune. The tuner must draw the plot itself before the Up and Enter are
// played.
TEST(Tuner, StartsFromTheElementsPropertiesAndDrawsThePlotFirst) {
    Rig rig;
    Context& ctx = rig.ctx;
    using enum ElementKind;
    test::place(ctx.circuit, VoltageSource, {test::at(69, 71), test::at(69, 70)}, {"1", "AC"}, "V1");
    test::place(ctx.circuit, Resistor, {test::at(69, 71), test::at(70, 71)}, {"4700"}, "R1");
    test::place(ctx.circuit, Capacitor, {test::at(70, 71), test::at(70, 70)}, {"1E-7"}, "C1");
    test::ground(ctx.circuit, test::at(69, 70));
    test::ground(ctx.circuit, test::at(70, 70));
    const ScreenPoint a = gridToPixel(ctx.editor, test::at(69, 71)), b = gridToPixel(ctx.editor, test::at(70, 71));
    rig.backend.click((a.x + b.x) / 2, a.y);
    test::choose(rig, propertyCode::Tune);
    test::waitFor(rig, [&] { return ctx.plot.compare.tuner.has_value(); }, "the tuner");
    rig.backend.keys(Up).key(key::Enter).idle(2);
    rig.backend.clearCloseRequest();
    // Closing the window sets quitRequested, so the main loop ends once the queued input runs out.
    Dispatch dispatch = mainDispatch();
    dispatch.closeRequested = [](Context& c) { c.state.quitRequested = true; };
    runMainLoop(ctx, dispatch);
    EXPECT_EQ(r1(ctx), "5600");
    EXPECT_FALSE(ctx.state.editorMode);
    EXPECT_FALSE(ctx.plot.compare.tuner);
    EXPECT_EQ(ctx.history.undo.size(), 1u);
}

}  // namespace
}  // namespace tirenka
