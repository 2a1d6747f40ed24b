// The tests find the open dialog by its frame on the screen; this checks that finder
// against where the dialog engine puts its dialogs.
#include <gtest/gtest.h>

#include "support/ui/dialog_box.h"
#include "toolkit/dialog_fixture.h"

namespace tirenka {
namespace {

using test::findOpenDialog;
using test::Rig;

// probeDialog gives the box the finder should report for this position, title and item list, so
// the finder is checked against the engine's own placement and not against fixed numbers. Once
// closeDialog has put back the saved region, the finder must come back empty.
TEST(OpenDialogFinder, FindsTheDialogWhereItStandsUntilItCloses) {
    Rig rig;
    test::paintPattern(rig.screen);
    const test::DialogBox expected = test::probeDialog(rig, 220, 200, "Title", "01One!--!02Two");
    int x = 220, y = 200;
    SavedRegion saved;
    openDialog(rig.ctx.gfx, x, y, "Title", "01One!--!02Two", saved);
    EXPECT_EQ(findOpenDialog(rig.screen, rig.ctx.gfx.dialogs), expected);
    closeDialog(rig.ctx.gfx, saved);
    EXPECT_FALSE(findOpenDialog(rig.screen, rig.ctx.gfx.dialogs).has_value());
}

// With two dialogs open, the finder must report the one opened later, at (300, 250), and not the
// one under it at (100, 100).
TEST(OpenDialogFinder, TheDialogOpenedLastIsTheOneFound) {
    Rig rig;
    int x1 = 100, y1 = 100, x2 = 300, y2 = 250;
    SavedRegion under, over;
    openDialog(rig.ctx.gfx, x1, y1, "Under", "01Below!02Below too", under);
    openDialog(rig.ctx.gfx, x2, y2, "Over", "05Above", over);
    const auto found = findOpenDialog(rig.screen, rig.ctx.gfx.dialogs);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->x, x2);
    EXPECT_EQ(found->y, y2);
}

// A separator takes a row but has no code. For "01One!--!07Seven!02Two", code 1 is row 1, code 7
// is row 3 and code 2 is row 4, and a code that is not in the list gives row 0.
TEST(OpenDialogFinder, RowsOfCodesSkipSeparators) {
    Rig rig;
    test::probeDialog(rig, 220, 200, "Title", "01One!--!07Seven!02Two");
    const DialogState& d = rig.ctx.gfx.dialogs;
    EXPECT_EQ(test::rowOfCode(d, 1), 1);
    EXPECT_EQ(test::rowOfCode(d, 7), 3);
    EXPECT_EQ(test::rowOfCode(d, 2), 4);
    EXPECT_EQ(test::rowOfCode(d, 3), 0);
}

}  // namespace
}  // namespace tirenka
