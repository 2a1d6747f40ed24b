/*
 * Tests for the edit operations that act on the element found at a click: placing a new element or
 * a copy, deleting it, inverting it and reflecting it, and the out-of-date flags each edit sets.
 * Each test builds a Rig, writes the click points straight into ctx.editor through the two helpers
 * below, calls the operation directly, and then checks the circuit store, the state flags, the
 * beep count or pixels on the rig's screen. Elements are addressed by their 1-based index in the
 * store.
 */
#include "editor/edit_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "editor/edit_tracking.h"
#include "editor/schematic_drawing.h"
#include "editor_fixture.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using enum ElementKind;
using test::addElement;
using test::at;
using test::Rig;
using Terminals = std::array<GridPos, 4>;

// Only the edge's two ends are set; the last two points stay 0, as in a two-terminal click.
void clickEdge(Context& ctx, GridPos a, GridPos b) { ctx.editor.clickPoints = {a, b, 0, 0}; }
// The second point is the neighbour along the orientation, one row up when vertical and one column
// right otherwise, and the third is the other neighbour; for example, at(70, 70) laid horizontally
// gives at(70, 70), at(71, 70), at(70, 71) and at(71, 71).
void clickCell(Context& ctx, GridPos p, bool vertical) {
    ctx.editor.clickPoints = {p, static_cast<GridPos>(p + (vertical ? 256 : 1)),
                              static_cast<GridPos>(p + (vertical ? 1 : 256)), static_cast<GridPos>(p + 257)};
}

TEST(PlaceElement, TheNewElementLiesOnTheClickWithItsDefaults) {
    struct Case {
        const char* name;
        ElementKind currentType;
        bool wireMode;
        bool vertical;
        bool cellClick;
        ElementKind type;
        std::array<GridPos, 4> terminals;
    } cases[] = {
        {"resistor on a row edge", Resistor, false, true, false, Resistor,
         {at(70, 70), at(71, 70), at(70, 70), at(71, 70)}},
        {"wire mode", Resistor, true, true, false, Wire, {at(70, 70), at(71, 70), at(70, 70), at(71, 70)}},
        {"transformer, Ver: t2 above, t3 right", Transformer, false, true, true, Transformer,
         {at(70, 70), at(70, 71), at(71, 70), at(71, 71)}},
        {"transformer, Hor: t2 right, t3 above", Transformer, false, false, true, Transformer,
         {at(70, 70), at(71, 70), at(70, 71), at(71, 71)}},
        {"op-amp keeps t4", OpAmp, false, true, true, OpAmp, {at(70, 70), at(70, 71), at(71, 70), at(71, 71)}},
    };
    // For a two-terminal element the expected terminals repeat its two ends in the third and
    // fourth slots.
    for (const Case& c : cases) {
        Rig rig;
        Context& ctx = rig.ctx;
        ctx.editor.currentType = c.currentType;
        ctx.settings.wireMode = c.wireMode;
        ctx.editor.placeVertical = c.vertical;
        if (c.cellClick)
            clickCell(ctx, at(70, 70), c.vertical);
        else
            clickEdge(ctx, at(70, 70), at(71, 70));
        // placeElement reads the current type, wire mode, orientation and click points set above;
        // in wire mode a Wire is placed even though the current type is Resistor.
        placeElement(ctx);
        ASSERT_EQ(ctx.circuit.elementCount(), 1) << c.name;
        const Element& e = ctx.circuit.element(1);
        EXPECT_EQ(e.type, c.type) << c.name;
        EXPECT_EQ(e.terminals, c.terminals) << c.name;
        // A new element is named with its type's one-character code and gets the default
        // parameters of newElement.
        EXPECT_EQ(e.name, std::string(1, elementType(c.type).code)) << c.name;
        EXPECT_EQ(e.params, newElement(c.type).params) << c.name;
        // The element is drawn as well as stored: some pixels of the element colour appear in the
        // rectangle around the click.
        EXPECT_GT(test::countPixels(rig.screen, schematic::ElementColour, 100, 300, 150, 360), 0) << c.name;
    }
}

TEST(PlaceElement, ACopyTakesTypeNameAndAllFourTextsOfItsSource) {
    Rig rig;
    Context& ctx = rig.ctx;
    // Four hundred elements put the source deep in the store, and only element 300 is a
    // transistor, so the copy's type can come only from it.
    for (int i = 1; i <= 400; ++i) addElement(ctx, i == 300 ? NpnTransistor : Resistor, at(1, 1), at(2, 1));
    Element& source = ctx.circuit.element(300);
    source.name = "Q300";
    source.params = {"50", "2k", "0", "1e-5"};
    ctx.editor.copyPending = true;
    ctx.editor.copySource = 300;
    ctx.settings.wireMode = true;  // a copy wins over wire mode
    clickCell(ctx, at(70, 70), true);
    placeElement(ctx);
    // The copy is appended after the 400 existing elements.
    const Element& copy = ctx.circuit.element(401);
    EXPECT_EQ(copy.type, NpnTransistor);
    EXPECT_EQ(copy.name, "Q300");
    EXPECT_EQ(copy.params, source.params);
    // The copy lies on the click, not on its source's terminals.
    EXPECT_EQ(copy.terminals[0], at(70, 70));
}

