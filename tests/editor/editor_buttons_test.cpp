/*
 * Tests for the toolbar buttons. For every element type and every orientation flag, the
 * current-element icon must have the same shape as what a click places under the same flags. The
 * analysis and editor buttons are checked pressed and released by sampled pixels, and the whole
 * toolbar is compared with a golden picture. The comparisons go by shape, moved to the origin, so
 * that drawings at different places and colours can be compared.
 */
#include "editor/editor_buttons.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "editor/edit_operations.h"
#include "editor/icon_drawing.h"
#include "editor/schematic_drawing.h"
#include "editor_fixture.h"
#include "support/golden.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using enum ElementKind;
using test::at;
using test::Rig;
using Shape = std::set<std::pair<int, int>>;

// The pixels of a colour in a rectangle, moved so that the shape starts at (0, 0).
Shape shapeOf(const Rig& rig, int colour, int x1, int y1, int x2, int y2) {
    // The pixels are collected first, so the shape can then be shifted by its smallest x and y.
    // Starting the minima at x2 and y2 lets any found pixel lower them. A rectangle without the
    // colour gives an empty shape.
    Shape pixels;
    int minX = x2, minY = y2;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (rig.screen.pixel(x, y) == colour) {
                pixels.insert({x, y});
                minX = std::min(minX, x);
                minY = std::min(minY, y);
            }
    Shape shape;
    for (auto [x, y] : pixels) shape.insert({x - minX, y - minY});
    return shape;
}

TEST(EditorButtons, TheCurrentElementButtonShowsWhatAClickPlaces) {
    for (ElementKind type : ElementKinds) {
        const bool twoTerminals = elementType(type).terminalCount == 2;
        // The three low bits choose vertical, reflect and invert, giving all eight combinations.
        for (int flags = 0; flags < 8; ++flags) {
            const bool vertical = flags & 1, reflect = flags & 2, invert = flags & 4;
            if (twoTerminals && invert) continue;  // the button switches Inv off for them
            // One rig draws only the button and the other only the placed element, both under the
            // same flags and type.
            Rig button, placed;
            for (Rig* rig : {&button, &placed}) {
                EditorState& e = rig->ctx.editor;
                e.placeVertical = vertical;
                e.placeReflect = reflect;
                e.placeInvert = invert;
                e.currentType = type;
            }
            // A light grey face leaves only the icon's own strokes in black for shapeOf to pick
            // up.
            button.ctx.gfx.painter().setFillStyle(1, colour::LightGrey);  // a button's face
            button.ctx.gfx.painter().bar(250, 250, 350, 350);
            drawOrientedIcon(button.ctx.gfx.painter(), button.ctx.editor, 300, 300, type);

            Context& ctx = placed.ctx;
            GridPos c1 = at(70, 70);
            // The click points are those a click would give for the orientation: two ends for a
            // two-terminal element, and otherwise the cell corners with the neighbour along the
            // orientation second.
            if (twoTerminals)
                ctx.editor.clickPoints = {c1, static_cast<GridPos>(c1 + (vertical ? 256 : 1)), 0, 0};
            else
                ctx.editor.clickPoints = {c1, static_cast<GridPos>(c1 + (vertical ? 256 : 1)),
                                          static_cast<GridPos>(c1 + (vertical ? 1 : 256)),
                                          static_cast<GridPos>(c1 + 257)};
            placeElement(ctx);  // turned by the flags, as a click places it
            ctx.gfx.painter().clearDevice();  // without the corner dots that erasing leaves
            // The whole screen is searched, so the element's shape is compared wherever it lands.
            drawElement(ctx, 1, schematic::ElementColour);
            Shape expected = shapeOf(placed, schematic::ElementColour, 0, 0, 639, 479);
            // The icon's black strokes must form the same shape as the placed element in the
            // element colour.
            EXPECT_EQ(shapeOf(button, colour::Black, 250, 250, 350, 350), expected)
                << "type " << typeNumber(type) << " flags " << flags;
        }
    }
}

TEST(EditorButtons, TheAnalysisButtonsLinesFollowItsState) {
    Rig rig;
    rig.backend.idle(2);  // each drawing waits for the release
    drawAnalysisButton(rig.ctx, false);
    // Released, the sampled lines are dark grey and the top-left corner at (199, 447) is white.
    EXPECT_EQ(rig.screen.pixel(203, 451), colour::DarkGrey);
    EXPECT_EQ(rig.screen.pixel(213, 451), colour::DarkGrey);
    EXPECT_EQ(rig.screen.pixel(218, 466), colour::DarkGrey);
    EXPECT_EQ(rig.screen.pixel(199, 447), colour::White);
    drawAnalysisButton(rig.ctx, true);
    // Pressed, the lines move one pixel down and to the right, and the corner turns dark grey.
    EXPECT_EQ(rig.screen.pixel(203, 451), colour::Grey);
    EXPECT_EQ(rig.screen.pixel(204, 452), colour::Black);
    EXPECT_EQ(rig.screen.pixel(219, 467), colour::Black);
    EXPECT_EQ(rig.screen.pixel(199, 447), colour::DarkGrey);
    // Both drawings used up the idle polls queued for them.
    EXPECT_TRUE(rig.backend.scriptDone());
}

TEST(EditorButtons, TheEditorButtonShowsAResistorAnInductorAndACapacitor) {
    Rig rig;
    rig.backend.idle(2);
    drawEditorButton(rig.ctx, false);
    Shape released = shapeOf(rig, colour::Black, 429, 447, 459, 471);
    EXPECT_EQ(rig.screen.pixel(459, 471), colour::DarkGrey);
    drawEditorButton(rig.ctx, true);
    // A one-pixel shift changes no relative shape, so this checks that pressing only moves the
    // picture, while the corner pixel flips from dark grey to white.
    EXPECT_EQ(shapeOf(rig, colour::Black, 429, 447, 459, 471), released) << "moved one pixel, same picture";
    EXPECT_EQ(rig.screen.pixel(459, 471), colour::White);
    // The resistor's lead, column 8 of its icon, at x 426 + 8 when released.
    EXPECT_EQ(rig.screen.pixel(435, 466 - 14), colour::Black);
}

TEST(EditorButtons, ToolbarPicture) {
    Rig rig;
    Context& ctx = rig.ctx;
    // Three idle polls, one for each of the three drawings below.
    rig.backend.idle(3);
    ctx.editor.currentType = OpAmp;
    ctx.editor.placeReflect = ctx.editor.placeInvert = true;
    drawAnalysisButton(ctx, false);
    drawEditorButton(ctx, false);
    showCurrentElement(ctx, OpAmp, false);
    // With reflect and invert on, the op-amp icon is drawn turned, and the golden picture covers
    // all three buttons.
    EXPECT_TRUE(test::matchesGolden(rig.screen, "editor/toolbar_buttons", 195, 440, 520, 475));
}

}  // namespace
}  // namespace tirenka
