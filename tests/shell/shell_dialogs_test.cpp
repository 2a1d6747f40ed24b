#include <gtest/gtest.h>

#include <filesystem>

#include "circuit/element_library.h"
#include "shell/exit_dialog.h"
#include "shell/files_menu.h"
#include "shell/main_screen.h"
#include "shell/program_start.h"
#include "shell/setup_dialog.h"
#include "shell/setting_pairs.h"
#include "shell/toolbar_spinners.h"
#include "support/golden.h"
#include "support/rig.h"

namespace tirenka {
namespace {

using test::Rig;

// A dialog driven from the keyboard: each arrow moves the pointer one row.
void chooseRow(platform::HeadlessBackend& b, int row) {
    b.idle();
    for (int i = 1; i < row; ++i) b.keys({key::Extended, key::Down}).idle();
    b.key(key::Enter).idle();
}

void clickOutside(platform::HeadlessBackend& b) { b.idle().click(20, 20).idle(); }

// The toolbar button's own wait for the release comes before its dialog.
void pressButton(platform::HeadlessBackend& b) { b.idle(); }

struct ShellRig : Rig {
    ShellRig() {
        initialiseProgramState(ctx);
        drawMainScreen(ctx);
        resetAnalysisNode(ctx);
    }
    void addResistor() {
        Element r = newElement(1);
        r.terminals = {makeGridPos(70, 70), makeGridPos(70, 71), makeGridPos(70, 70), makeGridPos(70, 71)};
        ctx.circuit.append(r);
    }
    void chooseOtherValues() {
        for (Control c : {Control::Shift, Control::Delete, Control::Radians, Control::Volt, Control::Linear})
            chooseSide(ctx, c);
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
    drawMainScreen(rig.ctx);
    EXPECT_TRUE(test::matchesGolden(rig.screen, "shell/main_screen_pt"));
}

TEST(ExitDialog, RestartBringsBackEnglishAndAnEmptyCircuitButKeepsTheChangedFlag) {
    ShellRig rig;
    rig.ctx.settings.language = Language::Portuguese;
    rig.addResistor();
    rig.ctx.state.circuitChanged = true;
    rig.ctx.settings.analysisNode = 1;
    rig.chooseOtherValues();
    pressButton(rig.backend);
    chooseRow(rig.backend, 1);  // "Reinicializar"
    chooseRow(rig.backend, 2);  // "Sim"
    exitDialog(rig.ctx);
    EXPECT_EQ(rig.ctx.settings.language, Language::English);
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 0);
    EXPECT_TRUE(rig.ctx.state.circuitChanged);
    EXPECT_FALSE(rig.ctx.state.quitRequested);
    rig.expectStartValues();
    EXPECT_TRUE(test::matchesGolden(rig.screen, "shell/main_screen_en"));
}

TEST(ExitDialog, LeavingWithChangesShowsTheNoticeAndNoKeepsEverything) {
    ShellRig rig;
    rig.addResistor();
    rig.ctx.state.circuitChanged = true;
    pressButton(rig.backend);
    chooseRow(rig.backend, 2);           // "Back to DOS"
    rig.backend.idle().click(20, 20);    // "Circuit changed"
    chooseRow(rig.backend, 1);           // "No"
    exitDialog(rig.ctx);
    EXPECT_FALSE(rig.ctx.state.quitRequested);
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 1);
    EXPECT_TRUE(rig.ctx.state.circuitChanged);
    EXPECT_EQ(rig.backend.beeps(), 1);

    pressButton(rig.backend);
    chooseRow(rig.backend, 2);
    rig.backend.idle().click(20, 20);
    chooseRow(rig.backend, 2);  // "Yes"
    exitDialog(rig.ctx);
    EXPECT_TRUE(rig.ctx.state.quitRequested);
}

TEST(ExitDialog, LeavingAnUnchangedCircuitAsksOnlyTheConfirmation) {
    ShellRig rig;
    pressButton(rig.backend);
    chooseRow(rig.backend, 2);
    chooseRow(rig.backend, 2);
    exitDialog(rig.ctx);
    EXPECT_TRUE(rig.ctx.state.quitRequested);
    EXPECT_EQ(rig.backend.beeps(), 0);
}

TEST(SetupDialog, LanguageChangeRedrawsInPortugueseAndResetsThePairs) {
    ShellRig rig;
    rig.chooseOtherValues();
    pressButton(rig.backend);
    chooseRow(rig.backend, 5);  // "Idiom"
    chooseRow(rig.backend, 1);  // "Português"
    setupDialog(rig.ctx);
    EXPECT_EQ(rig.ctx.settings.language, Language::Portuguese);
    rig.expectStartValues();
    EXPECT_TRUE(test::matchesGolden(rig.screen, "shell/main_screen_pt"));
}

TEST(SetupDialog, AClickOutsideTheLanguageDialogKeepsTheLanguage) {
    ShellRig rig;
    pressButton(rig.backend);
    chooseRow(rig.backend, 5);
    clickOutside(rig.backend);
    setupDialog(rig.ctx);
    EXPECT_EQ(rig.ctx.settings.language, Language::English);
}

TEST(SetupDialog, FlagsToggleAndThePhaseOfAnEmptyCircuitRunsNoAnalysis) {
    ShellRig rig;
    pressButton(rig.backend);
    chooseRow(rig.backend, 1);
    setupDialog(rig.ctx);
    EXPECT_FALSE(rig.ctx.settings.showGrid);
    pressButton(rig.backend);
    chooseRow(rig.backend, 2);
    setupDialog(rig.ctx);
    EXPECT_FALSE(rig.ctx.settings.showElementNames);
    pressButton(rig.backend);
    chooseRow(rig.backend, 3);
    setupDialog(rig.ctx);
    EXPECT_FALSE(rig.ctx.settings.showPhase);
    EXPECT_TRUE(rig.ctx.state.editorMode);  // no plot was drawn
    EXPECT_FALSE(rig.ctx.state.resultsValid);
}

TEST(FilesMenu, AnAbortedLoadStillResetsTheViewAndTheScreen) {
    ShellRig rig;
    rig.addResistor();
    rig.ctx.state.circuitChanged = true;
    rig.ctx.editor.viewOriginX = 10;
    rig.ctx.state.editorMode = false;
    rig.chooseOtherValues();
    pressButton(rig.backend);
    chooseRow(rig.backend, 1);  // "Load circuit"
    chooseRow(rig.backend, 6);  // "Abort"
    filesMenu(rig.ctx);
    EXPECT_FALSE(rig.ctx.state.circuitChanged);
    EXPECT_EQ(rig.ctx.editor.viewOriginX, 64);
    EXPECT_TRUE(rig.ctx.state.editorMode);
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 1);
    rig.expectStartValues();
}

}  // namespace
}  // namespace tirenka
