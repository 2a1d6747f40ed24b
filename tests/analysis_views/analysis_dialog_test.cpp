/*
 * Drives the analysis dialog, the specific-frequency calculation and the range buttons through a
 * headless backend as a user would, then checks settings, messages, beeps and plot columns. Each
 * case builds a fresh Rig. It writes its item choices, typed text, message answers and
 * backend.call checks before openDialog or runLoop runs, and they take effect in that order while
 * the dialog or main loop runs. A click outside ends each dialog. The range functions are also
 * called directly on bare Settings to trace their arithmetic.
 */
#include "analysis_views/analysis_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "analysis_views/analysis_command.h"
#include "analysis_views/quantity_items.h"
#include "analysis_views/range_buttons.h"
#include "core/codepage860.h"
#include "plot/plot_readout.h"
#include "shell/main_loop.h"
#include "support/ui/dialog_driver.h"
#include "support/ui/plot_fixture.h"

namespace tirenka {
namespace {

using platform::HeadlessBackend;
using test::rcLowPass;
using test::Rig;

using namespace analysisItem;
// Short names for the frequency item codes, which the tables below use.
constexpr int Initial = InitialFrequency, Final = FinalFrequency, Step = FrequencyStep, Specific = SpecificFrequency;

// Picks an item with the keyboard, edits the field it opens, answers a message.
void choose(Rig& rig, int item) { test::chooseByKeys(rig, item); }
void type(Rig& rig, const std::string& text) { test::typeIntoField(rig, text); }
void answerMessage(Rig& rig) { test::dismissMessage(rig); }

// A click outside ends the dialog at the press.
void leaveDialog(Rig& rig) {
    test::waitForDialog(rig);
    // Only a press is sent, because the dialog ends at the press, and it lands at a point outside
    // the dialog once it is up.
    rig.backend.move(5, 5).press();
}

// Called after the steps are written, this runs the dialog that those steps act on.
void openDialog(Rig& rig) { analysisCommand(rig.ctx, false); }

TEST(AnalysisDialog, ScriptListsTheSettingsInTheThirteenCharacterForm) {
    Settings s;
    // Each entry is a two-digit item code and its text, with entries joined by '!' and a lone "--"
    // between groups. Each label is 19 characters. Each number takes 13: a sign place, then seven
    // significant digits and an exponent, so 0.1 reads " 1.000000E-01".
    EXPECT_EQ(analysisDialogScript(s),
              "05initial freq.    :  1.000000E-01"
              "!06final freq.      :  1.000000E+09"
              "!08upper gain       :  8.000000E+01"
              "!09lower gain       : -8.000000E+01"
              "!--!10Save results"
              "!07step freq.       :  1.000000E+03"
              "!--!02Calculate "
              "!04specific freq.   :  1.000000E+03"
              "!--!11Landmarks"
              "!15Export table"
              "!16Export plot"
              "!17Poles and zeros"
              "!--!12Quantity         : Voltage"
              "!14Phase curve      : Phase"
              "!18P/Z marks        : No");
    // The reference node is asked only for the ratio, as a whole number.
    s.quantity = PlotQuantity::ratio;
    // The ratio adds item 13 between 12 and 14, with the node shown as "3", not in exponent form.
    s.referenceNode = 3;
    s.phaseGraph = PhaseGraph::groupDelay;
    EXPECT_TRUE(analysisDialogScript(s).ends_with(
        "!--!12Quantity         : Ratio!13Reference node   : 3!14Phase curve      : Group delay!18P/Z marks        : No"));
    s.language = Language::Portuguese;
    // The Portuguese label is compared in code page 860, the form utf8ToCp860 gives.
    EXPECT_EQ(fieldLabel(36, 16, Language::Portuguese), utf8ToCp860("freq. específica : "));
    EXPECT_EQ(fieldLabel(19, 3, Language::Portuguese), "pas : ");
}

struct EditCase {
    const char* name;
    int item;
    std::function<void(Settings&)> preset;
    std::string typed;
    bool accepted;
};

// Any code not listed, Specific included, reads specificFrequency.
double valueOf(const Settings& s, int item) {
    switch (item) {
        case Initial: return s.initialFrequency;
        case Final: return s.finalFrequency;
        case UpperGain: return s.upperGain;
        case LowerGain: return s.lowerGain;
        case Step: return s.frequencyStep;
        default: return s.specificFrequency;
    }
}

// A value each item accepts with the default settings.
std::string passingValue(int item) {
    // Each value lies inside the defaults (0.1 to 1e9, gains 80 and -80). Each also still passes
    // after every preset in the table below, since a refused case retypes it.
    switch (item) {
        case Initial: return "1";
        case Final: return "1e6";
        case UpperGain: return "40";
        case LowerGain: return "-40";
        case Step: return "10";
        default: return "50";
    }
}

// For cases whose check needs no other setting changed.
void noPreset(Settings&) {}

TEST(AnalysisDialog, EveryCheckOfTheTable) {
    // The table pins the limits. Frequencies lie between 1e-6 and 1e10 in size, with F1 below F2,
    // and F2 = 0 is allowed only on a linear axis. The step lies in (0, 1e9]. Gains and F3 may be
    // 0 but no smaller in size than 1e-6. Gains stay within ±1e6 with A-MAX above A-MIN, and F3
    // stays within ±1e10. Presets such as F2 = 1e12 keep a second check from being the one that
    // refuses.
    const EditCase cases[] = {
        {"F1 above F2", Initial, [](Settings& s) { s.finalFrequency = 1e3; }, "2e3", false},
        {"F1 = F2", Initial, [](Settings& s) { s.finalFrequency = 1e3; }, "1e3", false},
        {"F1 = 0", Initial, noPreset, "0", false},
        {"F1 < 0", Initial, noPreset, "-1", false},
        {"F1 above 1e10", Initial, [](Settings& s) { s.finalFrequency = 1e12; }, "1.5e10", false},
        {"F1 below 1e-6", Initial, noPreset, "9e-7", false},
        {"F1 not a number", Initial, noPreset, "1e", false},
        {"F1 = 1e-6", Initial, noPreset, "1e-6", true},
        {"F2 below F1", Final, noPreset, "0.05", false},
        {"F2 = 0 on a logarithmic axis", Final, [](Settings& s) { s.initialFrequency = -1; }, "0", false},
        {"F2 = 0 on a linear axis", Final,
         [](Settings& s) { s.initialFrequency = -1, s.frequencyAxis = AxisScale::linear; }, "0", true},
        {"F2 < 0", Final, [](Settings& s) { s.initialFrequency = -10, s.frequencyAxis = AxisScale::linear; }, "-5",
         false},
        {"F2 above 1e10", Final, noPreset, "2e10", false},
        {"F2 below 1e-6", Final, [](Settings& s) { s.initialFrequency = 1e-8; }, "5e-7", false},
        {"F2 = 1e10", Final, noPreset, "1e10", true},
        {"step 0", Step, noPreset, "0", false},
        {"step < 0", Step, noPreset, "-1", false},
        {"step above 1e9", Step, noPreset, "2e9", false},
        {"step 1e9", Step, noPreset, "1e9", true},
        {"A-MAX at A-MIN", UpperGain, noPreset, "-80", false},
        {"A-MAX above 1e6", UpperGain, noPreset, "2e6", false},
        {"A-MAX below -1e6", UpperGain, [](Settings& s) { s.lowerGain = -3e6; }, "-2e6", false},
        {"A-MAX tiny", UpperGain, noPreset, "5e-7", false},
        {"A-MAX tiny negative", UpperGain, noPreset, "-5e-7", false},
        {"A-MAX 0", UpperGain, noPreset, "0", true},
        {"A-MIN at A-MAX", LowerGain, noPreset, "80", false},
        {"A-MIN below -1e6", LowerGain, noPreset, "-2e6", false},
        {"A-MIN tiny", LowerGain, noPreset, "1e-7", false},
        {"A-MIN -1e6", LowerGain, noPreset, "-1e6", true},
        {"F3 above 1e10", Specific, noPreset, "2e10", false},
        {"F3 below -1e10", Specific, noPreset, "-2e10", false},
        {"F3 tiny negative", Specific, noPreset, "-5e-7", false},
        {"F3 tiny", Specific, noPreset, "5e-7", false},
        {"F3 0", Specific, noPreset, "0", true},
        {"F3 -5", Specific, noPreset, "-5", true},
        {"F3 -1e10", Specific, noPreset, "-1e10", true},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // The preset goes into the settings before the dialog runs, so the check meets it.
        c.preset(rig.ctx.settings);
        choose(rig, c.item);
        type(rig, c.typed);
        if (!c.accepted) {
            // A refusal shows a message that must be answered before the field opens again.
            answerMessage(rig);
            type(rig, passingValue(c.item));  // the field opens again until a value passes
        }
        leaveDialog(rig);
        openDialog(rig);
        // A refusal beeps once, and the value typed after it passes, so there is no second beep.
        EXPECT_EQ(rig.backend.beeps(), c.accepted ? 0 : 1);
        // No refused value survives: the setting ends at the typed value if it was accepted, else
        // at the passing one.
        const double expected = std::stod(c.accepted ? c.typed : passingValue(c.item));
        EXPECT_EQ(valueOf(rig.ctx.settings, c.item), expected);
    }
}

// Each choice steps to the next and opens the dialog again; the reference node is asked
// for once the ratio is chosen, and must be a whole node number.
TEST(AnalysisDialog, TheQuantityItemsStepThroughTheirChoices) {
    // Quantity runs voltage, ratio, impedance and back to voltage. Three PhaseCurve choices return
    // it to phase, the first giving continuous phase. Of "2.5", "0", "39" and "12", only the last
    // is taken, hence three beeps. The reference node starts at 1.
    struct Case {
        std::vector<int> items;
        std::vector<std::string> typed;  // into the reference node's field, in turn
        PlotQuantity quantity;
        double reference;
        PhaseGraph graph;
        int beeps;
    } cases[] = {
        {{quantityItem::Quantity}, {}, PlotQuantity::ratio, 1, PhaseGraph::phase, 0},
        {{quantityItem::Quantity, quantityItem::Quantity, quantityItem::PhaseCurve}, {}, PlotQuantity::impedance, 1,
         PhaseGraph::continuousPhase, 0},
        {{quantityItem::Quantity, quantityItem::Quantity, quantityItem::Quantity}, {}, PlotQuantity::voltage, 1,
         PhaseGraph::phase, 0},
        {{quantityItem::PhaseCurve, quantityItem::PhaseCurve, quantityItem::PhaseCurve}, {}, PlotQuantity::voltage, 1,
         PhaseGraph::phase, 0},
        {{quantityItem::Quantity, ReferenceNode}, {"3"}, PlotQuantity::ratio, 3, PhaseGraph::phase, 0},
        {{quantityItem::Quantity, ReferenceNode}, {"2.5", "0", "39", "12"}, PlotQuantity::ratio, 12,
         PhaseGraph::phase, 3},
    };
    for (const Case& c : cases) {
        Rig rig;
        // Set beforehand so the last check shows that every choice clears it.
        rig.ctx.state.resultsValid = true;
        for (int item : c.items) choose(rig, item);
        for (size_t k = 0; k < c.typed.size(); ++k) {
            type(rig, c.typed[k]);
            // Every text but the last is refused, so each of them has a message to answer.
            if (k + 1 < c.typed.size()) answerMessage(rig);
        }
        leaveDialog(rig);
        openDialog(rig);
        const Settings& s = rig.ctx.settings;
        // The item count names the failing case.
        EXPECT_EQ(s.quantity, c.quantity) << c.items.size();
        EXPECT_EQ(s.referenceNode, c.reference);
        EXPECT_EQ(s.phaseGraph, c.graph);
        EXPECT_EQ(rig.backend.beeps(), c.beeps);
        EXPECT_FALSE(rig.ctx.state.resultsValid);
    }
}

// A multiplier letter may follow the digits, as 10k gives 1e4, or stand for the decimal point, as
// 4k7 gives 4700. "M" and "Meg" are both mega, "m" is milli, and "," serves as a decimal point.
// Results are then rounded to seven digits, so 1.23456789k gives 1234.568.
TEST(AnalysisDialog, ValuesTypedAsEngineersWriteThem) {
    struct Case {
        int item;
        std::string typed;
        double value;  // the setting afterwards, in the seven digits shown
    } cases[] = {
        {Specific, "10k", 1e4},     {Specific, "4k7", 4700},   {Specific, "1,5", 1.5},
        {Specific, "-2M2", -2.2e6}, {Final, "1G", 1e9},        {Final, "100Meg", 1e8},
        {Initial, "100m", 0.1},     {Initial, "1\xE6", 1e-6}, {Step, "2k5", 2500},
        {Specific, "1.23456789k", 1234.568},
        // longer than the thirteen characters shown: read whole, then rounded as any other
        {Specific, "0.000001234567", 1.234567e-6}, {Specific, "123456789012e-3", 1.234568e8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rig rig;
        choose(rig, c.item);
        type(rig, c.typed);
        leaveDialog(rig);
        openDialog(rig);
        EXPECT_EQ(valueOf(rig.ctx.settings, c.item), c.value);
        EXPECT_EQ(rig.backend.beeps(), 0);
        // Each of these texts converts without a refusal or beep.
        EXPECT_TRUE(rig.ctx.state.lastConversionOk);
    }
}

// The field opens with the value selected: what is typed replaces it.
TEST(AnalysisDialog, TypingOverAValueReplacesIt) {
    Rig rig;
    rig.ctx.settings.specificFrequency = 390;
    choose(rig, Specific);
    // The field opens on 390 selected, so '1' replaces it, and Enter leaves 1000 rather than
    // digits built onto the old value.
    test::keysIntoField(rig, {'1', 'k', key::Enter});
    leaveDialog(rig);
    openDialog(rig);
    EXPECT_EQ(rig.ctx.settings.specificFrequency, 1000);
    EXPECT_EQ(rig.backend.beeps(), 0);
}

// No character is dropped: a text that is no number in any form is "Invalid parameter"
// with the text (a number the dialog refuses stays "Invalid data"), and the field offers
// it again.
TEST(AnalysisDialog, ATextThatIsNoNumberInAnyFormIsRejectedWhole) {
    // Each text is refused whole: a capital K, a second comma, a unit after the multiplier, "meg"
    // in lower case, two multipliers, or a space.
    for (const std::string typed : {"10K", "1,5,", "5kHz", "1meg", "4k7k", "1 k"}) {
        SCOPED_TRACE(typed);
        Rig rig;
        choose(rig, Specific);
        type(rig, typed);
        test::waitForDialog(rig);
        rig.backend.call([&] {
            // The message quotes the text exactly as typed, and lastConversionOk records the
            // failed reading.
            EXPECT_EQ(rig.ctx.gfx.dialogs.item(1).text, "Invalid parameter : " + typed);
            EXPECT_FALSE(rig.ctx.state.lastConversionOk);
        });
        answerMessage(rig);
        test::waitForDialog(rig);
        // The reopened field holds the refused text, not the old value.
        rig.backend.call([&] { EXPECT_EQ(rig.ctx.gfx.dialogs.item(1).text, typed) << "offered again"; });
        type(rig, "50");
        leaveDialog(rig);
        openDialog(rig);
        EXPECT_EQ(rig.ctx.settings.specificFrequency, 50);
        // The single refusal beeps once, and 50 then passes.
        EXPECT_EQ(rig.backend.beeps(), 1);
    }
}

TEST(AnalysisDialog, ARejectedValueStaysInTheSettingUntilOnePasses) {
    Rig rig;
    rig.ctx.settings.finalFrequency = 1e3;
    choose(rig, Initial);
    type(rig, "2e3");
    double meanwhile = 0;
    // While the refusal's message is up, the refused 2e3 already stands in the setting.
    rig.backend.call([&] { meanwhile = rig.ctx.settings.initialFrequency; });
    answerMessage(rig);
    type(rig, "1e");  // no number: 0 meanwhile
    double notANumber = -1;
    rig.backend.call([&] { notANumber = rig.ctx.settings.initialFrequency; });
    answerMessage(rig);
    type(rig, "500");
    leaveDialog(rig);
    openDialog(rig);
    EXPECT_EQ(meanwhile, 2e3);
    EXPECT_EQ(notANumber, 0);
    EXPECT_TRUE(rig.ctx.state.lastConversionOk);
    EXPECT_EQ(rig.ctx.settings.initialFrequency, 500);
    // Two refusals give two beeps, and 500 passes because it lies below F2 = 1e3.
    EXPECT_EQ(rig.backend.beeps(), 2);
}

// Escape on the field offered again after a refusal leaves the setting as it was last
// accepted, with no second message, whether the refused text was a number or not.
TEST(AnalysisDialog, EscapeAfterARefusalKeepsTheLastAcceptedValue) {
    for (const std::string refused : {"2e3", "1e"}) {
        SCOPED_TRACE(refused);
        Rig rig;
        rig.ctx.settings.finalFrequency = 1e3;
        rig.ctx.settings.initialFrequency = 10;
        choose(rig, Initial);
        type(rig, refused);
        answerMessage(rig);
        // Escape on the reopened field ends the edit with no further message and restores 10, even
        // though the refused value stood in the setting meanwhile.
        test::keysIntoField(rig, {key::Escape});
        leaveDialog(rig);
        openDialog(rig);
        EXPECT_EQ(rig.ctx.settings.initialFrequency, 10);
        EXPECT_EQ(rig.backend.beeps(), 1);
    }
}

TEST(AnalysisDialog, ValuesAreRoundedToTheSevenSignificantDigitsShown) {
    Rig rig;
    choose(rig, Specific);
    type(rig, "1.23456789");
    leaveDialog(rig);
    openDialog(rig);
    const DialogState& shown = rig.ctx.gfx.dialogs;
    // The setting holds the rounded 1.234568 itself, the same digits the 13-character display
    // shows.
    EXPECT_EQ(rig.ctx.settings.specificFrequency, 1.234568);
    // rowOfCode finds the dialog row that holds the Specific item.
    EXPECT_EQ(shown.item(test::rowOfCode(shown, Specific)).text, "specific freq.   :  1.234568E+00");
}

TEST(AnalysisDialog, EditingALimitOfThePlotInvalidatesTheResultsButNotTheStepOrF3) {
    struct Case {
        int item;
        bool invalidates;
    } cases[] = {{Initial, true}, {Final, true}, {UpperGain, true}, {LowerGain, true},
                 {Step, false}, {Specific, false}};
    for (const Case& c : cases) {
        Rig rig;
        rig.ctx.state.resultsValid = true;
        choose(rig, c.item);
        type(rig, passingValue(c.item));
        leaveDialog(rig);
        openDialog(rig);
        EXPECT_EQ(rig.ctx.state.resultsValid, !c.invalidates) << c.item;
    }
}

TEST(AnalysisDialog, LeavingTheFieldUnchangedOnAValueThatCannotPassKeepsTheOldSetting) {
    // A file brought F2 = -5: no initial frequency can lie below it and above 0. Enter on
    // the unchanged text is refused once more; Escape gives up at once.
    for (int leave : {key::Enter, key::Escape}) {
        Rig rig;
        // The check needs 0 < F1 < F2, and F2 = -5 leaves that range empty.
        rig.ctx.settings.finalFrequency = -5;
        choose(rig, Initial);
        type(rig, "1");
        answerMessage(rig);
        test::keysIntoField(rig, {leave});
        if (leave == key::Enter) answerMessage(rig);
        leaveDialog(rig);
        openDialog(rig);
        EXPECT_EQ(rig.backend.beeps(), leave == key::Enter ? 2 : 1);
        // Either way the setting returns to the default 0.1.
        EXPECT_EQ(rig.ctx.settings.initialFrequency, 0.1);
    }
}

TEST(AnalysisDialog, AClickOutsideClosesItAndLeavesTheScreenAsItWas) {
    Rig rig;
    // The click closes the dialog at once, so only its opening and closing touch the screen.
    leaveDialog(rig);
    test::Rig reference;
    openDialog(rig);
    // Only the " AC " button, pressed and released, was drawn.
    for (int y = 0; y < 440; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(rig.screen.pixel(x, y), reference.screen.pixel(x, y)) << x << "," << y;
}

// The main loop runs the " AC " button's hotspot; the readout appears where it was pressed.
void clickAnalysisDialogButton(HeadlessBackend& b) { b.move(330, 457).press().release(); }

void runLoop(Rig& rig) {
    // mainDispatch is used with two hooks replaced: a close request only sets quitRequested, and
    // the editor gets no pointer handler.
    Dispatch dispatch = mainDispatch();
    dispatch.closeRequested = [](Context& ctx) { ctx.state.quitRequested = true; };
    dispatch.editorPointer = nullptr;
    runMainLoop(rig.ctx, dispatch);
}

TEST(SpecificFrequency, IsAnalysedIntoColumn64AndReadOut) {
    struct Case {
        FrequencyUnit unit;
        double wrc;  // omega R C at 1000
    } cases[] = {{FrequencyUnit::hertz, 2 * 3.141592653589793}, {FrequencyUnit::radiansPerSecond, 1}};
    for (const Case& c : cases) {
        Rig rig;
        rcLowPass(rig.ctx);
        rig.ctx.settings.frequencyUnit = c.unit;
        clickAnalysisDialogButton(rig.backend);
        choose(rig, Calculate);
        answerMessage(rig);  // the readout
        runLoop(rig);
        // Column 64 receives the specific-frequency result, and 1000 is the default specific
        // frequency that the script shows.
        const SweepColumn& column = rig.ctx.plot.columns[64];
        EXPECT_TRUE(column.valid);
        EXPECT_EQ(column.frequency, 1000);
        // For hertz this is 1/√(1 + 39.48) ≈ 0.157, and for rad/s it is 1/√2 ≈ 0.707.
        EXPECT_NEAR(column.module, 1 / std::sqrt(1 + c.wrc * c.wrc), 1e-12);
        // The one beep comes with the readout message.
        EXPECT_EQ(rig.backend.beeps(), 1);
        const std::string script = readoutText(column, c.unit, Language::English).script;
        // The readout's first line is the script's first entry: the text after its two-character
        // code, up to the first '!'.
        EXPECT_EQ(rig.ctx.gfx.dialogs.item(1).text, script.substr(2, script.find('!') - 2));
        EXPECT_TRUE(rig.ctx.state.editorMode);  // the plot is not drawn
        // The loop returns to the editor with no sweep columns filled.
        EXPECT_TRUE(test::validColumns(rig.ctx).empty());
    }
}

// The impedance and its delay at the specific frequency: R || C, delay RC / (1 + wrc^2);
// a ratio to a node the circuit lacks is refused before anything is solved.
TEST(SpecificFrequency, TheChosenQuantityAndItsDelay) {
    const double wrc = 2 * 3.141592653589793;
    {
        Rig rig;
        rcLowPass(rig.ctx);
        rig.ctx.settings.quantity = PlotQuantity::impedance;
        rig.ctx.settings.phaseGraph = PhaseGraph::groupDelay;
        clickAnalysisDialogButton(rig.backend);
        choose(rig, Calculate);
        answerMessage(rig);
        runLoop(rig);
        const SweepColumn& column = rig.ctx.plot.columns[64];
        // R = 1000 in parallel with C gives |Z| = 1000/√(1 + 39.48) ≈ 157 and a delay of
        // 1e-3/40.48 ≈ 2.47e-5 s.
        EXPECT_NEAR(column.module, 1000 / std::sqrt(1 + wrc * wrc), 1e-9);
        EXPECT_NEAR(column.delay, 1e-3 / (1 + wrc * wrc), 1e-15);
        EXPECT_NE(rig.ctx.gfx.dialogs.item(3).text.find("Delay (s)"), std::string::npos);
    }
    Rig rig;
    rcLowPass(rig.ctx);
    rig.ctx.settings.quantity = PlotQuantity::ratio;
    // The ratio to node 7 is refused with "Invalid data" at Calculate, and column 64 stays
    // invalid.
    rig.ctx.settings.referenceNode = 7;
    clickAnalysisDialogButton(rig.backend);
    choose(rig, Calculate);
    test::waitForDialog(rig);
    std::string message;
    rig.backend.call([&] { message = rig.ctx.gfx.dialogs.item(1).text; });
    answerMessage(rig);
    runLoop(rig);
    EXPECT_EQ(message, "Invalid data");
    EXPECT_FALSE(rig.ctx.plot.columns[64].valid);
}

// Not at the " AC " press that opened the dialog: the dialog's own polls move the pointer.
TEST(SpecificFrequency, TheReadoutOpensWhereCalculateWasClicked) {
    Rig rig;
    rcLowPass(rig.ctx);
    clickAnalysisDialogButton(rig.backend);
    std::optional<test::DialogBox> dialog, readout;
    int calculateRow = 0;
    test::waitForDialog(rig);
    rig.backend.call([&] {
        dialog = test::Driver(rig).openDialog();
        // Both are read while the dialog is open, since both depend on its layout.
        calculateRow = test::rowOfCode(rig.ctx.gfx.dialogs, Calculate);
    });
    test::choose(rig, Calculate);  // a click in the middle of its row
    PointerState asked;
    test::waitForDialog(rig);
    rig.backend.call([&] {
        readout = test::Driver(rig).openDialog();
        // This is the pointer as it stands when the readout opens, which is the place the readout
        // opens from.
        asked = rig.ctx.pointer;
    });
    answerMessage(rig);
    runLoop(rig);
    ASSERT_TRUE(dialog && readout);
    EXPECT_EQ(asked.x, dialog->middleX());
    EXPECT_EQ(asked.y, dialog->rowY(calculateRow));
    EXPECT_LT(readout->y, 330) << "at the AC button's row it would stand far lower";
}

// With an empty circuit, Calculate only closes the dialog: no message, no beep, no result.
TEST(SpecificFrequency, CalculateWithoutElementsOnlyClosesTheDialog) {
    Rig rig;
    choose(rig, Calculate);
    openDialog(rig);
    EXPECT_EQ(rig.backend.beeps(), 0);
    EXPECT_FALSE(rig.ctx.plot.columns[64].valid);
}

TEST(SpecificFrequency, CircuitsWithoutAnAnswerGiveTheirMessageAndNoReadout) {
    using test::at;
    using test::place;
    struct Case {
        const char* name;
        std::function<void(Context&)> build;
        std::string message;
    } cases[] = {
        {"too many nodes", [](Context& c) { test::resistorChain(c, 38); }, "Too many nodes"},
        {"no ground", [](Context& c) {
             place(c.circuit, test::VoltageSource, {at(2, 5), at(2, 3)}, {"1", "AC"});
             place(c.circuit, test::Resistor, {at(2, 5), at(2, 3)}, {"1"});
         },
         "No ground"},
        {"no source", [](Context& c) {
             place(c.circuit, test::Resistor, {at(2, 5), at(2, 3)}, {"1"});
             test::ground(c.circuit, at(2, 3));
         },
         "No source"},
        {"a source shorted by a wire", [](Context& c) {
             place(c.circuit, test::Resistor, {at(2, 5), at(2, 3)}, {"1"});
             place(c.circuit, test::VoltageSource, {at(2, 5), at(4, 5)}, {"1", "AC"}, "V1");
             place(c.circuit, test::Wire, {at(2, 5), at(4, 5)}, {});
             test::ground(c.circuit, at(2, 3));
         },
         "Shorted source : V1"},
        {"L and C cancelling at the frequency", [](Context& c) {
             place(c.circuit, test::CurrentSource, {at(2, 3), at(2, 5)}, {"1", "AC"});
             place(c.circuit, test::Inductor, {at(2, 5), at(2, 3)}, {"0.01"});
             place(c.circuit, test::Capacitor, {at(2, 5), at(2, 3)}, {"0.01"});
             test::ground(c.circuit, at(2, 3));
             c.settings.frequencyUnit = FrequencyUnit::radiansPerSecond;
             c.settings.specificFrequency = 100;
         },
         "Singular system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        c.build(rig.ctx);
        rig.ctx.pointer.buttons = 1;
        choose(rig, Calculate);
        answerMessage(rig);
        openDialog(rig);
        // Each case beeps once and shows its message in item 1 in place of a readout.
        EXPECT_EQ(rig.backend.beeps(), 1);
        EXPECT_EQ(rig.ctx.gfx.dialogs.item(1).text, c.message);
    }
}

TEST(RangeButtons, FrequencySequences) {
    struct Step {
        bool down;
        double f1, f2;
    };
    struct Case {
        const char* name;
        RangeMode mode;
        AxisScale axis;
        double f1, f2;
        std::vector<Step> steps;
    } cases[] = {
        {"zoom out twice", RangeMode::zoom, AxisScale::logarithmic, 0.1, 1e9,
         {{true, 0.05, 1.5e9}, {true, 0.025, 2.25e9}}},
        {"zoom out clamps F2", RangeMode::zoom, AxisScale::logarithmic, 1, 9e9, {{true, 0.5, 1e10}}},
        {"zoom in until F1 would pass F2", RangeMode::zoom, AxisScale::logarithmic, 1, 4,
         {{false, 1.5, 2}, {false, 1.5, 2}}},
        {"zoom in to F1 = F2 leaves the range", RangeMode::zoom, AxisScale::logarithmic, 1, 3, {{false, 1, 3}}},
        {"shift", RangeMode::shift, AxisScale::logarithmic, 10, 100, {{false, 15, 150}, {true, 7.5, 75}}},
        {"logarithmic lower limit", RangeMode::shift, AxisScale::logarithmic, 1e-6, 1, {{true, 1e-6, 0.5}}},
        {"linear lower limit", RangeMode::zoom, AxisScale::linear, -2, 100, {{true, 0, 150}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        s.rangeMode = c.mode;
        s.frequencyAxis = c.axis;
        s.initialFrequency = c.f1;
        s.finalFrequency = c.f2;
        for (const Step& step : c.steps) {
            // Each step starts from the range the previous step left.
            moveFrequencyRange(s, step.down);
            EXPECT_DOUBLE_EQ(s.initialFrequency, step.f1);
            EXPECT_DOUBLE_EQ(s.finalFrequency, step.f2);
        }
    }
}

// From the defaults 80 and -80, a quarter of the 160 span is 40. Zooming moves each end 40 inward
// or outward, and shifting moves both ends 40 the same way.
TEST(RangeButtons, GainSequences) {
    struct Case {
        RangeMode mode;
        bool up;
        double aMax, aMin;
    } cases[] = {
        {RangeMode::zoom, true, 40, -40},
        {RangeMode::zoom, false, 120, -120},
        {RangeMode::shift, true, 120, -40},
        {RangeMode::shift, false, 40, -120},
    };
    for (const Case& c : cases) {
        Settings s;
        s.rangeMode = c.mode;
        moveGainRange(s, c.up);
        EXPECT_EQ(s.upperGain, c.aMax);
        EXPECT_EQ(s.lowerGain, c.aMin);
    }
}

TEST(RangeButtons, ZoomingOutStopsEachEndAtItsLimit) {
    Settings s;
    s.rangeMode = RangeMode::zoom;
    s.upperGain = 8e5;
    s.lowerGain = -10;
    moveGainRange(s, false);  // a quarter of the span, 200002.5, on either side
    EXPECT_EQ(s.upperGain, 1e6);
    EXPECT_EQ(s.lowerGain, -200012.5);
    // The span is now 1200012.5 and a quarter of it is 300003.125, so A-MIN falls to -500015.625
    // while A-MAX stays at its limit.
    moveGainRange(s, false);
    EXPECT_EQ(s.upperGain, 1e6);
    EXPECT_EQ(s.lowerGain, -500015.625);
    // Enough further steps bring A-MIN to its own limit of -1e6.
    for (int i = 0; i < 20; ++i) moveGainRange(s, false);
    EXPECT_EQ(s.upperGain, 1e6);
    EXPECT_EQ(s.lowerGain, -1e6);
}

TEST(RangeButtons, TheButtonsChangeTheRangeAndPlotAgain) {
    struct Case {
        int x, y;
        double f1, f2, aMax, aMin;
    } cases[] = {
        {45, 457, 0.05, 1.5e9, 80, -80},  // frequency "-"
        {79, 457, 0.15, 5e8, 80, -80},    // frequency "+"
        {62, 448, 0.1, 1e9, 40, -40},     // gain "+"
        {62, 466, 0.1, 1e9, 120, -120},   // gain "-"
    };
    for (const Case& c : cases) {
        Rig rig;
        rcLowPass(rig.ctx);
        rig.ctx.state.resultsValid = true;
        // One press and release on the hotspot, after which the main loop handles it.
        rig.backend.move(c.x, c.y).press().release();
        runLoop(rig);
        const Settings& s = rig.ctx.settings;
        EXPECT_DOUBLE_EQ(s.initialFrequency, c.f1) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(s.finalFrequency, c.f2);
        EXPECT_EQ(s.upperGain, c.aMax);
        EXPECT_EQ(s.lowerGain, c.aMin);
        EXPECT_FALSE(rig.ctx.state.editorMode);  // plotted again
        // Column 615 lies at the new F2, so the sweep ran over the moved range.
        EXPECT_DOUBLE_EQ(rig.ctx.plot.columns[615].frequency, c.f2);
    }
}

}  // namespace
}  // namespace tirenka
