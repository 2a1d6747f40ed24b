/*
 * Exercises the node-number overlay: each test builds a circuit with the fixture's addElement,
 * sets the analysis node, queues a click on the nodes hotspot in the headless backend, and lets
 * runProgram play the queued input before checking the context's flags and the screen. Labels are
 * measured on the row four pixels below a grid point's pixel. One digit gets a white box 7 pixels
 * wide and two digits get one 13 wide; ground gets light red, and the analysis node gets a yellow
 * ellipse.
 */
#include "editor/node_overlay.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/schematic_drawing.h"
#include "editor_fixture.h"
#include "support/golden.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using enum ElementKind;
using test::addElement;
using test::at;
using test::Rig;

// The hotspot's button press and release.
void pressNodesButton(platform::HeadlessBackend& backend) { backend.click(380, 466); }

// A chain of resistors along row 70 from column 66, the last end grounded.
void resistorChain(Context& ctx, int count) {
    // Resistor k runs from column 66+k to 67+k, so neighbours share a terminal; with count 2 the
    // terminals sit at columns 66, 67 and 68.
    for (int k = 0; k < count; ++k) addElement(ctx, Resistor, at(66 + k, 70), at(67 + k, 70));
    // The ground's lower end lands on the chain's last terminal at (66+count, 70), which is why
    // that column is labelled as ground.
    addElement(ctx, Ground, at(66 + count, 69), at(66 + count, 70));
}

// The width of the run of colour along the row through x.
int runWidth(const Rig& rig, int x, int y, int colour) {
    // Both ends start at x and step outwards while the next pixel still has the colour, so a
    // 7-pixel box found from any of its pixels measures 7.
    int left = x, right = x;
    while (rig.screen.pixel(left - 1, y) == colour) --left;
    while (rig.screen.pixel(right + 1, y) == colour) ++right;
    return rig.screen.pixel(x, y) == colour ? right - left + 1 : 0;
}

TEST(NodeOverlay, EveryComponentTerminalIsLabelled) {
    Rig rig;
    Context& ctx = rig.ctx;
    resistorChain(ctx, 2);
    // Node 2 is the analysis node, so its label is the ellipse and node 1 keeps a plain box.
    ctx.settings.analysisNode = 2;
    pressNodesButton(rig.backend);
    test::runProgram(rig);
    ASSERT_TRUE(ctx.state.nodesNumbered);
    EXPECT_TRUE(ctx.editor.nodeOverlayShown);
    // Node 1 at (66, 70) in a white box, node 2 at (67, 70) in a yellow ellipse (both
    // resistors label it), ground at (68, 70) in a red box.
    const ScreenPoint one = test::pixelOf(rig, at(66, 70)), two = test::pixelOf(rig, at(67, 70)),
                      ground = test::pixelOf(rig, at(68, 70));
    EXPECT_EQ(runWidth(rig, one.x, one.y + 4, colour::White), 7);
    EXPECT_EQ(rig.screen.pixel(two.x, two.y + 4), colour::Yellow);
    EXPECT_EQ(rig.screen.pixel(two.x, two.y + 5), colour::White) << "the ellipse's outline";
    EXPECT_EQ(runWidth(rig, ground.x, ground.y + 4, colour::LightRed), 7);
    // Each 7 by 9 area over a label must hold black pixels: the number or G drawn on the box.
    EXPECT_GT(test::countPixels(rig.screen, colour::Black, one.x - 3, one.y - 4, one.x + 3, one.y + 4), 0) << "1";
    EXPECT_GT(test::countPixels(rig.screen, colour::Black, ground.x - 3, ground.y - 4, ground.x + 3, ground.y + 4), 0)
        << "G";
}

TEST(NodeOverlay, TwoDigitNumbersGetWiderBoxes) {
    Rig rig;
    Context& ctx = rig.ctx;
    resistorChain(ctx, 11);  // nodes 1..11, then ground
    ctx.settings.analysisNode = 1;
    pressNodesButton(rig.backend);
    test::runProgram(rig);
    ASSERT_EQ(ctx.circuit.nodeCount, 11);
    // Nodes 1 to 10 sit at column 65+k; node 10 is the first with two digits, so its box must
    // measure 13 instead of 7.
    for (int k = 1; k < 11; ++k) {
        const ScreenPoint p = test::pixelOf(rig, at(65 + k, 70));
        if (k == 1) continue;  // the analysis node's ellipse
        EXPECT_EQ(runWidth(rig, p.x, p.y + 4, colour::White), k < 10 ? 7 : 13) << k;
    }
}

// With the node view on, the mark follows the analysis node the user chooses: on the
// spinner, or by a click on a node's number, which probes that node.
TEST(NodeOverlay, TheMarkFollowsTheNodeTheUserChooses) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> choose;
    } cases[] = {
        {"the spinner's >", [](Rig& r) { r.backend.click(185, 448); }},
        {"a click on the number 2", [](Rig& r) {
             const ScreenPoint two = test::pixelOf(r, at(67, 70));
             r.backend.click(two.x + 2, two.y + 1);
         }},
    };
    for (const Case& c : cases) {
        Rig rig;
        Context& ctx = rig.ctx;
        resistorChain(ctx, 2);
        ctx.settings.analysisNode = 1;
        ctx.state.resultsValid = true;
        pressNodesButton(rig.backend);
        c.choose(rig);
        test::runProgram(rig);
        EXPECT_EQ(ctx.settings.analysisNode, 2) << c.name;
        EXPECT_FALSE(ctx.state.resultsValid) << c.name;
        // A click on a node's number probes it and places nothing: the count stays at the two
        // resistors and the ground.
        EXPECT_EQ(ctx.circuit.elementCount(), 3) << c.name << ": nothing placed";
        const ScreenPoint one = test::pixelOf(rig, at(66, 70)), two = test::pixelOf(rig, at(67, 70));
        EXPECT_EQ(runWidth(rig, one.x, one.y + 4, colour::White), 7) << c.name << ": 1 in a white box again";
        EXPECT_EQ(rig.screen.pixel(two.x, two.y + 4), colour::Yellow) << c.name;
    }
}

