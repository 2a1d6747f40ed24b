/*
 * Draws single elements, erases them, places and draws their name labels and redraws the whole
 * work area onto a test screen, then checks the result pixel by pixel. Each test builds a Rig,
 * adds elements by grid position and collects the pixels painted in one colour. The worked numbers
 * follow from the view origin (64, 64) that a Rig starts with. Columns are 16 pixels apart, with
 * column 64 at x 16. Rows are 16 pixels apart going up the screen, with row 65 at y 424.
 */
#include "editor/schematic_drawing.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "editor/element_label.h"
#include "editor_fixture.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using enum ElementKind;
using test::addElement;
using test::at;
using test::Rig;
using Pixels = std::set<std::pair<int, int>>;

// Scans every pixel of the screen. The set orders by x and then by y, so begin() holds the
// leftmost pixel and rbegin() the rightmost.
Pixels paintedPixels(const Rig& rig, int colour) {
    Pixels pixels;
    for (int y = 0; y < platform::Screen::Height; ++y)
        for (int x = 0; x < platform::Screen::Width; ++x)
            if (rig.screen.pixel(x, y) == colour) pixels.insert({x, y});
    return pixels;
}

// Counts the set bits in the 16-bit words of the kind's icon, which the tests take as the number
// of pixels a whole element paints in its colour.
int iconPixelCount(ElementKind type) {
    int n = 0;
    for (uint16_t word : elementType(type).icon)
        for (int c = 0; c < 16; ++c) n += (word >> c) & 1;
    return n;
}

TEST(ElementDrawing, AHorizontalResistorLiesOnItsRowBetweenItsTerminals) {
    Rig rig;
    // With the origin at 0, column 10 lies at x 176, column 11 at x 192 and row 5 at y 360. The
    // icon must therefore run from x 177 to 191, filling the gap between the terminals without
    // touching either.
    rig.ctx.editor.viewOriginX = rig.ctx.editor.viewOriginY = 0;
    drawElement(rig.ctx, addElement(rig.ctx, Resistor, at(10, 5), at(11, 5)), schematic::ElementColour);
    Pixels pixels = paintedPixels(rig, schematic::ElementColour);
    ASSERT_EQ(static_cast<int>(pixels.size()), iconPixelCount(Resistor));
    EXPECT_EQ(pixels.begin()->first, 177);
    EXPECT_EQ(pixels.rbegin()->first, 191);
    // The zig-zag may stray at most 2 pixels above or below the row's line.
    for (auto [x, y] : pixels) EXPECT_LE(std::abs(y - 360), 2) << x << "," << y;
}

TEST(ElementDrawing, AVerticalResistorStaysInItsColumnAndOffItsTerminals) {
    Rig rig;  // view origin (64, 64): column 70 at x 112, rows 70 and 71 at y 344 and 328
    drawElement(rig.ctx, addElement(rig.ctx, Resistor, at(70, 70), at(70, 71)), schematic::ElementColour);
    Pixels pixels = paintedPixels(rig, schematic::ElementColour);
    ASSERT_EQ(static_cast<int>(pixels.size()), iconPixelCount(Resistor));
    for (auto [x, y] : pixels) {
        EXPECT_LE(std::abs(x - 112), 2) << x << "," << y;
        // The bounds are strict, so no pixel lands on the terminal rows 328 and 344 themselves.
        EXPECT_GT(y, 328) << x;
        EXPECT_LT(y, 344) << x;
    }
}

TEST(ElementDrawing, AReflectedResistorIsTheSamePatternUpsideDown) {
    Rig upward, downward;
    drawElement(upward.ctx, addElement(upward.ctx, Resistor, at(70, 70), at(70, 71)), schematic::ElementColour);
    // The same two points with the terminals swapped, so here t1 is the upper point.
    drawElement(downward.ctx, addElement(downward.ctx, Resistor, at(70, 71), at(70, 70)), schematic::ElementColour);
    Pixels mirrored;
    // Mirroring about y 336, halfway between rows 70 and 71, maps each pixel of the upward drawing
    // onto where the swapped terminals should put it.
    for (auto [x, y] : paintedPixels(upward, schematic::ElementColour)) mirrored.insert({x, 328 + 344 - y});
    Pixels reflected = paintedPixels(downward, schematic::ElementColour);
    EXPECT_EQ(reflected, mirrored);
    EXPECT_NE(reflected, paintedPixels(upward, schematic::ElementColour)) << "the zig-zag is not symmetric";
}

