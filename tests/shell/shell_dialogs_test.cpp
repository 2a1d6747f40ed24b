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
#include "support/ui/dialog_driver.h"
#include "toolkit/file_dialog.h"
#include "toolkit/message_box.h"

namespace tirenka {
namespace {

using test::Rig;

// Once the dialog is open: a click far from it.
void clickOutside(Rig& rig) {
    test::waitForDialog(rig);
    rig.backend.click(20, 20);
}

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

TEST(ExitDialog, LeavingAnUnchangedCircuitAsksOnlyTheConfirmation) {
    ShellRig rig;
    test::chooseByKeys(rig, exitChoice::Leave);
    test::chooseByKeys(rig, answer::Yes);
    exitDialog(rig.ctx);
    EXPECT_TRUE(rig.ctx.state.quitRequested);
    EXPECT_EQ(rig.backend.beeps(), 0);
}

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

TEST(FilesMenu, AnAbortedLoadStillResetsTheViewAndTheScreen) {
    ShellRig rig;
    rig.addResistor();
    rig.ctx.state.circuitChanged = true;
    rig.ctx.editor.viewOriginX = 10;
    rig.ctx.state.editorMode = false;
    rig.chooseOtherValues();
    test::chooseByKeys(rig, filesItem::Load);
    test::chooseByKeys(rig, static_cast<int>(FileDialogChoice::abort));
    filesMenu(rig.ctx);
    EXPECT_FALSE(rig.ctx.state.circuitChanged);
    EXPECT_EQ(rig.ctx.editor.viewOriginX, 64);
    EXPECT_TRUE(rig.ctx.state.editorMode);
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 1);
    rig.expectStartValues();
}

}  // namespace
}  // namespace tirenka
