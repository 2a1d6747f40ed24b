/*
 * Tests for matching one element against a click and for finding the first and last matching
 * element in the circuit. A click is four grid points: an edge click fills the first two and
 * leaves the others at 0, and a cell click gives the cell's four corners. An element matches when
 * one of its edges is one of the clicked edges, whatever the order of its ends. The cases show
 * that adding 1 to a position steps one column right and adding 256 steps one row up.
 */
#include "editor/click_match.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace tirenka {
namespace {

using enum ElementKind;
using test::at;
using test::makeElement;

using Click = std::array<GridPos, 4>;

// A two-terminal click on an edge, a larger one on the cell with lower-left corner p.
Click edgeClick(GridPos a, GridPos b) { return {a, b, 0, 0}; }
// Corners in the order lower-left, upper-left (p + 256), lower-right (p + 1), upper-right (p +
// 257); for example at(70, 70) gives at(70, 70), at(70, 71), at(71, 70) and at(71, 71).
Click cellClick(GridPos p) {
    return {p, static_cast<GridPos>(p + 256), static_cast<GridPos>(p + 1), static_cast<GridPos>(p + 257)};
}

// The resistor's edge is the bottom side of cell (70, 70) and the top side of cell (70, 69), so
// clicks on both cells match, while cell (71, 69) meets it only at its right end. The transformer
// spans cell (70, 70), so a neighbouring cell matches only when it shares a whole side with that
// cell.
TEST(ClickMatch, AnElementMatchesWhenOneOfItsEdgesIsOneOfTheClickedEdges) {
    const Element resistor = makeElement(Resistor, at(70, 70), at(71, 70));
    const Element reversed = makeElement(Resistor, at(71, 70), at(70, 70));
    const Element trafo = makeElement(Transformer, at(70, 70), at(70, 71), at(71, 70));  // cell (70, 70)
    struct Case {
        const char* name;
        Element element;
        Click click;
        bool matches;
    } cases[] = {
        {"the same edge", resistor, edgeClick(at(70, 70), at(71, 70)), true},
        {"the same edge clicked the other way", reversed, edgeClick(at(70, 70), at(71, 70)), true},
        {"a neighbouring edge", resistor, edgeClick(at(71, 70), at(72, 70)), false},
        {"an edge sharing one end", resistor, edgeClick(at(70, 70), at(70, 71)), false},
        {"a cell with the edge as its bottom", resistor, cellClick(at(70, 70)), true},
        {"a cell with the edge as its top", resistor, cellClick(at(70, 69)), true},
        {"a cell touching only a corner", resistor, cellClick(at(71, 69)), false},
        {"a transformer's cell", trafo, cellClick(at(70, 70)), true},
        {"the cell to the right shares a side", trafo, cellClick(at(71, 70)), true},
        {"the cell above shares a side", trafo, cellClick(at(70, 71)), true},
        {"a diagonal neighbour shares only a corner", trafo, cellClick(at(71, 71)), false},
        {"a side of the transformer's cell", trafo, edgeClick(at(71, 71), at(71, 70)), true},
        {"an edge inside no side", trafo, edgeClick(at(71, 70), at(72, 70)), false},
    };
    // The case name goes out with a failure, so a broken row can be told apart from the rest.
    for (const Case& c : cases) EXPECT_EQ(elementMatchesClick(c.element, c.click), c.matches) << c.name;
}

TEST(ClickMatch, ZeroAndNegativePositionsNeverMatch) {
    // Positions a circuit file may hold: at 0 a two-terminal click's empty points would
    // otherwise meet them, and negative ones lie beyond row 127.
    Element atZero = makeElement(Resistor, 0, 1);
    EXPECT_FALSE(elementMatchesClick(atZero, edgeClick(at(70, 70), at(71, 70))));
    // Even a click on exactly the element's own raw positions finds no match.
    EXPECT_FALSE(elementMatchesClick(atZero, edgeClick(0, 1)));
    Element negative = makeElement(Resistor, at(5, 130), at(6, 130));
    // Clicking the element's own edge still finds nothing.
    EXPECT_FALSE(elementMatchesClick(negative, edgeClick(at(5, 130), at(6, 130))));
}

// Elements are numbered from 1 in the order they are added; elements 2 and 3 both lie on the
// clicked edge (3 with its ends the other way), so the first match is 2 and the last is 3.
TEST(ClickMatch, TheFirstAndTheLastMatchingElementAreFound) {
    test::Rig rig;
    Context& ctx = rig.ctx;
    test::addElement(ctx, Wire, at(80, 80), at(81, 80));
    test::addElement(ctx, Resistor, at(70, 70), at(71, 70));
    test::addElement(ctx, Wire, at(71, 70), at(70, 70));
    test::addElement(ctx, Inductor, at(75, 75), at(76, 75));
    ctx.editor.clickPoints = edgeClick(at(70, 70), at(71, 70));
    EXPECT_EQ(findFirstElementAtClick(ctx), 2);
    EXPECT_EQ(findLastElementAtClick(ctx), 3);
    // On an edge that holds no element, both searches give nullopt rather than an index.
    ctx.editor.clickPoints = edgeClick(at(90, 90), at(91, 90));
    EXPECT_EQ(findFirstElementAtClick(ctx), std::nullopt);
    EXPECT_EQ(findLastElementAtClick(ctx), std::nullopt);
}

}  // namespace
}  // namespace tirenka