TEST(ElementDrawing, AnElementOutsideTheWindowIsNotDrawnAtAll) {
    Rig rig;
    // Three corners inside the window, t1 in column 63.
    int i = addElement(rig.ctx, Transformer, at(63, 70), at(63, 71), at(64, 70));
    // Drawing, erasing and labelling this element must each paint nothing. An erase that painted
    // nothing also shows that no terminal dots were put back.
    drawElement(rig.ctx, i, schematic::ElementColour);
    eraseElement(rig.ctx, i);
    drawElementLabel(rig.ctx, i, schematic::NameColour);
    EXPECT_TRUE(paintedPixels(rig, schematic::ElementColour).empty());
    EXPECT_TRUE(paintedPixels(rig, schematic::NameColour).empty());
}

TEST(ElementDrawing, ErasingATransformerBlanksItsCellAndLeavesFourCyanDots) {
    Rig rig;
    // The grid is hidden, so after the erase only the dots that the erase itself puts back can
    // show in ElementColour.
    rig.ctx.settings.showGrid = false;
    redrawSchematic(rig.ctx);
    int i = addElement(rig.ctx, Transformer, at(70, 70), at(70, 71), at(71, 70));
    drawElement(rig.ctx, i, schematic::ElementColour);
    // Precondition: the drawing put more than the four corner dots into the cell; otherwise the
    // check after the erase would prove nothing.
    ASSERT_GT(test::countPixels(rig.screen, schematic::ElementColour, 112, 328, 128, 344), 4);
    eraseElement(rig.ctx, i);
    // Cell corners: x 112 and 128, y 328 and 344.
    Pixels expected{{112, 328}, {128, 328}, {112, 344}, {128, 344}};
    EXPECT_EQ(paintedPixels(rig, schematic::ElementColour), expected);
}

TEST(ElementDrawing, ErasingATwoTerminalElementPaintsOnlyItsOwnPixels) {
    Rig rig;
    redrawSchematic(rig.ctx);
    // The wire shares the grid point (70, 70) with the resistor, so an erase that blanked that
    // point or a box around it would take part of the wire.
    int wire = addElement(rig.ctx, Wire, at(70, 70), at(71, 70));
    int resistor = addElement(rig.ctx, Resistor, at(70, 70), at(70, 71));
    drawElement(rig.ctx, wire, schematic::ElementColour);
    // Taken after the grid and the wire are drawn, so the erase must restore exactly this picture.
    Pixels before = paintedPixels(rig, schematic::ElementColour);
    drawElement(rig.ctx, resistor, schematic::ElementColour);
    eraseElement(rig.ctx, resistor);
    EXPECT_EQ(paintedPixels(rig, schematic::ElementColour), before);
}

TEST(ElementLabel, TheNameSitsBesideItsElementAndStaysInsideTheWorkArea) {
    EditorState e;  // view origin (64, 64)
    // No Rig is needed, since labelPosition works from the editor's view and the element alone.
    auto element = [](ElementKind type, GridPos t1, GridPos t2, GridPos t3 = 0) {
        return test::makeElement(type, t1, t2, t3);
    };
    // The label's width in pixels. Cases at the right or bottom edge move the label inward by this
    // much.
    constexpr int W = 10;
    // A horizontal name sits 5 pixels right of the left terminal and 2 below it, at (117, 346),
    // whichever terminal is listed first. On row 65 (y 424) the name moves above the line instead.
    // Column 101 lies at x 608, so at the right edge x becomes 608 + 5 - W = 603.
    struct Case {
        const char* name;
        Element element;
        ScreenPoint expected;
    } cases[] = {
        // (70, 70) is at (112, 344).
        {"horizontal two-terminal: below", element(Resistor, at(70, 70), at(71, 70)), {117, 346}},
        {"horizontal two-terminal reflected: same place", element(Resistor, at(71, 70), at(70, 70)), {117, 346}},
        {"horizontal on the lowest row: above", element(Resistor, at(70, 65), at(71, 65)), {117, 426 - 15}},
        {"horizontal at the right edge: pulled left", element(Resistor, at(101, 70), at(102, 70)), {613 - W, 346}},
        {"horizontal cell: below the cell", element(Transformer, at(70, 70), at(71, 70), at(70, 71)), {117, 343}},
        {"horizontal cell on the lowest row", element(Transformer, at(70, 65), at(71, 65), at(70, 66)), {117, 423 - 27}},
        {"vertical two-terminal: right of it", element(Resistor, at(70, 70), at(70, 71)), {114, 331}},
        {"vertical at the right edge", element(Resistor, at(102, 70), at(102, 71)), {626 - 15, 331}},
        {"vertical at the bottom", element(Resistor, at(70, 65), at(70, 66)), {114, 411 - W}},
        {"vertical cell", element(Transformer, at(70, 70), at(70, 71), at(71, 70)), {127, 331}},
        {"vertical cell at the right edge", element(Transformer, at(101, 70), at(101, 71), at(102, 70)), {623 - 27, 331}},
    };
    // Every case runs inside one test, so each one names itself in the failure message.
    for (const Case& c : cases) EXPECT_EQ(labelPosition(e, c.element, W), c.expected) << c.name;
}

