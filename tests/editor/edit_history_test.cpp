// Undo and redo across every kind of edit, moving by dragging, runs of wires, and the
// keyboard's way to both, through the main loop and its dialogs.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editor/edit_history.h"
#include "editor/schematic_drawing.h"
#include "editor_fixture.h"
#include "support/golden.h"
#include "toolkit/message_box.h"

namespace tirenka {
namespace {

using enum ElementKind;
using test::addElement;
using test::at;
using test::Rig;
using Elements = std::vector<Element>;

ScreenPoint inCell(const Rig& rig, GridPos p, int dx = 8) {
    ScreenPoint corner = test::pixelOf(rig, p);
    return {corner.x + dx, corner.y - 8};
}

// A drag with the left button held: pressed in one cell, moved through the cells to
// another, released.
void drag(Rig& rig, ScreenPoint from, int columns, int rows) {
    rig.backend.moveAndPress(from.x, from.y);
    for (int k = 1; k <= 4; ++k) rig.backend.move(from.x + columns * GridStep * k / 4, from.y - rows * GridStep * k / 4);
    rig.backend.release();
    test::finishClick(rig.backend);
}

void keyArrows(Rig& rig, int key, int count) {
    for (int k = 0; k < count; ++k) rig.backend.keys({key::Extended, key});
}

struct EditCase {
    const char* name;
    std::function<void(Rig&)> setup;  // elements and settings before the edit
    std::function<void(Rig&)> edit;   // the script of the edit
};

void oneResistor(Rig& rig) { addElement(rig.ctx, Resistor, at(70, 72), at(71, 72)); }

void openResistor(Rig& rig) {
    const ScreenPoint p = inCell(rig, at(70, 72));
    rig.backend.click(p.x, p.y);
}

const EditCase EditCases[] = {
    {"place", [](Rig&) {}, [](Rig& rig) {
         const ScreenPoint p = inCell(rig, at(70, 72));
         rig.backend.click(p.x, p.y);
         test::finishClick(rig.backend);
     }},
    {"delete", [](Rig& rig) { oneResistor(rig); rig.ctx.settings.editAction = EditAction::remove; },
     [](Rig& rig) { openResistor(rig); test::finishClick(rig.backend); }},
    {"invert", [](Rig& rig) { addElement(rig.ctx, OpAmp, at(70, 72), at(71, 72), at(70, 73)); },
     [](Rig& rig) {
         openResistor(rig);
         test::choose(rig, propertyCode::Invert);
         test::choose(rig, propertyCode::Ok);
         test::finishClick(rig.backend);
     }},
    {"reflect", oneResistor, [](Rig& rig) {
         openResistor(rig);
         test::choose(rig, propertyCode::Reflect);
         test::choose(rig, propertyCode::Ok);
         test::finishClick(rig.backend);
     }},
    {"value and name", oneResistor, [](Rig& rig) {
         openResistor(rig);
         test::choose(rig, 1);
         test::typeIntoField(rig, "2k2");
         test::choose(rig, propertyCode::Name);
         test::typeIntoField(rig, "RX");
         test::choose(rig, propertyCode::Ok);
         test::finishClick(rig.backend);
     }},
    {"copy", oneResistor, [](Rig& rig) {
         openResistor(rig);
         test::choose(rig, propertyCode::Copy);
         test::finishClick(rig.backend);
         const ScreenPoint p = inCell(rig, at(74, 72));
         rig.backend.click(p.x, p.y);
         test::choose(rig, answer::No);
         test::finishClick(rig.backend);
     }},
    {"drag", oneResistor, [](Rig& rig) { drag(rig, inCell(rig, at(70, 72)), 5, 0); }},
    {"wire run", [](Rig& rig) { rig.ctx.settings.wireMode = true; },
     [](Rig& rig) { drag(rig, inCell(rig, at(66, 74), 2), 6, 0); }},
    {"move by keys", oneResistor, [](Rig& rig) {
         openResistor(rig);
         test::chooseByKeys(rig, propertyCode::Move);
         keyArrows(rig, key::Up, 2);
         rig.backend.key(key::Enter);
         test::finishClick(rig.backend);
     }},
    {"extend by keys", [](Rig& rig) { addElement(rig.ctx, Wire, at(70, 72), at(71, 72)); },
     [](Rig& rig) {
         openResistor(rig);
         test::chooseByKeys(rig, propertyCode::Extend);
         keyArrows(rig, key::Right, 3);
         rig.backend.key(key::Enter);
         test::finishClick(rig.backend);
     }},
};

// Each edit is one step: undone, the circuit is as before it and out of date as after
// any edit; redone, as after it.
TEST(EditHistory, EveryEditIsOneStepThatUndoesAndRedoes) {
    for (const EditCase& c : EditCases) {
        Rig rig;
        c.setup(rig);
        const Elements before = rig.ctx.circuit.elements();
        Elements after, undone, redone;
        bool changedAfterUndo = false, numberedAfterUndo = true;
        c.edit(rig);
        rig.backend.idle(3).call([&] {
            after = rig.ctx.circuit.elements();
            rig.ctx.state.circuitChanged = false;
            rig.ctx.state.nodesNumbered = true;
        });
        rig.backend.key(key::Undo).idle().call([&] {
            undone = rig.ctx.circuit.elements();
            changedAfterUndo = rig.ctx.state.circuitChanged;
            numberedAfterUndo = rig.ctx.state.nodesNumbered;
        });
        rig.backend.key(key::Redo).idle().call([&] { redone = rig.ctx.circuit.elements(); });
        test::runProgram(rig);
        EXPECT_NE(after, before) << c.name << ": the edit changed nothing";
        EXPECT_EQ(undone, before) << c.name;
        EXPECT_EQ(redone, after) << c.name;
        EXPECT_TRUE(changedAfterUndo) << c.name;
        EXPECT_FALSE(numberedAfterUndo) << c.name;
    }
}

TEST(EditHistory, AClickThatEditsNothingIsNoStep) {
    Rig rig;
    oneResistor(rig);
    openResistor(rig);
    test::choose(rig, propertyCode::Ok);
    rig.backend.idle(3).key(key::Undo).idle();
    test::runProgram(rig);
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 1);
    EXPECT_EQ(rig.backend.beeps(), 1);  // nothing to undo
}

// Steps beyond the depth drop the oldest; a new edit drops what was undone; a load or
// restart starts afresh.
TEST(EditHistory, KeepsTheLatestStepsAndDropsUndoneOnesAtANewEdit) {
    Rig rig;
    const size_t edits = EditHistoryDepth + 20;
    for (size_t k = 0; k < edits; ++k) {
        const Elements before = rig.ctx.circuit.elements();
        addElement(rig.ctx, Resistor, at(1 + static_cast<int>(k % 100), 1 + static_cast<int>(k / 100)), at(2, 1));
        recordEditStep(rig.ctx, before);
    }
    for (size_t k = 0; k < edits; ++k) undoEdit(rig.ctx);
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 20);
    EXPECT_EQ(rig.backend.beeps(), 20);
    redoEdit(rig.ctx);
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 21);
    const Elements before = rig.ctx.circuit.elements();
    rig.ctx.circuit.remove(1);
    recordEditStep(rig.ctx, before);
    redoEdit(rig.ctx);
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 20) << "a redo after a new edit";
    clearEditHistory(rig.ctx);
    undoEdit(rig.ctx);
    EXPECT_EQ(rig.ctx.circuit.elementCount(), 20) << "an undo after the history was cleared";
}