TEST(NodeOverlay, TheAnalysisNodesEllipsesMoveWithIt) {
    Rig rig;
    Context& ctx = rig.ctx;
    resistorChain(ctx, 2);
    ctx.settings.analysisNode = 1;
    pressNodesButton(rig.backend);
    // The change is queued through the backend, so it happens between the two presses while the
    // program runs, not before it starts.
    rig.backend.call([&] { ctx.settings.analysisNode = 2; });
    pressNodesButton(rig.backend);
    test::runProgram(rig);
    const ScreenPoint one = test::pixelOf(rig, at(66, 70)), two = test::pixelOf(rig, at(67, 70));
    EXPECT_EQ(rig.screen.pixel(one.x, one.y + 4), colour::White);
    EXPECT_EQ(rig.screen.pixel(two.x, two.y + 4), colour::Yellow);
}

TEST(NodeOverlay, TooManyNodesAreReportedAndNothingIsLabelled) {
    Rig rig;
    Context& ctx = rig.ctx;
    // Twenty vertical resistors in separate columns, alternating between rows 66-67 and 69-70,
    // share no terminal, leaving forty unconnected points.
    for (int k = 0; k < 20; ++k) addElement(ctx, Resistor, at(66 + k, 66 + k % 2 * 3), at(66 + k, 67 + k % 2 * 3));
    pressNodesButton(rig.backend);
    // The overflow raises a message box; its dismissal is queued so runProgram can finish.
    test::dismissMessage(rig);
    test::runProgram(rig);
    EXPECT_TRUE(ctx.state.tooManyNodes);
    EXPECT_FALSE(ctx.editor.nodeOverlayShown);
    EXPECT_EQ(rig.backend.beeps(), 1);
    EXPECT_EQ(test::countPixels(rig.screen, colour::White, 5, 5, 635, 433), 0);
    EXPECT_GT(test::countPixels(rig.screen, schematic::ElementColour, 5, 5, 635, 433), 0) << "the schematic is redrawn";
}

TEST(NodeOverlay, AnEmptyCircuitOrThePlotOnlyFlashTheButton) {
    // One run has an empty circuit in the editor, the other a circuit with editor mode off;
    // neither numbers nodes nor draws labels.
    for (bool plot : {false, true}) {
        Rig rig;
        Context& ctx = rig.ctx;
        if (plot) {
            resistorChain(ctx, 1);
            ctx.state.editorMode = false;
        }
        pressNodesButton(rig.backend);
        test::runProgram(rig);
        EXPECT_FALSE(ctx.state.nodesNumbered) << plot;
        EXPECT_FALSE(ctx.editor.nodeOverlayShown) << plot;
        EXPECT_EQ(test::countPixels(rig.screen, colour::White, 5, 5, 635, 433), 0) << plot;
    }
}

TEST(NodeOverlay, ElementsOutsideTheWindowAreNotLabelled) {
    Rig rig;
    Context& ctx = rig.ctx;
    // Column 103 lies past the rightmost visible column for the default origin, so neither this
    // resistor nor the ground there is visible or labelled.
    addElement(ctx, Resistor, at(102, 70), at(103, 70));  // t2 off the right edge
    addElement(ctx, Ground, at(103, 69), at(103, 70));
    ctx.settings.analysisNode = 7;  // no ellipse
    pressNodesButton(rig.backend);
    test::runProgram(rig);
    EXPECT_TRUE(ctx.editor.nodeOverlayShown);
    EXPECT_EQ(test::countPixels(rig.screen, colour::White, 5, 5, 635, 433), 0);
}

TEST(NodeOverlay, Picture) {
    Rig rig;
    Context& ctx = rig.ctx;
    // A transistor amplifier: the transistor's three terminals, a load and a source.
    addElement(ctx, NpnTransistor, at(70, 70), at(70, 71), at(71, 70));
    addElement(ctx, Resistor, at(70, 71), at(70, 72));
    addElement(ctx, VoltageSource, at(69, 69), at(69, 70));
    addElement(ctx, Wire, at(69, 70), at(70, 70));
    addElement(ctx, Ground, at(69, 68), at(69, 69));
    addElement(ctx, Ground, at(71, 69), at(71, 70));
    for (int k = 0; k < 10; ++k) addElement(ctx, Capacitor, at(75 + k, 72), at(76 + k, 72));
    ctx.settings.analysisNode = 2;
    pressNodesButton(rig.backend);
    test::runProgram(rig);
    EXPECT_TRUE(test::matchesGolden(rig.screen, "editor/node_overlay", 0, 0, 639, 437));
}

}  // namespace
}  // namespace tirenka
