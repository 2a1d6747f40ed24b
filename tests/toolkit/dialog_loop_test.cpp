/*
 * Drives runDialog and pickItem with scripted headless input, then checks the code returned, the
 * highlight state and pixels, and how well closing restores the screen. Most tests first call
 * probeDialog with the same position, title and script to learn where the dialog will stand. They
 * then queue input on the backend relative to that box and run the dialog. run also checks that
 * every queued step was used. Item scripts join entries with "!", each a two-character code and a
 * text, and "--" stands for a separator row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialog_fixture.h"
#include "toolkit/dialog.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using test::DialogBox;
using test::Rig;

constexpr int WishX = 220, WishY = 200;

// Top line of a row's highlight box.
int boxTopColour(const Rig& rig, const DialogBox& box, int row) {
    return rig.screen.pixel(box.x + 10, box.y - 10 + DialogRowHeight * row);
}

uint8_t run(Rig& rig, const std::string& script, bool restore = true) {
    SavedRegion saved;
    uint8_t result = runDialog(rig.ctx.gfx, WishX, WishY, "Menu", script, saved, restore);
    // scriptDone is false when runDialog returned while steps were still queued, so input meant
    // for later never reached the dialog.
    EXPECT_TRUE(rig.backend.scriptDone()) << "the dialog ended before its script";
    return result;
}

TEST(DialogLoop, TheChoiceUnderTheLeftPressIsTheResult) {
    struct Case {
        const char* name;
        const char* script;
        std::function<void(platform::HeadlessBackend&, const DialogBox&)> input;
        int result;
    } cases[] = {
        {"click on the second row", "01One!02Two",
         [](auto& b, const DialogBox& box) { b.idle().click(box.middleX(), box.rowY(2)); }, 2},
        {"Enter over the first row", "01One!02Two", [](auto& b, const DialogBox&) { b.idle().key(key::Enter); }, 1},
        {"click outside", "01One!02Two", [](auto& b, const DialogBox&) { b.idle(2).move(5, 5).quickClick(); }, 0},
        {"click just right of the rows", "01One!02Two",
         [](auto& b, const DialogBox& box) { b.idle().move(box.x + box.width + 15, box.rowY(1)).quickClick(); }, 0},
        {"over a separator after a choice", "01One!--!02Two",
         [](auto& b, const DialogBox& box) { b.idle(2).click(box.middleX(), box.rowY(2)); }, 1},
        {"first row a separator, nothing passed over", "--!01One",
         [](auto& b, const DialogBox&) { b.idle(2).key(key::Enter); }, 0},
        {"codes may repeat", "05A!05B", [](auto& b, const DialogBox& box) { b.idle().click(box.middleX(), box.rowY(2)); },
         5},
        {"right button and Space do nothing", "01One!02Two",
         [](auto& b, const DialogBox&) { b.idle().quickClick(2).idle().key(key::Space).idle().key(key::Enter); }, 1},
        {"a sign code", "-1Minus", [](auto& b, const DialogBox&) { b.idle().key(key::Enter); }, 255},
    };
    // Each case gets a fresh Rig so no input or screen state carries over. A result of 0 means no
    // choice: a click outside, a click just right of the rows, or Enter while only a separator was
    // passed over. The code "-1" read as a byte gives 255.
    for (const Case& c : cases) {
        Rig rig;
        DialogBox box = test::probeDialog(rig, WishX, WishY, "Menu", c.script);
        c.input(rig.backend, box);
        EXPECT_EQ(run(rig, c.script), c.result) << c.name;
    }
}

TEST(DialogLoop, HighlightFollowsThePointerAndLeavesWithIt) {
    Rig rig;
    const std::string script = "01One!--!02Two";
    DialogBox box = test::probeDialog(rig, WishX, WishY, "Menu", script);
    const DialogState& d = rig.ctx.gfx.dialogs;
    // Returns a check instead of running it, so call() runs it at that point of the script. The
    // check looks at the choice, the drawn flag, and which of rows 1 and 3 has a white box top.
    auto highlighted = [&](int row) {
        return [&rig, &d, box, row] {
            EXPECT_EQ(d.currentChoice, row);
            EXPECT_EQ(d.highlightDrawn, row != 0);
            for (int r : {1, 3}) EXPECT_EQ(boxTopColour(rig, box, r), r == row ? colour::White : colour::Grey) << r;
        };
    };
    // Row 2 is the separator: over it the highlight stays on row 1, while leaving the rows, below
    // or just left, clears it.
    rig.backend.idle()                                   // waiting for the buttons to be released
        .idle()                                          // first poll: the pointer stands in row 1
        .call(highlighted(1))
        .move(box.middleX(), box.rowY(2))                // over the separator: stays on row 1
        .call(highlighted(1))
        .move(box.middleX(), box.y + box.height + 30)    // out of the dialog
        .call(highlighted(0))
        .move(box.middleX(), box.rowY(3))
        .call(highlighted(3))
        .move(box.x - 1, box.rowY(3))                    // just left of the rows
        .call(highlighted(0))
        .move(box.middleX(), box.rowY(1))
        .call(highlighted(1))
        .key(key::Enter);
    // Enter over row 1 picks code 01.
    EXPECT_EQ(run(rig, script), 1);
}

TEST(DialogLoop, NothingIsDrawnWhileTheHighlightStaysPut) {
    Rig rig;
    const std::string script = "01One!--!02Two";
    DialogBox box = test::probeDialog(rig, WishX, WishY, "Menu", script);
    // The version is read once the dialog has settled. Moving within row 1 and then onto the
    // separator leaves the highlight on row 1, so the version must be unchanged afterwards.
    uint64_t version = 0;
    rig.backend.idle(2)
        .call([&] { version = rig.screen.version(); })
        .move(box.middleX() + 5, box.rowY(1) + 3)
        .move(box.middleX(), box.rowY(2))
        .idle(3)
        .call([&] { EXPECT_EQ(rig.screen.version(), version); })
        .key(key::Enter);
    EXPECT_EQ(run(rig, script), 1);
}

TEST(DialogLoop, TheChosenRowIsPressedWhileHeldAndStaysRaised) {
    Rig rig;
    const std::string script = "01One!02Two";
    DialogBox box = test::probeDialog(rig, WishX, WishY, "Menu", script);
    // While the left button is held over row 2, that row's box top is DarkGrey (pressed). The
    // check runs one idle poll after the press.
    rig.backend.idle()
        .moveAndPress(box.middleX(), box.rowY(2))
        .idle()
        .call([&] { EXPECT_EQ(boxTopColour(rig, box, 2), colour::DarkGrey); })
        .release();
    // With restore false the dialog stays drawn after it returns, so its final look can still be
    // read.
    EXPECT_EQ(run(rig, script, false), 2);
    EXPECT_EQ(boxTopColour(rig, box, 2), colour::White);
    EXPECT_EQ(rig.screen.pixel(box.x + 5, box.rowY(2) - 6), colour::LightGrey);  // the row's raised face
}

TEST(DialogLoop, ClosingPutsBackTheScreenExactly) {
    Rig rig;
    test::paintPattern(rig.screen);
    const auto before = test::snapshot(rig.screen);
    // The click lands on row 3, the item after the separator, which gives code 02.
    DialogBox box = test::probeDialog(rig, WishX, WishY, "Menu", "01One!--!02Two");
    rig.backend.idle().click(box.middleX(), box.rowY(3));
    EXPECT_EQ(run(rig, "01One!--!02Two"), 2);
    EXPECT_TRUE(test::snapshot(rig.screen) == before);
}

TEST(DialogLoop, NestedDialogsClosedInReverseOrderPutBackEachScreen) {
    Rig rig;
    Graphics& g = rig.ctx.gfx;
    test::paintPattern(rig.screen);
    const auto bare = test::snapshot(rig.screen);
    SavedRegion outer, inner;
    rig.backend.idle().key(key::Enter);
    // With restore false the outer dialog stays on screen, its saved pixels held in outer, so the
    // inner dialog opens over it.
    EXPECT_EQ(runDialog(g, 100, 100, "Outer", "01First!02Second!03Third", outer, false), 1);
    const auto withOuter = test::snapshot(rig.screen);
    // The inner dialog is drawn in another text style, so its title bar has another height.
    g.useSmallFont(platform::TextDirection::Horizontal);
    rig.backend.idle().move(600, 20).quickClick();
    // The click at (600, 20) falls outside the inner dialog, so nothing is chosen.
    EXPECT_EQ(runDialog(g, 130, 120, "Inner", "01Value!02Other", inner, false), 0);
    g.useDefaultTextStyle();
    // The inner dialog is still drawn because restore was false; only closeDialog puts the outer
    // view back.
    EXPECT_FALSE(test::snapshot(rig.screen) == withOuter);
    closeDialog(g, inner);
    EXPECT_TRUE(test::snapshot(rig.screen) == withOuter);
    closeDialog(g, outer);
    EXPECT_TRUE(test::snapshot(rig.screen) == bare);
    closeDialog(g, outer);  // closing twice changes nothing
    EXPECT_TRUE(test::snapshot(rig.screen) == bare);
}

TEST(DialogItems, RowsPagedPastTheHundredthItemAreSeparators) {
    Rig rig;
    Graphics& g = rig.ctx.gfx;
    // Fills every item slot with codes 1 to MaxDialogItems, all with the text "n".
    for (int k = 1; k <= MaxDialogItems; ++k) g.dialogs.items[static_cast<std::size_t>(k - 1)] = {uint8_t(k), "n"};
    const ItemRows rows{100, 100, 300, 100 + 8 * DialogRowHeight, 96};  // rows 1..8 show items 97..104
    rig.backend.move(150, 115 + 16)      // row 2: item 98
        .move(150, 115 + 16 * 5)         // row 6: item 102, none
        .moveAndPress(150, 115 + 16 * 7) // row 8: item 104, none
        .release();
    PointerReading pointer;
    // Rows 6 and 8 lie past the last item and act like separators, so the choice stays on row 2.
    // The press over row 8 ends pickItem with that row and the left button.
    EXPECT_EQ(pickItem(g, pointer, rows), 2);
    EXPECT_EQ(pointer.buttons, 1u);
    EXPECT_EQ(g.dialogs.currentChoice, 2);
}

}  // namespace
}  // namespace tirenka