TEST(PlaceElement, ACopyWhoseSourceIsGoneIsNoCopy) {
    Rig rig;
    Context& ctx = rig.ctx;
    addElement(ctx, NpnTransistor, at(1, 1), at(1, 2), at(2, 1));
    ctx.editor.copyPending = true;
    // copySource points past the last element.
    ctx.editor.copySource = 2;  // the store holds one element
    EXPECT_EQ(pendingCopySource(ctx), std::nullopt);
    clickEdge(ctx, at(70, 70), at(71, 70));
    placeElement(ctx);
    // With no valid source, the placed element is a resistor, the current type of a fresh rig,
    // rather than a copy of the transistor.
    EXPECT_EQ(ctx.circuit.element(2).type, Resistor);
}

// The five resistors start at columns 67, 70, 73, 76 and 79, so the click on (73, 70)–(74, 70)
// hits R3; after it is deleted, R4 and R5 move down to indexes 3 and 4.
TEST(DeleteElement, LaterElementsMoveDownInOrder) {
    Rig rig;
    Context& ctx = rig.ctx;
    for (int i = 1; i <= 5; ++i) {
        addElement(ctx, Resistor, at(64 + 3 * i, 70), at(65 + 3 * i, 70));
        ctx.circuit.element(i).name = "R" + std::to_string(i);
    }
    clickEdge(ctx, at(73, 70), at(74, 70));
    deleteElementAtClick(ctx);
    ASSERT_EQ(ctx.circuit.elementCount(), 4);
    EXPECT_EQ(ctx.circuit.element(3).name, "R4");
    EXPECT_EQ(ctx.circuit.element(4).name, "R5");
}

// When two elements share the clicked edge, deletion removes the one added later, the inductor at
// index 2.
TEST(DeleteElement, TheLastOfTwoOnOneEdgeGoes) {
    Rig rig;
    Context& ctx = rig.ctx;
    addElement(ctx, Resistor, at(70, 70), at(71, 70));
    addElement(ctx, Inductor, at(71, 70), at(70, 70));
    clickEdge(ctx, at(70, 70), at(71, 70));
    deleteElementAtClick(ctx);
    ASSERT_EQ(ctx.circuit.elementCount(), 1);
    EXPECT_EQ(ctx.circuit.element(1).type, Resistor);
}

// The snapshot covers the bytes from the start of row 0 up to the start of row 434. Names are
// hidden only after the name has been drawn, so the delete must still erase a name it would no
// longer draw.
TEST(DeleteElement, ElementAndNameGoEvenWhenNamesAreHidden) {
    Rig rig;
    Context& ctx = rig.ctx;
    redrawSchematic(ctx);
    const std::vector<uint8_t> empty(rig.screen.row(0), rig.screen.row(434));
    addElement(ctx, Resistor, at(70, 70), at(71, 70));
    redrawSchematic(ctx);
    // The name is on the screen beside the element before it is deleted.
    ASSERT_GT(test::countPixels(rig.screen, schematic::NameColour, 100, 330, 140, 360), 0);
    ctx.settings.showElementNames = false;
    clickEdge(ctx, at(70, 70), at(71, 70));
    deleteElementAtClick(ctx);
    // The work area is as it was before the element came (the spinner below is redrawn).
    EXPECT_TRUE(std::equal(empty.begin(), empty.end(), rig.screen.row(0)));
}

// The click misses the only element, so none of the three operations changes the store or marks
// the circuit as changed.
TEST(DeleteElement, NothingHappensWithoutAMatch) {
    Rig rig;
    Context& ctx = rig.ctx;
    addElement(ctx, Resistor, at(70, 70), at(71, 70));
    clickEdge(ctx, at(80, 80), at(81, 80));
    deleteElementAtClick(ctx);
    invertElementAtClick(ctx);
    reflectElementAtClick(ctx);
    EXPECT_EQ(ctx.circuit.elementCount(), 1);
    EXPECT_FALSE(ctx.state.circuitChanged);
}

// The transformer spans cell (70, 70) with t2 above t1. Inverting moves each terminal to the other
// column: t1 goes from (70, 70) to (71, 70). Reflecting then swaps t1 with t2 and t3 with t4: t1
// goes from (71, 70) to (71, 71).
TEST(TurnElement, InvertingSwapsAcrossAndReflectingAlong) {
    Rig rig;
    Context& ctx = rig.ctx;
    addElement(ctx, Transformer, at(70, 70), at(70, 71), at(71, 70));
    addElement(ctx, Resistor, at(80, 70), at(81, 70));
    clickCell(ctx, at(70, 70), true);
    invertElementAtClick(ctx);
    EXPECT_EQ(ctx.circuit.element(1).terminals, (Terminals{at(71, 70), at(71, 71), at(70, 70), at(70, 71)}));
    reflectElementAtClick(ctx);
    EXPECT_EQ(ctx.circuit.element(1).terminals, (Terminals{at(71, 71), at(71, 70), at(70, 71), at(70, 70)}));

    clickEdge(ctx, at(80, 70), at(81, 70));
    const auto before = ctx.circuit.element(2).terminals;
    ctx.state.circuitChanged = false;
    invertElementAtClick(ctx);
    EXPECT_EQ(ctx.circuit.element(2).terminals, before) << "a two-terminal element has no other side";
    EXPECT_FALSE(ctx.state.circuitChanged);
    reflectElementAtClick(ctx);
    // Reflecting swaps the resistor's ends, and the third and fourth slots repeat the swapped
    // pair.
    EXPECT_EQ(ctx.circuit.element(2).terminals, (Terminals{at(81, 70), at(80, 70), at(81, 70), at(80, 70)}));
}

