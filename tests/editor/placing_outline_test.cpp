// The yellow outline of what a click would place: the same pixels as the element the
// click then places, drawn only when the cell or the element changes, and gone without
// a trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/schematic_drawing.h"
#include "editor_fixture.h"

namespace tirenka {
namespace {

using enum ElementKind;
using test::at;
using test::Rig;

ScreenPoint inCell(const Rig& rig, GridPos p, int dx) {
    const ScreenPoint corner = test::pixelOf(rig, p);
    return {corner.x + dx, corner.y - 8};
}

std::vector<int> pixelsOf(const platform::Screen& s, int colour) {
    std::vector<int> out;
    for (int y = 5; y <= 433; ++y)
        for (int x = 5; x <= 635; ++x)
            if (s.pixel(x, y) == colour) out.push_back(y * 640 + x);
    return out;
}

TEST(PlacingOutline, ShowsExactlyWhatTheClickPlaces) {
    struct Case {
        ElementKind type;
        bool vertical, invert, reflect;
        int dx;  // pointer offset in the cell: 2 is near its left line
    } cases[] = {
        {Resistor, true, false, false, 2},   {Resistor, true, false, false, 8}, {Resistor, true, false, true, 8},
        {Ground, true, false, true, 2},      {Transformer, true, false, false, 8},
        {Transformer, false, true, false, 8}, {OpAmp, true, true, true, 8},   {OpAmp, false, false, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << typeNumber(c.type) << " " << c.vertical << c.invert << c.reflect << " " << c.dx);
        Rig rig;
        Context& ctx = rig.ctx;
        ctx.settings.showGrid = false;
        ctx.settings.showElementNames = false;
        ctx.editor.currentType = c.type;
        ctx.editor.placeVertical = c.vertical;
        ctx.editor.placeHorizontal = !c.vertical;
        ctx.editor.placeInvert = c.invert;
        ctx.editor.placeReflect = c.reflect;
        redrawSchematic(ctx);
        const ScreenPoint p = inCell(rig, at(70, 72), c.dx);
        std::vector<int> outline;
        rig.backend.move(p.x, p.y).call([&] { outline = pixelsOf(rig.screen, schematic::CursorColour); });
        rig.backend.press().release().move(5, 300);
        test::runProgram(rig);
        ASSERT_EQ(ctx.circuit.elementCount(), 1);
        EXPECT_FALSE(outline.empty());
        EXPECT_EQ(outline, pixelsOf(rig.screen, schematic::ElementColour));
        EXPECT_TRUE(pixelsOf(rig.screen, schematic::CursorColour).empty());
    }
}

TEST(PlacingOutline, NoneInDeleteModeNorOverAnElementAClickWouldOpen) {
    for (bool deleting : {true, false}) {
        Rig rig;
        Context& ctx = rig.ctx;
        test::addElement(ctx, Resistor, at(70, 72), at(71, 72));
        if (deleting) ctx.settings.editAction = EditAction::remove;
        redrawSchematic(ctx);
        const ScreenPoint p = inCell(rig, deleting ? at(80, 72) : at(70, 72), 8);
        bool yellow = true;
        rig.backend.move(p.x, p.y).call([&] { yellow = !pixelsOf(rig.screen, schematic::CursorColour).empty(); });
        test::runProgram(rig);
        EXPECT_FALSE(yellow) << deleting;
    }
}

// Moving inside one cell draws nothing; leaving the placing area puts back the screen
// as it was, elements, names and grid dots under the outline included.
TEST(PlacingOutline, DrawsOnlyWhenItsCellChangesAndLeavesTheScreenAsItWas) {
    Rig rig;
    Context& ctx = rig.ctx;
    ctx.editor.currentType = Transformer;
    test::addElement(ctx, Resistor, at(71, 72), at(72, 72));  // in the next cell, under the outline's reach
    redrawSchematic(ctx);
    const std::vector<uint8_t> before(rig.screen.row(0), rig.screen.row(434));
    const ScreenPoint p = inCell(rig, at(70, 72), 6);
    uint64_t drawn = 0, still = 0;
    rig.backend.move(p.x, p.y).call([&] {
        drawn = rig.screen.version();
        EXPECT_FALSE(pixelsOf(rig.screen, schematic::CursorColour).empty());
    });
    rig.backend.move(p.x + 4, p.y + 3).call([&] { still = rig.screen.version(); });
    rig.backend.move(5, 300);
    test::runProgram(rig);
    EXPECT_EQ(drawn, still);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), rig.screen.row(0)));
    EXPECT_EQ(ctx.circuit.elementCount(), 1);
}

}  // namespace
}  // namespace tirenka
