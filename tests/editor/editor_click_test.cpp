// Clicks in the work area and on the placement buttons, through the main loop.
#include <gtest/gtest.h>

#include "editor/editor_buttons.h"
#include "editor/editor_pointer.h"
#include "editor/grid_view.h"
#include "editor/schematic_drawing.h"
#include "editor_fixture.h"
#include "toolkit/message_box.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using enum ElementKind;
using test::addElement;
using test::at;
using test::Rig;
using Terminals = std::array<GridPos, 4>;

// The pixel of the cell whose lower-left corner is p, dx right of its left edge.
ScreenPoint inCell(const Rig& rig, GridPos p, int dx = 8) {
    ScreenPoint corner = test::pixelOf(rig, p);
    return {corner.x + dx, corner.y - 8};
}

// Each case clicks 8 pixels above the bottom edge of cell (70,72) and dx pixels right of its left
// edge. With dx 0 to 3 the resistor runs up the left edge to (70,73); from dx 4 on it lies along
// the bottom edge to (71,72). A two-terminal element repeats t1 and t2 as t3 and t4.
TEST(EditorClick, NearAVerticalLineAResistorStandsElseItLies) {
    struct Case {
        int dx;
        Terminals terminals;
    } cases[] = {
        {0, {at(70, 72), at(70, 73), at(70, 72), at(70, 73)}},
        {2, {at(70, 72), at(70, 73), at(70, 72), at(70, 73)}},
        {3, {at(70, 72), at(70, 73), at(70, 72), at(70, 73)}},
        {4, {at(70, 72), at(71, 72), at(70, 72), at(71, 72)}},
        {5, {at(70, 72), at(71, 72), at(70, 72), at(71, 72)}},
    };
    for (const Case& c : cases) {
        // A fresh rig for each case, so no element or flag carries over from the case before.
        Rig rig;
        ScreenPoint p = inCell(rig, at(70, 72), c.dx);
        rig.backend.click(p.x, p.y);
        test::runProgram(rig);
        ASSERT_EQ(rig.ctx.circuit.elementCount(), 1) << c.dx;
        EXPECT_EQ(rig.ctx.circuit.element(1).terminals, c.terminals) << c.dx;
        EXPECT_TRUE(rig.ctx.state.circuitChanged);
    }
}

// The click lands on the first terminal of a resistor already there. The element's dialog opens
// and is closed with Ok, no second element appears, the circuit is not marked changed, and
// clickHit records that the click found an element.
TEST(EditorClick, AClickOnAnExistingElementOpensItsDialogInsteadOfPlacing) {
    Rig rig;
    addElement(rig.ctx, Resistor, at(70, 72), at(71, 72));
    ScreenPoint p = inCell(rig, at(70, 72));
    rig.backend.click(p.x, p.y);
    test::choose(rig, propertyCode::Ok);
    test::runProgram(rig);
    EXPECT_TRUE(rig.backend.scriptDone());
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 1);
    EXPECT_TRUE(rig.ctx.editor.clickHit);
    EXPECT_FALSE(rig.ctx.state.circuitChanged);
}

// The click is in the cell right of t1, inside the transformer's area rather than on a terminal,
// and still finds the element. A row with the Invert code marks the dialog as the transformer's
// own.
TEST(EditorClick, TheCellBesideATransformerOpensTheTransformer) {
    Rig rig;
    rig.ctx.editor.currentType = Transformer;
    addElement(rig.ctx, Transformer, at(70, 72), at(70, 73), at(71, 72));
    ScreenPoint p = inCell(rig, at(71, 72));
    rig.backend.click(p.x, p.y);
    test::waitForDialog(rig);
    // The check runs at this point of the script, while the dialog is still open.
    rig.backend.call([&] {
        EXPECT_NE(test::rowOfCode(rig.ctx.gfx.dialogs, propertyCode::Invert), 0) << "the transformer's own dialog";
    });
    test::choose(rig, propertyCode::Ok);
    test::runProgram(rig);
    EXPECT_TRUE(rig.backend.scriptDone());
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 1);
    EXPECT_TRUE(rig.ctx.editor.clickHit);
}