// Flags before every edit: nothing changed, results and numbering valid, node 3.
struct Flags {
    // These are the state and settings values read back after an edit, in the order the cases list
    // them.
    bool circuitChanged, resultsValid, nodesNumbered;
    double analysisNode;
    int beeps;  // the "Nodes changed" notice
    // The defaulted comparison lets a whole set of flags be checked with one EXPECT_EQ and printed
    // on failure.
    bool operator==(const Flags&) const = default;
};

// Structural edits (place, delete, reflect, invert) mark the circuit changed and clear both the
// results and the numbering. A parameter edit keeps the numbering, and a rename keeps the results
// as well.
TEST(EditTracking, EachEditMarksWhatItMakesOutOfDate) {
    struct Case {
        const char* name;
        std::function<void(Context&)> edit;
        Flags after;
    } cases[] = {
        // The analysis node is found again at the next numbering, not reset here.
        {"place", [](Context& c) { clickEdge(c, at(80, 80), at(81, 80)), placeElement(c); },
         {true, false, false, 3, 0}},
        {"delete", [](Context& c) { clickEdge(c, at(70, 70), at(71, 70)), deleteElementAtClick(c); },
         {true, false, false, 3, 0}},
        {"reflect", [](Context& c) { clickEdge(c, at(70, 70), at(71, 70)), reflectElementAtClick(c); },
         {true, false, false, 3, 0}},
        {"invert", [](Context& c) { invertElement(c, 2); }, {true, false, false, 3, 0}},
        {"parameter", [](Context& c) { recordEdit(c, CircuitEdit::parameter); }, {true, false, true, 3, 0}},
        {"renamed", [](Context& c) { recordEdit(c, CircuitEdit::renamed); }, {true, true, true, 3, 0}},
    };
    for (const Case& c : cases) {
        Rig rig;
        Context& ctx = rig.ctx;
        addElement(ctx, Resistor, at(70, 70), at(71, 70));
        // The transformer is element 2, the one the invert case turns by index.
        addElement(ctx, Transformer, at(75, 75), at(75, 76), at(76, 75));
        ctx.state.resultsValid = ctx.state.nodesNumbered = true;
        ctx.settings.analysisNode = 3;
        c.edit(ctx);
        // The values are gathered into one Flags, so a case fails as a whole and shows every
        // field.
        Flags after{ctx.state.circuitChanged, ctx.state.resultsValid, ctx.state.nodesNumbered,
                    ctx.settings.analysisNode, rig.backend.beeps()};
        EXPECT_EQ(after, c.after) << c.name;
    }
}

// With a fresh rig's analysis node, placing an element gives no notice beep, and the node ends at
// 1.
TEST(EditTracking, NoNoticeWhenTheAnalysisNodeIsAlreadyOne) {
    Rig rig;
    Context& ctx = rig.ctx;
    clickEdge(ctx, at(80, 80), at(81, 80));
    placeElement(ctx);
    EXPECT_EQ(rig.backend.beeps(), 0);
    EXPECT_EQ(ctx.settings.analysisNode, 1);
}

TEST(EditTracking, PlacingAndDeletingTakeTheNodeNumbersOffTheScreen) {
    Rig rig;
    Context& ctx = rig.ctx;
    redrawSchematic(ctx);
    addElement(ctx, Resistor, at(70, 70), at(71, 70));
    // The unary plus turns each captureless lambda into a function pointer, so both share one type
    // in the initializer list. Each edit runs after the overlay flag has been set again.
    for (auto edit : {+[](Context& c) { clickEdge(c, at(80, 80), at(81, 80)), placeElement(c); },
                      +[](Context& c) { clickEdge(c, at(80, 80), at(81, 80)), deleteElementAtClick(c); }}) {
        ctx.editor.nodeOverlayShown = true;
        rig.ctx.gfx.painter().putPixel(300, 200, colour::Yellow);  // stands for a label
        edit(ctx);
        EXPECT_FALSE(ctx.editor.nodeOverlayShown);
        // The edit cleared the overlay flag and painted the label's pixel back to the background.
        EXPECT_EQ(rig.screen.pixel(300, 200), schematic::Background);
    }
}

}  // namespace
}  // namespace tirenka
