/*
 * Drives the shell's main screen, exit dialog, setup dialog and files menu headlessly, and checks
 * the settings, circuit, flags and screen each one leaves behind. ShellRig brings a rig up the way
 * start-up does. Each test then scripts its keystrokes, message dismissals and clicks before
 * calling the dialog function, which takes them in the order it asks for them. Screens are
 * compared with golden PNGs, and beep counts show whether a notice appeared.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <filesystem>
#include <fstream>

#include "circuit/element_library.h"
#include "shell/exit_dialog.h"
#include "shell/files_menu.h"
#include "shell/main_screen.h"
#include "shell/program_start.h"
#include "shell/setup_dialog.h"
#include "support/golden.h"
#include "support/rig.h"
#include "support/ui/dialog_driver.h"
#include "toolbar/setting_pairs.h"
#include "toolbar/toolbar_spinners.h"
#include "toolbar/toolbar_spinners.h"
#include "toolkit/file_dialog.h"
#include "toolkit/message_box.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using test::Rig;

// Once the dialog is open: a click far from it.
void clickOutside(Rig& rig) {
    // The click is scripted only after this wait, so the dialog is already showing when it
    // arrives.
    test::waitForDialog(rig);
    rig.backend.click(20, 20);
}

struct ShellRig : Rig {
    // Leaves the rig as the program's start-up would: program state initialised, main screen
    // drawn, and the analysis node reset and shown.
    ShellRig() {
        initialiseProgramState(ctx);
        startMainScreen(ctx);
        showAnalysisNodeChange(ctx, resetAnalysisNode(ctx.settings));
    }
    void addResistor() {
        Element r = newElement(ElementKind::Resistor);
        // The third and fourth positions repeat the first and second; one element is enough for
        // tests that see elementCount go to 0 or stay at 1.
        r.terminals = {makeGridPos(70, 70), makeGridPos(70, 71), makeGridPos(70, 70), makeGridPos(70, 71)};
        ctx.circuit.append(r);
    }
    void chooseOtherValues() {
        // Each is the partner of the start value that expectStartValues checks, so a reset can be
        // told apart from no change: Shift/zoom, Delete/include, Radians/hertz, Volt/decibel,
        // Linear/logarithmic.
        for (Control c : {Control::Shift, Control::Delete, Control::Radians, Control::Volt, Control::Linear})
            chooseSide(ctx.settings, c);
    }
    void expectStartValues() {
        const Settings& s = ctx.settings;
        EXPECT_EQ(s.rangeMode, RangeMode::zoom);
        EXPECT_EQ(s.editAction, EditAction::include);
        EXPECT_EQ(s.frequencyUnit, FrequencyUnit::hertz);
        EXPECT_EQ(s.moduleUnit, ModuleUnit::decibel);
        EXPECT_EQ(s.frequencyAxis, AxisScale::logarithmic);
    }
};

TEST(MainScreen, GoldenInEnglishAndPortuguese) {
    ShellRig rig;
    EXPECT_TRUE(test::matchesGolden(rig.screen, "shell/main_screen_en"));
    rig.ctx.settings.language = Language::Portuguese;
    // The main screen is drawn again after only the language changes; this second picture must
    // match the Portuguese golden.
    startMainScreen(rig.ctx);
    EXPECT_TRUE(test::matchesGolden(rig.screen, "shell/main_screen_pt"));
}

// Node 1, Portuguese and the changed pairs are set first so that every reset can be seen;
// circuitChanged stays true, and Restart never requests a quit.
TEST(ExitDialog, RestartBringsBackEnglishAndAnEmptyCircuitButKeepsTheChangedFlag) {
    ShellRig rig;
    rig.ctx.settings.language = Language::Portuguese;
    rig.addResistor();
    rig.ctx.state.circuitChanged = true;
    rig.ctx.settings.analysisNode = 1;
    rig.chooseOtherValues();
    test::chooseByKeys(rig, exitChoice::Restart);
    test::chooseByKeys(rig, answer::Yes);
    exitDialog(rig.ctx);
    EXPECT_EQ(rig.ctx.settings.language, Language::English);
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 0);
    EXPECT_TRUE(rig.ctx.state.circuitChanged);
    EXPECT_FALSE(rig.ctx.state.quitRequested);
    rig.expectStartValues();
    EXPECT_TRUE(test::matchesGolden(rig.screen, "shell/main_screen_en"));
}

// The plot's curves must not stay in a work area the editor already answers in.
TEST(ExitDialog, RestartOverAPlotGivesTheWorkAreaBackToTheEditor) {
    // The green bar stands in the work area, so matching the fresh English golden proves the
    // restart repainted it.
    ShellRig rig;
    rig.ctx.state.editorMode = false;
    rig.ctx.state.resultsValid = true;
    rig.ctx.painter.setFillStyle(1, colour::LightGreen);
    rig.ctx.painter.bar(100, 100, 300, 200);  // where a curve was
    test::chooseByKeys(rig, exitChoice::Restart);
    test::chooseByKeys(rig, answer::Yes);
    exitDialog(rig.ctx);
    EXPECT_TRUE(rig.ctx.state.editorMode);
    EXPECT_FALSE(rig.ctx.state.resultsValid);
    EXPECT_TRUE(test::matchesGolden(rig.screen, "shell/main_screen_en"));
}

// A changed circuit adds a notice (one beep) before the confirmation. No keeps everything and the
// program running; a second round on the same rig answers Yes, and only then is quitRequested set.
TEST(ExitDialog, LeavingWithChangesShowsTheNoticeAndNoKeepsEverything) {
    ShellRig rig;
    rig.addResistor();
    rig.ctx.state.circuitChanged = true;
    test::chooseByKeys(rig, exitChoice::Leave);
    test::dismissMessage(rig);  // "Circuit changed"
    test::chooseByKeys(rig, answer::No);
    exitDialog(rig.ctx);
    EXPECT_FALSE(rig.ctx.state.quitRequested);
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 1);
    EXPECT_TRUE(rig.ctx.state.circuitChanged);
    EXPECT_EQ(rig.backend.beeps(), 1);

    test::chooseByKeys(rig, exitChoice::Leave);
    test::dismissMessage(rig);
    test::chooseByKeys(rig, answer::Yes);
    exitDialog(rig.ctx);
    EXPECT_TRUE(rig.ctx.state.quitRequested);
}

// With circuitChanged false, Leave goes straight to the confirmation: no message is dismissed, and
// beeps stays at 0.
TEST(ExitDialog, LeavingAnUnchangedCircuitAsksOnlyTheConfirmation) {
    ShellRig rig;
    test::chooseByKeys(rig, exitChoice::Leave);
    test::chooseByKeys(rig, answer::Yes);
    exitDialog(rig.ctx);
    EXPECT_TRUE(rig.ctx.state.quitRequested);
    EXPECT_EQ(rig.backend.beeps(), 0);
}

// Besides switching the language, the choice puts all five toggle pairs back to their start
// values.
TEST(SetupDialog, LanguageChangeRedrawsInPortugueseAndResetsThePairs) {
    ShellRig rig;
    rig.chooseOtherValues();
    test::chooseByKeys(rig, setupItem::Language);
    test::chooseByKeys(rig, static_cast<int>(Language::Portuguese));
    setupDialog(rig.ctx);
    EXPECT_EQ(rig.ctx.settings.language, Language::Portuguese);
    rig.expectStartValues();
    EXPECT_TRUE(test::matchesGolden(rig.screen, "shell/main_screen_pt"));
}

TEST(SetupDialog, AClickOutsideTheLanguageDialogKeepsTheLanguage) {
    ShellRig rig;
    test::chooseByKeys(rig, setupItem::Language);
    clickOutside(rig);
    setupDialog(rig.ctx);
    EXPECT_EQ(rig.ctx.settings.language, Language::English);
}

// Each item flips its own flag after one run; the phase item over an empty circuit leaves editor
// mode on and results invalid.
TEST(SetupDialog, FlagsToggleAndThePhaseOfAnEmptyCircuitRunsNoAnalysis) {
    ShellRig rig;
    test::chooseByKeys(rig, setupItem::Grid);
    setupDialog(rig.ctx);
    EXPECT_FALSE(rig.ctx.settings.showGrid);
    test::chooseByKeys(rig, setupItem::ElementNames);
    setupDialog(rig.ctx);
    EXPECT_FALSE(rig.ctx.settings.showElementNames);
    test::chooseByKeys(rig, setupItem::Phase);
    setupDialog(rig.ctx);
    EXPECT_FALSE(rig.ctx.settings.showPhase);
    EXPECT_TRUE(rig.ctx.state.editorMode);  // no plot was drawn
    EXPECT_FALSE(rig.ctx.state.resultsValid);
}

// The circuit on screen stays as it was, with the units and axis it is saved with.
TEST(FilesMenu, AnAbortedLoadResetsTheViewAndTheModesButKeepsTheCircuitAsItWas) {
    // Yes, then Abort in the file dialog: viewOriginX goes from 10 to 64 and the editor returns,
    // range mode and edit action return to zoom and include, and the radians, volt and linear
    // choices stay.
    ShellRig rig;
    rig.addResistor();
    rig.ctx.state.circuitChanged = true;
    rig.ctx.editor.viewOriginX = 10;
    rig.ctx.state.editorMode = false;
    rig.chooseOtherValues();
    test::chooseByKeys(rig, filesItem::Load);
    test::dismissMessage(rig);  // "Circuit changed"
    test::chooseByKeys(rig, answer::Yes);
    test::chooseByKeys(rig, static_cast<int>(FileDialogChoice::abort));
    filesMenu(rig.ctx);
    EXPECT_TRUE(rig.ctx.state.circuitChanged);
    EXPECT_EQ(rig.ctx.editor.viewOriginX, 64);
    EXPECT_TRUE(rig.ctx.state.editorMode);
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 1);
    const Settings& s = rig.ctx.settings;
    EXPECT_EQ(std::tuple(s.rangeMode, s.editAction, s.frequencyUnit, s.moduleUnit, s.frequencyAxis),
              std::tuple(RangeMode::zoom, EditAction::include, FrequencyUnit::radiansPerSecond, ModuleUnit::volt,
                         AxisScale::linear));
}

// The toolbar shows the units and axis the file keeps; the range mode and the edit
// action start again.
TEST(FilesMenu, ALoadShowsTheFilesUnitsAndAxis) {
    // outputPath on the dummy name x creates the folder under the build's test-output, and
    // parent_path gives back that folder.
    const std::filesystem::path dir = std::filesystem::path(test::outputPath("shell/load-units/x")).parent_path();
    std::filesystem::create_directories(dir);
    // Binary mode keeps the CR LF line ends exactly as written.
    std::ofstream(dir / "UNITS.CIR", std::ios::binary) << "!RAD/S\r\n!VOLT\r\n!LN\r\n!F1 0\r\n";
    ShellRig rig;
    rig.ctx.state.workingDirectory = dir.string();
    rig.ctx.state.fileName = "UNITS";
    rig.chooseOtherValues();
    // No notice is scripted before the file dialog, because a fresh rig's circuit is unchanged.
    test::chooseByKeys(rig, filesItem::Load);
    test::chooseByKeys(rig, static_cast<int>(FileDialogChoice::action));
    filesMenu(rig.ctx);
    const Settings& s = rig.ctx.settings;
    EXPECT_EQ(s.frequencyUnit, FrequencyUnit::radiansPerSecond);
    EXPECT_EQ(s.moduleUnit, ModuleUnit::volt);
    EXPECT_EQ(s.frequencyAxis, AxisScale::linear);
    EXPECT_EQ(s.initialFrequency, 0) << "a linear axis may start at 0";
    EXPECT_EQ(s.rangeMode, RangeMode::zoom);
    EXPECT_EQ(s.editAction, EditAction::include);
    EXPECT_FALSE(rig.ctx.state.circuitChanged);
    // DarkGrey at a button's spot means pressed: Rd, Vt and Ln follow the file, Z follows the
    // reset range mode, and Hz is raised because its partner Rd is pressed.
    const auto pressed = [&](int x, int y) { return rig.screen.pixel(x, y) == colour::DarkGrey; };
    EXPECT_TRUE(pressed(244, 443)) << "Rd";
    EXPECT_TRUE(pressed(292, 443)) << "Vt";
    EXPECT_TRUE(pressed(268, 461)) << "Ln";
    EXPECT_TRUE(pressed(93, 461)) << "Z";
    EXPECT_FALSE(pressed(244, 461)) << "Hz";
}

// No, or a click beside the question, keeps the unsaved circuit and opens no file dialog.
TEST(FilesMenu, LoadingOverUnsavedWorkAsksFirst) {
    // Each way of declining runs on a fresh rig; viewOriginX stays 10, where even an aborted load
    // resets it to 64.
    for (bool outside : {false, true}) {
        ShellRig rig;
        rig.addResistor();
        rig.ctx.state.circuitChanged = true;
        rig.ctx.editor.viewOriginX = 10;
        test::chooseByKeys(rig, filesItem::Load);
        test::dismissMessage(rig);
        if (outside)
            clickOutside(rig);
        else
            test::chooseByKeys(rig, answer::No);
        filesMenu(rig.ctx);
        EXPECT_EQ(rig.backend.beeps(), 1) << "the notice";
        EXPECT_TRUE(rig.ctx.state.circuitChanged);
        EXPECT_EQ(rig.ctx.circuit.elementCount(), 1);
        EXPECT_EQ(rig.ctx.editor.viewOriginX, 10) << "nothing was loaded";
    }
}

}  // namespace
}  // namespace tirenka