// A drag onto a cell a click would find taken leaves the element where it was, with the
// beep; so does a drag that ends where it began.
TEST(ElementDrag, OntoATakenCellItStaysWithTheBeep) {
    Rig rig;
    oneResistor(rig);
    addElement(rig.ctx, Resistor, at(73, 72), at(74, 72));
    const Elements before = rig.ctx.circuit.elements();
    drag(rig, inCell(rig, at(70, 72)), 3, 0);
    test::runProgram(rig);
    EXPECT_EQ(rig.ctx.circuit.elements(), before);
    EXPECT_EQ(rig.backend.beeps(), 1);
}

// The keyboard's Enter is a press released at the next poll: arrow keys after it move
// the pointer, never the element, and the click opens the dialog.
TEST(ElementDrag, EnterThenArrowsIsAClick) {
    Rig rig;
    oneResistor(rig);
    const ScreenPoint p = inCell(rig, at(70, 72));
    rig.backend.move(p.x, p.y).idle().key(key::Enter).keys({key::Extended, key::Right});
    test::choose(rig, propertyCode::Ok);
    test::finishClick(rig.backend);
    test::runProgram(rig);
    EXPECT_EQ(rig.ctx.circuit.element(1).terminals[0], at(70, 72));
}

// A press and a release less than a cell apart is the click the user meant, even across
// a grid line: an element's dialog opens and nothing moves; in "Wir" mode it places the
// wire the press pointed at. A whole cell makes the drag.
TEST(ElementDrag, ASlipUnderACellStaysAClick) {
    struct Case {
        const char* name;
        bool wireMode;
        int dx, dy;
        bool drags;
    } cases[] = {
        {"1 pixel left, across the line", false, -1, 0, false},
        {"15 pixels right", false, 15, 0, false},
        {"15 pixels up and down", false, 0, 15, false},
        {"a whole cell left", false, -16, 0, true},
        {"a wire, 1 pixel left", true, -1, 0, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.ctx.settings.wireMode = c.wireMode;
        if (!c.wireMode) {
            rig.backend.click(321, 200);  // an upright resistor on x = 320
            test::finishClick(rig.backend);
        }
        rig.backend.moveAndPress(320, 200).move(320 + c.dx, 200 + c.dy).release();
        if (!c.wireMode && !c.drags) test::choose(rig, propertyCode::Ok);
        test::finishClick(rig.backend);
        test::runProgram(rig);
        ASSERT_EQ(rig.ctx.circuit.elementCount(), 1) << c.name;
        const auto& t = rig.ctx.circuit.element(1).terminals;
        EXPECT_EQ(test::pixelOf(rig, t[0]).x, c.drags ? 304 : 320) << c.name;
        EXPECT_EQ(t[1] - t[0], 256) << c.name << ": upright";
        EXPECT_EQ(rig.backend.beeps(), 0) << c.name;
    }
}

// A drop where no click could place the element (over the toolbar, past the window's
// edge, on the view's first row or column) leaves it where it was, with the beep.
TEST(ElementDrag, ADropWhereNoClickPlacesIsRefused) {
    struct Case {
        const char* name;
        int x, y;  // where the pointer lets go
    } cases[] = {
        {"over the toolbar", 0, 460},
        {"at the top edge", 0, 2},
        {"at the left edge", 2, 0},
        {"at the right edge", 639, 0},
    };
    for (const Case& c : cases) {
        Rig rig;
        oneResistor(rig);
        const Elements before = rig.ctx.circuit.elements();
        const ScreenPoint p = inCell(rig, at(70, 72));
        const ScreenPoint to{c.x ? c.x : p.x, c.y ? c.y : p.y};
        rig.backend.moveAndPress(p.x, p.y).move((p.x + to.x) / 2, (p.y + to.y) / 2).move(to.x, to.y).release();
        test::finishClick(rig.backend);
        test::runProgram(rig);
        EXPECT_EQ(rig.ctx.circuit.elements(), before) << c.name;
        EXPECT_EQ(rig.backend.beeps(), 1) << c.name;
    }
}

TEST(WireRun, FollowsTheLongerDirectionAndSkipsTakenCells) {
    struct Case {
        const char* name;
        int columns, rows;
        int wires;  // placed
    } cases[] = {
        {"right along the row", 6, 0, 5},  // one cell already holds a wire
        {"left", -4, 0, 4},
        {"up the column, a little aside", 1, 5, 5},
        {"a click", 0, 0, 0},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.ctx.settings.wireMode = true;
        addElement(rig.ctx, Wire, at(72, 72), at(73, 72));
        drag(rig, inCell(rig, at(70, 72), 2), c.columns, c.rows);
        test::runProgram(rig);
        if (c.columns == 0 && c.rows == 0) {
            EXPECT_EQ(rig.ctx.circuit.elementCount(), 2) << c.name << ": a click places one wire as before";
            continue;
        }
        EXPECT_EQ(rig.ctx.circuit.elementCount(), 1 + c.wires) << c.name;
        for (int i = 2; i <= rig.ctx.circuit.elementCount(); ++i) {
            const auto& t = rig.ctx.circuit.element(i).terminals;
            EXPECT_EQ(rig.ctx.circuit.element(i).type, Wire) << c.name;
            EXPECT_EQ(c.rows > 1 ? gridColumn(t[0]) : gridRow(t[0]), c.rows > 1 ? 70 : 72) << c.name;
            EXPECT_EQ(t[1] - t[0], c.rows > 1 ? 256 : 1) << c.name;
        }
    }
}

// The yellow previews while the button is held: the element's outline where it would
// land, and the run's wires.
TEST(DragPreview, Golden) {
    struct Case {
        const char* golden;
        bool wireMode;
        GridPos from;
        int dx;  // into the cell: a lying element's edge, or the grid point
        int columns, rows;
    } cases[] = {
        {"editor/drag_outline", false, at(70, 72), 8, 3, 2},
        {"editor/wire_run_preview", true, at(66, 74), 2, 6, 1},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.ctx.settings.wireMode = c.wireMode;
        oneResistor(rig);
        redrawSchematic(rig.ctx);
        const ScreenPoint p = inCell(rig, c.from, c.dx);
        bool matches = false;
        int elements = 0;
        rig.backend.moveAndPress(p.x, p.y).move(p.x + c.columns * GridStep, p.y - c.rows * GridStep).idle();
        rig.backend.call([&] {
            matches = test::matchesGolden(rig.screen, c.golden, 0, 0, 639, 437);
            elements = rig.ctx.circuit.elementCount();
        });
        rig.backend.release();
        test::finishClick(rig.backend);
        test::runProgram(rig);
        EXPECT_TRUE(matches) << c.golden;
        EXPECT_EQ(elements, 1) << c.golden << ": nothing is placed while dragging";
    }
}

}  // namespace
}  // namespace tirenka