// With wire mode on, the outline and the placed element follow a wire's two-terminal rules, not
// the transformer's area. A press at x 18 does nothing, and a click in cell (70,72) lays a wire
// along its bottom edge.
TEST(EditorClick, InWireModeATransformerCurrentKeepsItsAreaButPlacesAWireOnAnEdge) {
    Rig rig;
    Context& ctx = rig.ctx;
    ctx.editor.currentType = Transformer;
    ctx.settings.wireMode = true;
    // Draws the grid first, so the pixel counts below see the cursor outline against the drawn
    // schematic.
    redrawSchematic(ctx);
    // x 17..20 is inside the two-terminal area only: no outline, no element.
    rig.backend.move(18, 300).press().release();
    ScreenPoint p = inCell(rig, at(70, 72));
    rig.backend.move(p.x, p.y).call([&] {
        // The outline is a wire along the cell's bottom edge.
        EXPECT_GT(test::countPixels(rig.screen, schematic::CursorColour, 112, 312, 128, 312), 10);
        EXPECT_EQ(test::countPixels(rig.screen, schematic::CursorColour, 100, 290, 140, 311), 0);
    });
    rig.backend.press().release();
    test::runProgram(rig);
    ASSERT_EQ(ctx.circuit.elementCount(), 1);
    EXPECT_EQ(ctx.circuit.element(1).type, Wire);
    EXPECT_EQ(ctx.circuit.element(1).terminals, (Terminals{at(70, 72), at(71, 72), at(70, 72), at(71, 72)}));
}

// The new origin is the clicked cell less 20 columns and 13 rows, held within 0..88 and 0..101. So
// (80,80) gives (60,67). (120,70) gives 100 and 57, with 100 cut to 88. (80,120) gives 107 in y,
// cut to 101. (5,3) gives negatives, cut to 0.
TEST(EditorClick, ARightClickMovesTheViewWithinTheGrid) {
    struct Case {
        int ox, oy;  // before
        GridPos clicked;
        int newOx, newOy;
    } cases[] = {
        {0, 0, at(5, 3), 0, 0},
        {88, 64, at(120, 70), 88, 57},
        {64, 64, at(80, 80), 60, 67},
        {64, 101, at(80, 120), 60, 101},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.ctx.editor.viewOriginX = c.ox;
        rig.ctx.editor.viewOriginY = c.oy;
        // The resistor gives the redraw after the move something to check at its new pixel.
        addElement(rig.ctx, Resistor, c.clicked, static_cast<GridPos>(c.clicked + 1));
        ScreenPoint p = inCell(rig, c.clicked);
        // The third argument makes this a right-button click.
        rig.backend.click(p.x, p.y, 2);
        test::runProgram(rig);
        EXPECT_EQ(rig.ctx.editor.viewOriginX, c.newOx) << gridColumn(c.clicked);
        EXPECT_EQ(rig.ctx.editor.viewOriginY, c.newOy) << gridRow(c.clicked);
        EXPECT_EQ(rig.ctx.circuit.elementCount(), 1) << "a right click places nothing";
        // The element is drawn where the new view puts it.
        ScreenPoint moved = test::pixelOf(rig, c.clicked);
        // pixelOf reads the view origin after the move, so this checks that the schematic was
        // redrawn under the new view.
        EXPECT_EQ(rig.screen.pixel(moved.x + 8, moved.y), schematic::ElementColour);
    }
}

// Capacity copies of one resistor fill the store. A click in an empty cell then beeps and shows a
// message instead of placing, and the message must be dismissed before the script goes on. A click
// on the resistor still opens its dialog.
TEST(EditorClick, AFullStoreRefusesToPlaceButStillOpensDialogs) {
    Rig rig;
    Context& ctx = rig.ctx;
    for (int i = 0; i < Circuit::Capacity; ++i) addElement(ctx, Resistor, at(70, 72), at(71, 72));
    ScreenPoint empty = inCell(rig, at(80, 80));
    rig.backend.click(empty.x, empty.y);
    test::dismissMessage(rig);
    test::finishClick(rig.backend);
    ScreenPoint occupied = inCell(rig, at(70, 72));
    rig.backend.click(occupied.x, occupied.y);
    test::choose(rig, propertyCode::Ok);
    test::runProgram(rig);
    EXPECT_TRUE(rig.backend.scriptDone());
    EXPECT_EQ(ctx.circuit.elementCount(), Circuit::Capacity);
    EXPECT_EQ(rig.backend.beeps(), 1);
    EXPECT_TRUE(ctx.editor.clickHit);
}

// Both elements touch (70,72). In remove mode the click there deletes only the later one, the
// inductor at index 2. The earlier click in an empty cell neither places anything nor marks the
// circuit changed.
TEST(EditorClick, DeleteModeDeletesTheLastMatchAndNeverPlaces) {
    Rig rig;
    Context& ctx = rig.ctx;
    ctx.settings.editAction = EditAction::remove;
    addElement(ctx, Resistor, at(70, 72), at(71, 72));
    addElement(ctx, Inductor, at(71, 72), at(70, 72));
    ScreenPoint empty = inCell(rig, at(80, 80)), occupied = inCell(rig, at(70, 72));
    rig.backend.click(empty.x, empty.y).call([&] {
        EXPECT_EQ(ctx.circuit.elementCount(), 2);
        EXPECT_FALSE(ctx.state.circuitChanged);
    });
    rig.backend.click(occupied.x, occupied.y);
    test::runProgram(rig);
    ASSERT_EQ(ctx.circuit.elementCount(), 1);
    EXPECT_EQ(ctx.circuit.element(1).type, Resistor);
}

