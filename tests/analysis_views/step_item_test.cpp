// The analysis dialog's Step: a component and its values typed into one field, refused
// with the message that says why, and the Landmarks box that then lists each step's
// landmarks as measure gives them for the circuit with that value.
#include "analysis_views/step_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/landmarks.h"
#include "analysis_views/analysis_command.h"
#include "analysis_views/analysis_dialog.h"
#include "analysis_views/landmark_lines.h"
#include "core/codepage860.h"
#include "support/ui/dialog_driver.h"
#include "support/ui/plot_fixture.h"

namespace tirenka {
namespace {

using test::rcLowPass;
using test::Rig;

// The first word is the name. An optional '=', with any spaces around it, separates the name from
// the values, and surrounding spaces are dropped. A blank or empty text gives an empty name and
// empty values.
TEST(StepText, TheNameThenTheValuesWithOrWithoutAnEqualsSign) {
    const struct {
        const char* typed;
        const char* name;
        const char* values;
    } cases[] = {
        {"R2 1k 2k2", "R2", "1k 2k2"}, {"  R2=1k..10k/5 ", "R2", "1k..10k/5"}, {"R2 =  1k", "R2", "1k"},
        {"R2", "R2", ""},              {"", "", ""},                          {"   ", "", ""},
    };
    for (const auto& c : cases) {
        const StepText t = splitStepText(c.typed);
        EXPECT_EQ(t.name, c.name) << c.typed;
        EXPECT_EQ(t.values, c.values) << c.typed;
    }
}

// Types the text into the Step item's field and leaves the dialog that opens again.
void typeStep(Rig& rig, const std::string& typed) {
    // Choosing the item by keys opens its text field, and the typed text is entered there.
    test::chooseByKeys(rig, analysisItem::Step);
    test::typeIntoField(rig, typed);
}

// Waits for the analysis dialog to reopen, then clicks at pixel (5, 5) to leave it, so
// runAnalysisDialog can return.
void leave(Rig& rig) {
    test::waitForDialog(rig);
    rig.backend.move(5, 5).press().release();
}

TEST(StepItem, TakesAComponentAndItsValuesAndShowsThemOnItsLine) {
    Rig rig;
    rcLowPass(rig.ctx);
    typeStep(rig, "R1 1k 2k2 4k7");
    leave(rig);
    runAnalysisDialog(rig.ctx);
    // The step is kept in plot.compare. The typed text is stored as typed, while each value is
    // read into its own text, so 2k2 becomes "2200".
    ASSERT_TRUE(rig.ctx.plot.compare.step);
    const SteppedValue& step = *rig.ctx.plot.compare.step;
    EXPECT_EQ(step.name, "R1");
    EXPECT_EQ(step.typed, "R1 1k 2k2 4k7");
    ASSERT_EQ(step.values.size(), 3u);
    EXPECT_EQ(step.values[1].text, "2200");
    // The dialog line shows the values in short form, such as 2.2k for 2200.
    EXPECT_NE(analysisDialogScript(rig.ctx).find("!19Step             : R1: 1k 2.2k.."), std::string::npos);
    // An empty text takes the step away.
    typeStep(rig, "");
    leave(rig);
    runAnalysisDialog(rig.ctx);
    EXPECT_FALSE(rig.ctx.plot.compare.step);
    EXPECT_NE(analysisDialogScript(rig.ctx).find("!19Step             : none"), std::string::npos);
    EXPECT_EQ(rig.backend.beeps(), 0);
}

// Each case starts from an existing step "R1 10". After the refusal message is read and dismissed,
// Escape returns to the field, and leaving it must keep the old step. Names are matched
// case-sensitively, so "r1" is refused. A value of 0 or 2E9 is refused, and so are seven values, a
// range of seven steps, and a name with no values, each giving "Invalid data".
TEST(StepItem, RefusesWhatTheCircuitCannotTakeAndKeepsTheStepItHad) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"R9 1k", "Invalid name : R9"},
        {"r1 1k", "Invalid name : r1"},
        {"V1x", "Invalid name : V1x"},
        {"R1 1k 2x2", "Invalid parameter : 2x2"},
        {"R1 1k 0", "Invalid parameter : 0"},  // would join its nodes
        {"R1 1k 2E9", "Invalid parameter : 2E9"},
        {"R1 1 2 3 4 5 6 7", "Invalid data"},
        {"R1 1..1M/7", "Invalid data"},
        {"R1", "Invalid data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Rig rig;
        rcLowPass(rig.ctx);
        rig.ctx.plot.compare.step = SteppedValue{"R1 10", "R1", {readTypedValue("10", ParamTextMax)}};
        std::string message;
        typeStep(rig, c.typed);
        test::waitForDialog(rig);
        // Item 1 of the message box holds the refusal text, converted from code page 860 so it can
        // be compared with plain strings.
        rig.backend.call([&] { message = cp860ToUtf8(rig.ctx.gfx.dialogs.item(1).text); });
        test::dismissMessage(rig);
        test::waitForDialog(rig);
        rig.backend.key(key::Escape);  // the field again, offering the text to mend
        leave(rig);
        runAnalysisDialog(rig.ctx);
        EXPECT_EQ(message, c.message);
        ASSERT_TRUE(rig.ctx.plot.compare.step);
        EXPECT_EQ(rig.ctx.plot.compare.step->typed, "R1 10");
    }
}

// With two step values, choosing Landmarks opens one box per step, one after the other. Each box's
// lines are read from item 1 for as long as items are choices.
TEST(StepItem, TheLandmarksBoxListsEachStepAsTheCircuitWithThatValueGivesThem) {
    Rig rig;
    rcLowPass(rig.ctx);
    typeStep(rig, "R1 100 10k");
    std::vector<std::vector<std::string>> boxes;
    test::chooseByKeys(rig, analysisItem::Landmarks);
    for (int box = 0; box < 2; ++box) {
        test::waitForDialog(rig);
        rig.backend.call([&] {
            std::vector<std::string>& lines = boxes.emplace_back();
            for (int k = 1; rig.ctx.gfx.dialogs.isChoice(k); ++k) lines.push_back(rig.ctx.gfx.dialogs.item(k).text);
        });
        test::dismissMessage(rig);
    }
    runAnalysisDialog(rig.ctx);
    ASSERT_EQ(boxes.size(), 2u);
    // The box heading shows each value as it was typed ("10k"), while the circuit it is checked
    // against is rebuilt with the plain number ("10000").
    const std::vector<std::string> values{"100", "10000"}, shown{"100", "10k"};
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(values[i]);
        Rig edited;
        rcLowPass(edited.ctx, values[i]);
        ProgramState state;
        // The expected lines come from numbering the rebuilt circuit and running the same landmark
        // search on it. The box must therefore match what measure gives for that value alone.
        const Netlist netlist = numberedNetlist(edited.ctx.circuit, state).value();
        SweepSolver solver;
        const LandmarkSearch search = findLandmarks(solver, netlist, edited.ctx.settings);
        std::vector<std::string> expected{"Step R1 = " + shown[i]};
        for (const std::string& line :
             landmarkLines(*search.landmarks, PlotQuantity::voltage, Language::English, LandmarkDigits::dialog))
            expected.push_back(line);
        EXPECT_EQ(boxes[i], expected);
    }
}

}  // namespace
}  // namespace tirenka