TEST(ElementLabel, ANameNearTheBottomIsDrawnAboveItsLine) {
    Rig rig;
    int i = addElement(rig.ctx, Resistor, at(70, 65), at(71, 65));  // on row oy + 1, pixel y 424
    rig.ctx.circuit.element(i).name = "R12";
    // The name is set before drawing, so the label has text to paint.
    drawElementLabel(rig.ctx, i, schematic::NameColour);
    Pixels name = paintedPixels(rig, schematic::NameColour);
    ASSERT_FALSE(name.empty());
    for (auto [x, y] : name) {
        // Every name pixel lies from y 411 up to just above the line at 424, so the text stands
        // above the element, not across it.
        EXPECT_GE(y, 411) << x;
        EXPECT_LT(y, 424) << x;
    }
    EXPECT_EQ(rig.ctx.gfx.painter().textStyle().font, 3) << "the default style is back";
}

TEST(ElementLabel, ConnectionPiecesHaveNoName) {
    Rig rig;
    // Each of these kinds is added with the same three terminals, and none may paint a single
    // pixel in NameColour.
    for (ElementKind type : {Ground, Wire, Diagonal, Cross, Jump1, Jump9}) {
        drawElementLabel(rig.ctx, addElement(rig.ctx, type, at(70, 70), at(71, 70), at(70, 71)),
                         schematic::NameColour);
    }
    EXPECT_TRUE(paintedPixels(rig, schematic::NameColour).empty());
}

TEST(Schematic, RedrawClearsTheWorkAreaAndDrawsGridNamesAndElements) {
    Rig rig;
    // Filling the whole 640 by 480 screen white first shows both what the redraw clears and what
    // it leaves alone.
    rig.ctx.gfx.painter().setFillStyle(1, colour::White);
    rig.ctx.gfx.painter().bar(0, 0, 639, 479);
    redrawSchematic(rig.ctx);
    // Inside the frame everything is black but the 39 x 26 visible grid dots.
    EXPECT_EQ(test::countPixels(rig.screen, schematic::ElementColour, 5, 5, 635, 433), 39 * 26);
    // The region from (5, 5) to (635, 433) holds 631 x 429 pixels. Grid dots run from x 16 to 624
    // and from y 24 to 424 in 16-pixel steps, which makes 39 by 26 of them.
    EXPECT_EQ(test::countPixels(rig.screen, schematic::Background, 5, 5, 635, 433), 631 * 429 - 39 * 26);
    EXPECT_EQ(rig.screen.pixel(16, 24), schematic::ElementColour);
    EXPECT_EQ(rig.screen.pixel(624, 424), schematic::ElementColour);
    EXPECT_EQ(rig.screen.pixel(4, 4), colour::White) << "nothing outside the work area";

    rig.ctx.settings.showGrid = false;
    addElement(rig.ctx, Resistor, at(70, 70), at(71, 70));
    redrawSchematic(rig.ctx);
    // With the grid hidden, the resistor's icon is the only thing in ElementColour, and no
    // terminal dots are counted.
    EXPECT_EQ(test::countPixels(rig.screen, schematic::ElementColour, 5, 5, 635, 433), iconPixelCount(Resistor));
    EXPECT_GT(test::countPixels(rig.screen, schematic::NameColour, 5, 5, 635, 433), 0);

    rig.ctx.settings.showElementNames = false;
    redrawSchematic(rig.ctx);
    // With names switched off, the next redraw paints no label at all.
    EXPECT_EQ(test::countPixels(rig.screen, schematic::NameColour, 5, 5, 635, 433), 0);
}

TEST(Schematic, NothingIsDrawnInPlotMode) {
    Rig rig;
    addElement(rig.ctx, Resistor, at(70, 70), at(71, 70));
    rig.ctx.gfx.painter().setFillStyle(1, colour::LightBlue);
    rig.ctx.gfx.painter().bar(0, 0, 639, 479);
    // Outside editor mode, redrawSchematic paints nothing, so all 640 x 480 pixels stay light
    // blue.
    rig.ctx.state.editorMode = false;
    redrawSchematic(rig.ctx);
    EXPECT_EQ(test::countPixels(rig.screen, colour::LightBlue, 0, 0, 639, 479), 640 * 480);
}

}  // namespace
}  // namespace tirenka