// The press arrives in the same event as the move onto the cell, so the move and the press must
// not each act. One element is placed and no dialog opens on it.
TEST(EditorClick, APressThatArrivesWithAMovementActsOnce) {
    Rig rig;
    ScreenPoint p = inCell(rig, at(70, 72));
    rig.backend.move(300, 200).moveAndPress(p.x, p.y).release();
    test::runProgram(rig);
    EXPECT_TRUE(rig.backend.scriptDone());
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 1);
    EXPECT_FALSE(rig.ctx.editor.clickHit) << "no dialog of the element just placed";
}

// dx 1 puts the pointer by the cell's left edge, so the source goes on the vertical edge. Reflect
// puts t1 at (70,73) above t2 at (70,72), where the upright resistor of the first test has t1 at
// (70,72).
TEST(EditorClick, PlacementFlagsApplyToTheNewElement) {
    Rig rig;
    Context& ctx = rig.ctx;
    ctx.editor.currentType = VoltageSource;  // a voltage source on a vertical edge, reflected
    ctx.editor.placeReflect = true;
    ScreenPoint p = inCell(rig, at(70, 72), 1);
    rig.backend.click(p.x, p.y);
    test::runProgram(rig);
    ASSERT_EQ(ctx.circuit.elementCount(), 1);
    EXPECT_EQ(ctx.circuit.element(1).terminals, (Terminals{at(70, 73), at(70, 72), at(70, 73), at(70, 72)}))
        << "t1 above t2";
}

// The first copy is answered Yes, so copyPending still holds for the second click. That one is
// answered No and ends copy mode. Both copies take the transistor's type from copySource.
TEST(EditorClick, ACopyGoesOnWhileTheAnswerIsYes) {
    Rig rig;
    Context& ctx = rig.ctx;
    addElement(ctx, NpnTransistor, at(70, 72), at(70, 73), at(71, 72));
    ctx.editor.copyPending = true;
    ctx.editor.copySource = 1;
    bool pendingAfterYes = false;
    for (GridPos cell : {at(75, 72), at(80, 72)}) {
        ScreenPoint p = inCell(rig, cell);
        rig.backend.click(p.x, p.y);
        test::chooseByKeys(rig, cell == at(75, 72) ? answer::Yes : answer::No);
        test::finishClick(rig.backend);
        // cell is captured by value because the loop variable is gone by the time the script plays
        // this step.
        rig.backend.call([&, cell] {
            if (cell == at(75, 72)) pendingAfterYes = ctx.editor.copyPending;
        });
    }
    test::runProgram(rig);
    EXPECT_TRUE(pendingAfterYes);
    ASSERT_EQ(ctx.circuit.elementCount(), 3);
    EXPECT_EQ(ctx.circuit.element(2).type, NpnTransistor);
    EXPECT_EQ(ctx.circuit.element(3).type, NpnTransistor);
    EXPECT_FALSE(ctx.editor.copyPending);
}

TEST(EditorClick, ACopyOfALargerElementLandsWholeInTheWindow) {
    // With a resistor current, the top row of cells takes resistors but not a copied
    // transformer, which would reach above the window.
    struct Case {
        const char* name;
        bool copying;
        int elementsAfter;
    } cases[] = {{"a resistor on the top row", false, 2}, {"a copied transformer there", true, 1}};
    for (const Case& c : cases) {
        Rig rig;
        Context& ctx = rig.ctx;
        addElement(ctx, Transformer, at(70, 72), at(70, 73), at(71, 72));
        ctx.editor.copyPending = c.copying;
        ctx.editor.copySource = 1;
        // A pixel in the top row of cells of the window.
        rig.backend.click(16 * 10 + 8, 22);
        test::runProgram(rig);
        ASSERT_EQ(ctx.circuit.elementCount(), c.elementsAfter) << c.name;
        // Whatever was placed must lie wholly within the view.
        for (int i = 1; i <= ctx.circuit.elementCount(); ++i)
            EXPECT_TRUE(isElementVisible(ctx.editor, ctx.circuit.element(i))) << c.name;
    }
}

