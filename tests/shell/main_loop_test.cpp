/*
 * Tests runMainLoop's dispatch with a table taken from mainDispatch in which every hotspot handler
 * is cleared except those of the analysis node spinner and the End button. The editor pointer and
 * plot key handlers are replaced by recorders, and the plot pointer handler is removed. Each
 * recorder appends its name to the circuit's file name, so that string gives the order of calls
 * after the loop ends. The End recorder sets quitRequested, which is what stops each scripted run.
 * Other tests cover border pixels, held and right buttons, the editor and plot modes, keys,
 * closing the window and the hotspot rectangles themselves.
 */
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "support/rig.h"

namespace tirenka {
namespace {

using test::Rig;

// Handlers that write what ran into the circuit's file name (the only text the
// dispatch itself never touches), so a plain function pointer can record.
void note(Context& ctx, const std::string& what) { ctx.state.fileName += what + ";"; }
void pointerMoved(Context& ctx) { note(ctx, "move"); }
void spinner(Context& ctx) { note(ctx, "spinner"); }
// Records the key as a single character, so only plain character keys read back as themselves.
void plotKey(Context& ctx) { note(ctx, "key " + std::string(1, static_cast<char>(ctx.pointer.key))); }
void exitDialog(Context& ctx) {
    note(ctx, "exit");
    ctx.state.quitRequested = true;
}

// Starts from the real table so the hotspot rectangles and indices stay those of the toolbar; only
// the handlers change. With plotPointer null, pointer movement in plot mode records nothing.
Dispatch recordingDispatch() {
    Dispatch d = mainDispatch();
    for (Hotspot& h : d.hotspots) h.handler = nullptr;
    d.hotspots[index(Control::AnalysisNode)].handler = spinner;  // 115, 443, 190, 453
    d.hotspots[index(Control::End)].handler = exitDialog;       // 569, 443, 593, 453
    d.editorPointer = pointerMoved;
    d.plotPointer = nullptr;
    d.plotKey = plotKey;
    return d;
}

// Each point lies on an edge of the spinner's rectangle, 115,443 to 190,453. A press there runs no
// handler, so only the editor moves and the exit are recorded.
TEST(MainLoop, APressOnABorderPixelRunsNothing) {
    for (auto [x, y] : {std::pair{115, 448}, std::pair{190, 448}, std::pair{150, 443}, std::pair{150, 453}}) {
        Rig rig;
        rig.backend.move(x, y).idle().press().release().click(580, 448);
        runMainLoop(rig.ctx, recordingDispatch());
        EXPECT_EQ(rig.ctx.state.fileName, "move;move;exit;") << x << "," << y;
    }
}

// A press held over twenty idle polls still gives one spinner call. The second press, after the
// release, gives another.
TEST(MainLoop, AHeldButtonRunsTheHandlerOnce) {
    Rig rig;
    rig.backend.move(150, 448).idle().press().idle(20).release().idle(3).press().release().click(580, 448);
    runMainLoop(rig.ctx, recordingDispatch());
    EXPECT_EQ(rig.ctx.state.fileName, "move;spinner;spinner;move;exit;");
}

// In the expected string, the move to 150,448 comes before the spinner call from the same poll.
TEST(MainLoop, MovementAndPressInOnePollRunThePointerHandlerFirst) {
    Rig rig;
    rig.backend.move(100, 300).idle().moveAndPress(150, 448).release().click(580, 448);
    runMainLoop(rig.ctx, recordingDispatch());
    EXPECT_EQ(rig.ctx.state.fileName, "move;move;spinner;move;exit;");
}

TEST(MainLoop, TheRightButtonDispatchesLikeTheLeft) {
    Rig rig;
    rig.backend.click(150, 448, 2).click(580, 448, 2);
    runMainLoop(rig.ctx, recordingDispatch());
    EXPECT_EQ(rig.ctx.state.fileName, "move;spinner;move;exit;");
}

// With editorMode false, moves go to plotPointer, which is null here, so only the exit is
// recorded.
TEST(MainLoop, ThePointerHandlerFollowsTheMode) {
    Rig rig;
    rig.ctx.state.editorMode = false;  // the plot owns the work area; it has no handler here
    rig.backend.move(300, 300).move(310, 300).click(580, 448);
    runMainLoop(rig.ctx, recordingDispatch());
    EXPECT_EQ(rig.ctx.state.fileName, "exit;");
}

// In plot mode the characters h and c reach plotKey while the extended Up key does not. In editor
// mode none of the keys reach it.
TEST(MainLoop, AKeyTheEmulationLeavesGoesToThePlotOnlyWhileItOwnsTheWorkArea) {
    for (bool editor : {true, false}) {
        Rig rig;
        rig.ctx.state.editorMode = editor;
        rig.backend.move(300, 300).text("h").keys({key::Extended, key::Up}).text("c").click(580, 448);
        runMainLoop(rig.ctx, recordingDispatch());
        EXPECT_EQ(rig.ctx.state.fileName, editor ? "move;move;move;exit;" : "key h;key c;exit;") << editor;
    }
}

// The close comes on the third poll. With nothing changed, the loop ends there and sets
// quitRequested.
TEST(MainLoop, ClosingTheWindowEndsAnUnchangedSession) {
    Rig rig;
    rig.backend.idle(2).close();
    runMainLoop(rig.ctx);
    EXPECT_TRUE(rig.ctx.state.quitRequested);
    EXPECT_EQ(rig.backend.polls(), 3);
}

// Probes the edges: 11,11 is in the work area while 10,11 is in no hotspot, and 630,470 lies
// outside every rectangle.
TEST(Hotspots, TableMatchesTheToolbar) {
    const HotspotTable& t = mainDispatch().hotspots;
    EXPECT_EQ(findHotspot(t, 11, 11), index(Control::WorkArea));
    EXPECT_EQ(findHotspot(t, 10, 11), -1);
    EXPECT_EQ(findHotspot(t, 211, 459), index(Control::AnalysisButton));
    EXPECT_EQ(findHotspot(t, 612, 459), index(Control::Files));
    EXPECT_EQ(findHotspot(t, 581, 466), index(Control::Setup));
    EXPECT_EQ(findHotspot(t, 630, 470), -1);
    // No two rectangles share an inside point.
    for (int i = 0; i < HotspotCount; ++i)
        for (int j = i + 1; j < HotspotCount; ++j) {
            const Hotspot& a = t[i];
            const Hotspot& b = t[j];
            // The +1 makes a shared border line not count as overlap. For x ranges 0..10 and
            // 10..20, 10+1 < 10 is false, so the pair passes.
            bool overlap = a.area.x1 + 1 < b.area.x2 && b.area.x1 + 1 < a.area.x2 && a.area.y1 + 1 < b.area.y2 &&
                           b.area.y1 + 1 < a.area.y2;
            // The pair is reported with one-based numbers.
            EXPECT_FALSE(overlap) << i + 1 << " and " << j + 1;
        }
}

}  // namespace
}  // namespace tirenka
