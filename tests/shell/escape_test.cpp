/*
 * Checks that Escape leaves each menu and dialog of the main screen in the same state as a click
 * outside it does. Each case starts the main screen on a fresh rig, scripts any dialogs passed on
 * the way and the way out, and only then opens its menu. The opened menu reads that scripted
 * input. The two outcomes are compared, and no case may request a quit. A last test has Escape
 * answer no in a confirmation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "analysis_views/analysis_command.h"
#include "editor/element_palette.h"
#include "shell/exit_dialog.h"
#include "shell/files_menu.h"
#include "shell/main_screen.h"
#include "shell/program_start.h"
#include "shell/setup_dialog.h"
#include "support/rig.h"
#include "support/ui/dialog_driver.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/message_box.h"

namespace tirenka {
namespace {

using test::Rig;

// Covers what a wrong way out could change: the screen pixels, the palette's current element, a
// quit request, and the grid, wire mode and language settings. The defaulted == compares all of
// them.
struct Outcome {
    std::vector<uint8_t> screen;
    ElementKind currentType;
    bool quitRequested, showGrid, wireMode;
    Language language;
    bool operator==(const Outcome&) const = default;
};

// Each menu or dialog, opened as its button opens it, then left by `leave`.
struct Case {
    const char* name;
    std::function<void(Rig&)> before;  // dialogs passed on the way
    std::function<void(Context&)> open;
};

// before and leave only script backend input, so open must come last for the dialog to read that
// input in order.
Outcome run(const Case& c, const std::function<void(Rig&)>& leave) {
    Rig rig;
    initialiseProgramState(rig.ctx);
    startMainScreen(rig.ctx);
    c.before(rig);
    leave(rig);
    c.open(rig.ctx);
    const Context& ctx = rig.ctx;
    return {test::snapshot(rig.screen), ctx.editor.currentType, ctx.state.quitRequested, ctx.settings.showGrid,
            ctx.settings.wireMode, ctx.settings.language};
}

void escape(Rig& rig) {
    test::waitForDialog(rig);
    rig.backend.key(key::Escape);
}

void clickOutside(Rig& rig) {
    test::waitForDialog(rig);
    rig.backend.click(20, 20);
}

TEST(Escape, LeavesEachMenuAndDialogAsAClickOutsideDoes) {
    const auto nothing = [](Rig&) {};
    const Case cases[] = {
        {"files menu", nothing, filesMenu},
        {"setup", nothing, setupDialog},
        {"language", [](Rig& r) { test::choose(r, setupItem::Language); }, setupDialog},
        {"exit", nothing, exitDialog},
        {"leaving's question", [](Rig& r) { test::choose(r, exitChoice::Leave); }, exitDialog},
        {"palette", nothing, openElementPalette},
        {"palette group", [](Rig& r) { test::choose(r, 78); }, openElementPalette},
        {"analysis dialog", nothing, analysisDialogClicked},
    };
    for (const Case& c : cases) {
        // The same case runs twice on separate rigs, once left by Escape and once by a click at
        // (20, 20), and the two outcomes must be equal.
        const Outcome escaped = run(c, escape);
        EXPECT_EQ(escaped, run(c, clickOutside)) << c.name;
        EXPECT_FALSE(escaped.quitRequested) << c.name;
    }
}

// Escape is scripted before confirm is called, so confirm takes it as its answer and returns
// false. lastPointer then shows the answer came from Escape.
TEST(Escape, AnswersNoInAConfirmation) {
    Rig rig;
    escape(rig);
    EXPECT_FALSE(confirm(rig.ctx.gfx, Language::English, "End"));
    EXPECT_EQ(rig.ctx.gfx.lastPointer().escape, true);
}

}  // namespace
}  // namespace tirenka
