#include "editor/grid_view.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace tirenka {
namespace {

using test::at;

TEST(GridView, GridPointsMapToPixelsSixteenApart) {
    struct Case {
        int ox, oy;
        GridPos p;
        ScreenPoint pixel;
    } cases[] = {
        {64, 64, at(64, 65), {16, 424}},   // lowest row, leftmost column
        {64, 64, at(102, 90), {624, 24}},  // highest row, rightmost column
        {0, 0, at(10, 5), {176, 360}},
        {88, 101, at(126, 127), {624, 24}},
    };
    for (const Case& c : cases) {
        EditorState e;
        e.viewOriginX = c.ox;
        e.viewOriginY = c.oy;
        EXPECT_EQ(gridToPixel(e, c.p), c.pixel) << gridColumn(c.p) << "," << gridRow(c.p);
    }
}

TEST(GridView, AnElementIsVisibleOnlyWithBothOppositeCornersInTheWindow) {
    struct Case {
        GridPos t1, t2, t3;
        bool visible;
    } cases[] = {
        {at(64, 65), at(65, 65), 0, true},
        {at(101, 90), at(102, 90), 0, true},
        {at(63, 70), at(64, 70), 0, false},             // t1 in column 63
        {at(102, 70), at(103, 70), 0, false},           // t4 in column 103
        {at(70, 64), at(70, 65), 0, false},             // t1 in row 64
        {at(70, 90), at(70, 91), 0, false},             // t4 in row 91
        {at(63, 70), at(63, 71), at(64, 70), false},    // three corners in, t1 out
        {at(102, 89), at(102, 90), at(103, 89), false},  // t4 out
    };
    EditorState e;
    for (const Case& c : cases) {
        Element element = test::makeElement(c.t3 ? ElementKind::Transformer : ElementKind::Resistor, c.t1, c.t2, c.t3);
        EXPECT_EQ(isElementVisible(e, element), c.visible) << gridColumn(c.t1) << "," << gridRow(c.t1);
    }
}

TEST(GridView, ACellOwnsItsLeftAndBottomEdges) {
    EditorState e;  // view origin (64, 64)
    struct Case {
        int x, y;
        GridPos p;
    } cases[] = {
        {16, 424, at(64, 65)},   // on a grid point: the cell whose lower-left corner it is
        {31, 409, at(64, 65)},   // the same cell's top-right pixel
        {32, 424, at(65, 65)},   // the next cell's left edge
        {16, 425, at(64, 64)},   // below the bottom edge: the cell below
        {168, 300, at(73, 72)},
        {619, 26, at(101, 89)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pointerGridPos(e, c.x, c.y), c.p) << c.x << "," << c.y;
}

}  // namespace
}  // namespace tirenka
