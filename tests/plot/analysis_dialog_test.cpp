/*
 * Tests that drive the analysis dialog through a headless backend. Each test queues keys, text,
 * pointer moves and idle polls first, then calls `openDialog`, and the dialog reads that queued
 * script, so the order of the helper calls is the order of the user's actions. The tests check the
 * stored settings, the beep count, the dialog's item texts and whether the results stay valid.
 * Later tests click the " AC " button and run the main loop, which analyses the specific frequency
 * into column 64. The range buttons' zoom and shift arithmetic is checked both directly and
 * through clicks.
 */
#include "analysis/ui/analysis_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "analysis/ui/analysis_command.h"
#include "analysis/ui/range_buttons.h"
#include "core/codepage860.h"
#include "plot/plot_fixture.h"
#include "plot/plot_readout.h"
#include "shell/main_loop.h"

namespace tirenka {
namespace {

using platform::HeadlessBackend;
using test::rcLowPass;
using test::Rig;

// The dialog's rows, in the order of its script.
enum Row { InitialRow = 1, FinalRow, UpperGainRow, LowerGainRow, SaveRow = 6, StepRow, CalculateRow = 9, SpecificRow };

// Picks a row with the keyboard: the pointer starts on row 1 and each Down moves it one
// row. One key code per poll keeps the script in step with the dialog.
void choose(HeadlessBackend& b, int row) {
    // Each move is queued as the Extended code followed by Down. For example, choosing row 10
    // queues nine such pairs before Enter.
    for (int k = 1; k < row; ++k) b.key(key::Extended).key(key::Down);
    // Three idle polls follow Enter before any further queued input, giving the dialog time to
    // open the field or message of the chosen row.
    b.key(key::Enter).idle(3);
}

// Empties the open text field, types the text and confirms it.
void type(HeadlessBackend& b, const std::string& text) {
    b.keys({key::Extended, key::Delete}).text(text).key(key::Enter).idle(3);
}

// Enter answers whatever message is up: the one after a rejected value, or the readout after
// Calculate.
void answerMessage(HeadlessBackend& b) { b.key(key::Enter).idle(3); }

// A click outside ends the dialog at the press.
void leaveDialog(HeadlessBackend& b) { b.move(5, 5).press(); }

// The polls before the dialog takes input: the release waits of the " AC " button and of
// the dialog loop.
void startDialog(HeadlessBackend& b) { b.idle(2); }

// The dialog consumes the input already queued on the backend, so every test builds its script
// first and calls this last.
void openDialog(Rig& rig) { analysisCommand(rig.ctx, false); }

TEST(AnalysisDialog, ScriptListsTheSettingsInTheThirteenCharacterForm) {
    Settings s;
    // The items are joined by '!' and each starts with a two-digit code. The "--" entries take
    // rows 5 and 8, which is why the Row values skip from 4 to 6 and from 7 to 9. Values use a
    // sign slot, a space for positive values, followed by twelve characters.
    EXPECT_EQ(analysisDialogScript(s),
              "05initial freq.    :  1.000000E-01"
              "!06final freq.      :  1.000000E+09"
              "!08upper gain       :  8.000000E+01"
              "!09lower gain       : -8.000000E+01"
              "!--!10Save results"
              "!07step freq.       :  1.000000E+03"
              "!--!02Calculate "
              "!04specific freq.   :  1.000000E+03");
    s.language = Language::Portuguese;
    // The expected label passes through `utf8ToCp860` because it contains an accented letter.
    EXPECT_EQ(fieldLabel(36, 16, Language::Portuguese), utf8ToCp860("freq. específica : "));
    EXPECT_EQ(fieldLabel(19, 3, Language::Portuguese), "pas : ");
}

// `preset` changes the default settings so that the check under test can be reached. `typed` is
// the first text entered, and `accepted` says whether it should pass without a message.
struct EditCase {
    const char* name;
    Row row;
    std::function<void(Settings&)> preset;
    std::string typed;
    bool accepted;
};

// Any row not listed, `SpecificRow` included, reads the specific frequency.
double valueOf(const Settings& s, Row row) {
    switch (row) {
        case InitialRow: return s.initialFrequency;
        case FinalRow: return s.finalFrequency;
        case UpperGainRow: return s.upperGain;
        case LowerGainRow: return s.lowerGain;
        case StepRow: return s.frequencyStep;
        default: return s.specificFrequency;
    }
}

// A value each row accepts with the default settings.
std::string passingValue(Row row) {
    // These values also stay valid after the presets in the table. For example, 1 still lies below
    // F2 = 1e3 for the initial row, and 40 still lies above A-MIN = -3e6.
    switch (row) {
        case InitialRow: return "1";
        case FinalRow: return "1e6";
        case UpperGainRow: return "40";
        case LowerGainRow: return "-40";
        case StepRow: return "10";
        default: return "50";
    }
}

// Leaves the defaults unchanged, for checks that the default settings already reach.
void noPreset(Settings&) {}

TEST(AnalysisDialog, EveryCheckOfTheTable) {
    // The cases sit on both sides of each limit: F1 = 1e-6 passes where 9e-7 fails, and a step of
    // 1e9 passes where 2e9 fails. F2 = 0 passes only on a linear axis. F3 may be negative down to
    // -1e10, but a nonzero magnitude of 5e-7 is rejected.
    const EditCase cases[] = {
        {"F1 above F2", InitialRow, [](Settings& s) { s.finalFrequency = 1e3; }, "2e3", false},
        {"F1 = F2", InitialRow, [](Settings& s) { s.finalFrequency = 1e3; }, "1e3", false},
        {"F1 = 0", InitialRow, noPreset, "0", false},
        {"F1 < 0", InitialRow, noPreset, "-1", false},
        {"F1 above 1e10", InitialRow, [](Settings& s) { s.finalFrequency = 1e12; }, "1.5e10", false},
        {"F1 below 1e-6", InitialRow, noPreset, "9e-7", false},
        {"F1 not a number", InitialRow, noPreset, "1e", false},
        {"F1 = 1e-6", InitialRow, noPreset, "1e-6", true},
        {"F2 below F1", FinalRow, noPreset, "0.05", false},
        {"F2 = 0 on a logarithmic axis", FinalRow, [](Settings& s) { s.initialFrequency = -1; }, "0", false},
        {"F2 = 0 on a linear axis", FinalRow,
         [](Settings& s) { s.initialFrequency = -1, s.frequencyAxis = AxisScale::linear; }, "0", true},
        {"F2 < 0", FinalRow, [](Settings& s) { s.initialFrequency = -10, s.frequencyAxis = AxisScale::linear; }, "-5",
         false},
        {"F2 above 1e10", FinalRow, noPreset, "2e10", false},
        {"F2 below 1e-6", FinalRow, [](Settings& s) { s.initialFrequency = 1e-8; }, "5e-7", false},
        {"F2 = 1e10", FinalRow, noPreset, "1e10", true},
        {"step 0", StepRow, noPreset, "0", false},
        {"step < 0", StepRow, noPreset, "-1", false},
        {"step above 1e9", StepRow, noPreset, "2e9", false},
        {"step 1e9", StepRow, noPreset, "1e9", true},
        {"A-MAX at A-MIN", UpperGainRow, noPreset, "-80", false},
        {"A-MAX above 1e6", UpperGainRow, noPreset, "2e6", false},
        {"A-MAX below -1e6", UpperGainRow, [](Settings& s) { s.lowerGain = -3e6; }, "-2e6", false},
        {"A-MAX tiny", UpperGainRow, noPreset, "5e-7", false},
        {"A-MAX tiny negative", UpperGainRow, noPreset, "-5e-7", false},
        {"A-MAX 0", UpperGainRow, noPreset, "0", true},
        {"A-MIN at A-MAX", LowerGainRow, noPreset, "80", false},
        {"A-MIN below -1e6", LowerGainRow, noPreset, "-2e6", false},
        {"A-MIN tiny", LowerGainRow, noPreset, "1e-7", false},
        {"A-MIN -1e6", LowerGainRow, noPreset, "-1e6", true},
        {"F3 above 1e10", SpecificRow, noPreset, "2e10", false},
        {"F3 below -1e10", SpecificRow, noPreset, "-2e10", false},
        {"F3 tiny negative", SpecificRow, noPreset, "-5e-7", false},
        {"F3 tiny", SpecificRow, noPreset, "5e-7", false},
        {"F3 0", SpecificRow, noPreset, "0", true},
        {"F3 -5", SpecificRow, noPreset, "-5", true},
        {"F3 -1e10", SpecificRow, noPreset, "-1e10", true},
    };
    // A fresh Rig for each case, so the settings and the beep count start from their defaults.
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        c.preset(rig.ctx.settings);
        HeadlessBackend& b = rig.backend;
        startDialog(b);
        choose(b, c.row);
        type(b, c.typed);
        if (!c.accepted) {
            answerMessage(b);
            type(b, passingValue(c.row));  // the field opens again until a value passes
        }
        leaveDialog(b);
        openDialog(rig);
        // One beep for the single rejected text, none for an accepted one.
        EXPECT_EQ(rig.backend.beeps(), c.accepted ? 0 : 1);
        // The setting must equal the parsed text exactly. For example, "1e-6" gives 1e-6; every
        // value in the table is already exact to the seven digits shown.
        const double expected = std::stod(c.accepted ? c.typed : passingValue(c.row));
        EXPECT_EQ(valueOf(rig.ctx.settings, c.row), expected);
    }
}

TEST(AnalysisDialog, ARejectedValueStaysInTheSettingUntilOnePasses) {
    Rig rig;
    rig.ctx.settings.finalFrequency = 1e3;
    HeadlessBackend& b = rig.backend;
    startDialog(b);
    choose(b, InitialRow);
    type(b, "2e3");
    double meanwhile = 0;
    // `b.call` runs at this point of the script while the dialog is still open, so it samples the
    // setting between the rejection and the next entry.
    b.call([&] { meanwhile = rig.ctx.settings.initialFrequency; });
    answerMessage(b);
    type(b, "1e");  // no number: 0 meanwhile
    double notANumber = -1;
    b.call([&] { notANumber = rig.ctx.settings.initialFrequency; });
    answerMessage(b);
    type(b, "500");
    leaveDialog(b);
    openDialog(rig);
    EXPECT_EQ(meanwhile, 2e3);
    EXPECT_EQ(notANumber, 0);
    EXPECT_TRUE(rig.ctx.state.lastConversionOk);
    EXPECT_EQ(rig.ctx.settings.initialFrequency, 500);
    // One beep each for "2e3" and "1e".
    EXPECT_EQ(rig.backend.beeps(), 2);
}

TEST(AnalysisDialog, ValuesAreRoundedToTheSevenSignificantDigitsShown) {
    Rig rig;
    HeadlessBackend& b = rig.backend;
    startDialog(b);
    choose(b, SpecificRow);
    type(b, "1.23456789");
    leaveDialog(b);
    openDialog(rig);
    // 1.23456789 rounded to seven significant digits is 1.234568, and the same value is both
    // stored and shown.
    EXPECT_EQ(rig.ctx.settings.specificFrequency, 1.234568);
    EXPECT_EQ(rig.ctx.gfx.dialogs.item(SpecificRow).text, "specific freq.   :  1.234568E+00");
}

TEST(AnalysisDialog, EditingALimitOfThePlotInvalidatesTheResultsButNotTheStepOrF3) {
    struct Case {
        Row row;
        bool invalidates;
    } cases[] = {{InitialRow, true}, {FinalRow, true}, {UpperGainRow, true}, {LowerGainRow, true},
                 {StepRow, false}, {SpecificRow, false}};
    for (const Case& c : cases) {
        Rig rig;
        // Set beforehand so that the test can see whether an edit clears it.
        rig.ctx.state.resultsValid = true;
        startDialog(rig.backend);
        choose(rig.backend, c.row);
        type(rig.backend, passingValue(c.row));
        leaveDialog(rig.backend);
        openDialog(rig);
        EXPECT_EQ(rig.ctx.state.resultsValid, !c.invalidates) << c.row;
    }
}

TEST(AnalysisDialog, LeavingTheFieldUnchangedOnAValueThatCannotPassKeepsTheOldSetting) {
    // A file brought F2 = -5: no initial frequency can lie below it and above 0.
    Rig rig;
    rig.ctx.settings.finalFrequency = -5;
    HeadlessBackend& b = rig.backend;
    startDialog(b);
    choose(b, InitialRow);
    type(b, "1");
    answerMessage(b);
    // Escape leaves the field with no new value. The unchanged 0.1 still fails against F2 = -5,
    // which gives the second beep and message, answered next, while the setting keeps 0.1.
    b.key(key::Escape).idle(3);
    answerMessage(b);
    leaveDialog(b);
    openDialog(rig);
    EXPECT_EQ(rig.backend.beeps(), 2);
    EXPECT_EQ(rig.ctx.settings.initialFrequency, 0.1);
}

TEST(AnalysisDialog, AClickOutsideClosesItAndLeavesTheScreenAsItWas) {
    Rig rig;
    startDialog(rig.backend);
    leaveDialog(rig.backend);
    test::Rig reference;
    openDialog(rig);
    // Only the " AC " button, pressed and released, was drawn.
    for (int y = 0; y < 440; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(rig.screen.pixel(x, y), reference.screen.pixel(x, y)) << x << "," << y;
}

// The main loop runs the " AC " button's hotspot; the readout appears where it was pressed.
void clickAnalysisDialogButton(HeadlessBackend& b) { b.move(330, 457).press().release(); }

// `closeRequested` is replaced so that it sets `quitRequested`, and the editor's pointer handler
// is left out of the dispatch.
void runLoop(Rig& rig) {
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
        rig.backend.idle();
        choose(rig.backend, CalculateRow);
        answerMessage(rig.backend);  // the readout
        runLoop(rig);
        const SweepColumn& column = rig.ctx.plot.columns[64];
        EXPECT_TRUE(column.valid);
        EXPECT_EQ(column.frequency, 1000);
        // The RC low-pass gain is 1/√(1+(ωRC)²). In radians per second that is 1/√2 ≈ 0.7071.
        EXPECT_NEAR(column.module, 1 / std::sqrt(1 + c.wrc * c.wrc), 1e-12);
        // A single beep over the whole run.
        EXPECT_EQ(rig.backend.beeps(), 1);
        const std::string script = readoutText(column, c.unit, Language::English).script;
        // The first dialog item is the readout script's first item, with its two-character code
        // dropped and cut at the first '!'.
        EXPECT_EQ(rig.ctx.gfx.dialogs.item(1).text, script.substr(2, script.find('!') - 2));
        EXPECT_TRUE(rig.ctx.state.editorMode);  // the plot is not drawn
        EXPECT_TRUE(test::validColumns(rig.ctx).empty());
    }
}

TEST(SpecificFrequency, CalculateWithoutElementsOnlyClosesTheDialog) {
    Rig rig;
    startDialog(rig.backend);
    choose(rig.backend, CalculateRow);
    // With no elements, Calculate closes the dialog without a beep or a message, and column 64 is
    // left invalid.
    openDialog(rig);
    EXPECT_EQ(rig.backend.beeps(), 0);
    EXPECT_FALSE(rig.ctx.plot.columns[64].valid);
}

TEST(SpecificFrequency, TooManyNodesOrASingularPointGiveTheirMessageAndNoReadout) {
    struct Case {
        const char* name;
        std::function<void(Context&)> build;
        std::string message;
    } cases[] = {
        {"too many nodes", [](Context& c) { test::resistorChain(c, 38); }, "Too many nodes"},
        {"no ground", [](Context& c) {
             // The source and the resistor join the same two points, and nothing ties them to
             // ground.
             test::place(c.circuit, test::VoltageSource, {test::at(2, 5), test::at(2, 3)}, {"1", "AC"});
             test::place(c.circuit, test::Resistor, {test::at(2, 5), test::at(2, 3)}, {"1"});
         },
         "Singular system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        c.build(rig.ctx);
        rig.ctx.pointer.buttons = 1;
        startDialog(rig.backend);
        choose(rig.backend, CalculateRow);
        answerMessage(rig.backend);
        openDialog(rig);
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
        // Each step acts on the settings left by the one before. Zoom out halves F1 and multiplies
        // F2 by 1.5 (0.1→0.05, 1e9→1.5e9), and 9e9·1.5 is clamped to 1e10. Zoom in does the
        // reverse, but 1→1.5 with 4→2 stays put on the next step, since 2.25 would pass 2. Shift
        // multiplies both ends by 1.5, or halves them.
        for (const Step& step : c.steps) {
            moveFrequencyRange(s, step.down);
            EXPECT_DOUBLE_EQ(s.initialFrequency, step.f1);
            EXPECT_DOUBLE_EQ(s.finalFrequency, step.f2);
        }
    }
}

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
    // From ±80 the span is 160, and a quarter of it is 40. Zoom moves both ends in or out by 40,
    // and shift moves both ends up or down by 40.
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
    // The span is now 1e6 + 200012.5, so a quarter of it is 300003.125. The lower end becomes
    // -200012.5 - 300003.125 = -500015.625, while the upper end stays at its limit.
    moveGainRange(s, false);
    EXPECT_EQ(s.upperGain, 1e6);
    EXPECT_EQ(s.lowerGain, -500015.625);
    // Enough further steps bring the lower end to its own limit of -1e6.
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
        // The press and release are queued at the button's position, and `runLoop` then handles
        // them.
        rig.backend.move(c.x, c.y).press().release();
        runLoop(rig);
        const Settings& s = rig.ctx.settings;
        EXPECT_DOUBLE_EQ(s.initialFrequency, c.f1) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(s.finalFrequency, c.f2);
        EXPECT_EQ(s.upperGain, c.aMax);
        EXPECT_EQ(s.lowerGain, c.aMin);
        EXPECT_FALSE(rig.ctx.state.editorMode);  // plotted again
        // Column 615 holding the new F2 shows that the sweep was redone over the new range.
        EXPECT_DOUBLE_EQ(rig.ctx.plot.columns[615].frequency, c.f2);
    }
}

}  // namespace
}  // namespace tirenka