// copySource 3 points past the single element. The click therefore places the current type, a
// resistor, and drops copy mode with no beep and no question.
TEST(EditorClick, ACopyWhoseSourceWasDeletedEnds) {
    Rig rig;
    Context& ctx = rig.ctx;
    addElement(ctx, Transformer, at(70, 72), at(70, 73), at(71, 72));
    ctx.editor.copyPending = true;
    ctx.editor.copySource = 3;
    ScreenPoint p = inCell(rig, at(80, 80));
    rig.backend.click(p.x, p.y);
    test::runProgram(rig);
    ASSERT_EQ(ctx.circuit.elementCount(), 2);
    EXPECT_EQ(ctx.circuit.element(2).type, Resistor) << "the current type";
    EXPECT_FALSE(ctx.editor.copyPending) << "and no question whether to go on";
    EXPECT_EQ(rig.backend.beeps(), 0);
}

// Enter at the pointer places as a left click does, and space moves the view as a right click
// does. (70,72) less 20 columns and 13 rows gives (50,59). Each idle(2) gives the waits for the
// release their polls.
TEST(EditorClick, EnterClicksAndSpaceMovesTheView) {
    Rig rig;
    Context& ctx = rig.ctx;
    ScreenPoint p = inCell(rig, at(70, 72));
    rig.backend.move(p.x, p.y).key(13).idle(2).key(32).idle(2);
    test::runProgram(rig);
    EXPECT_EQ(ctx.circuit.elementCount(), 1);
    EXPECT_EQ(ctx.editor.viewOriginX, 50);
    EXPECT_EQ(ctx.editor.viewOriginY, 59);
}

// For a resistor, Hor, Ver and Inv leave the default flags as they are: vertical on, horizontal
// and invert off. Inv is drawn in its released colour, and only Ref changes a flag.
TEST(PlacementButtons, VerHorAndInvDoNothingForATwoTerminalType) {
    Rig rig;
    Context& ctx = rig.ctx;
    rig.backend.idle();  // the button's wait for the release
    showCurrentElement(ctx, Resistor, false);
    rig.backend.click(476, 448).click(476, 466).click(506, 448);  // "Hor", "Ver", "Inv"
    rig.backend.call([&] {
        EXPECT_TRUE(ctx.editor.placeVertical);
        EXPECT_FALSE(ctx.editor.placeHorizontal);
        EXPECT_FALSE(ctx.editor.placeInvert);
        EXPECT_EQ(rig.screen.pixel(469, 449), colour::LightGrey) << "drawn released";
    });
    rig.backend.click(506, 466);  // "Ref" works for every type
    test::runProgram(rig);
    EXPECT_TRUE(ctx.editor.placeReflect);
}

// For a transformer, Hor turns vertical off and horizontal on, and each Inv press flips invert.
// Hor then Inv gives horizontal and inverted; Ver then Inv brings back vertical and clears invert.
TEST(PlacementButtons, VerHorAndInvSetTheFlagsOfALargerType) {
    Rig rig;
    Context& ctx = rig.ctx;
    ctx.editor.currentType = Transformer;
    rig.backend.idle();
    showCurrentElement(ctx, Transformer, false);
    rig.backend.click(476, 448).click(506, 448).call([&] {
        EXPECT_FALSE(ctx.editor.placeVertical);
        EXPECT_TRUE(ctx.editor.placeHorizontal);
        EXPECT_TRUE(ctx.editor.placeInvert);
    });
    rig.backend.click(476, 466).click(506, 448);
    test::runProgram(rig);
    EXPECT_TRUE(ctx.editor.placeVertical);
    EXPECT_FALSE(ctx.editor.placeHorizontal);
    EXPECT_FALSE(ctx.editor.placeInvert);

    // Invert is set by hand so the later drawing of a resistor can be seen to leave it alone.
    ctx.editor.placeInvert = true;
    showCurrentElement(ctx, Resistor, false);
    EXPECT_TRUE(ctx.editor.placeInvert) << "a drawing changes nothing: choosing the type in the palette does";
}

// With the work area given to another part, a click on the editor button at (440,460) hands it
// back. editorMode is set, the grid and the resistor are redrawn, and the button is drawn
// released.
TEST(PlacementButtons, TheEditorButtonGivesTheWorkAreaBackToTheEditor) {
    Rig rig;
    Context& ctx = rig.ctx;
    ctx.state.editorMode = false;
    addElement(ctx, Resistor, at(70, 72), at(71, 72));
    rig.backend.click(440, 460);
    test::runProgram(rig);
    EXPECT_TRUE(ctx.state.editorMode);
    EXPECT_EQ(rig.screen.pixel(16, 24), schematic::ElementColour) << "grid drawn";
    EXPECT_EQ(rig.screen.pixel(120, 312), schematic::ElementColour) << "element drawn";
    EXPECT_EQ(rig.screen.pixel(429, 447), colour::White) << "button released";
}

}  // namespace
}  // namespace tirenka
