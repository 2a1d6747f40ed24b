// Golden pictures of every element type as the editor places it: upright in both
// directions, and reflected and inverted, each with a name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_pointer.h"
#include "editor/schematic_drawing.h"
#include "editor_fixture.h"
#include "support/golden.h"

namespace tirenka {
namespace {

using test::Rig;

struct Placement {
    ElementKind type;
    bool vertical;  // two-terminal: on a vertical edge; larger: the "Ver" button
    bool reflect;
    bool invert;
};

// One element per 3 x 3 slot of the window, 13 slots a row, placed by a left click in
// the slot's lower-left cell.
void placeAll(Rig& rig, const std::vector<Placement>& placements) {
    Context& ctx = rig.ctx;
    redrawSchematic(ctx);
    int slot = 0;
    for (const Placement& p : placements) {
        ctx.editor.currentType = p.type;
        ctx.editor.placeVertical = p.vertical;
        ctx.editor.placeReflect = p.reflect;
        ctx.editor.placeInvert = p.invert;
        const bool twoTerminals = elementType(p.type).terminalCount == 2;
        const GridPos cell = test::at(65 + 3 * (slot % 13), 66 + 3 * (slot / 13));
        const ScreenPoint corner = test::pixelOf(rig, cell);
        ctx.pointer = {corner.x + (twoTerminals && p.vertical ? 2 : 8), corner.y - 8, 1, 0, 0};
        editorClick(ctx);
        const int i = ctx.circuit.elementCount();
        ASSERT_EQ(i, slot + 1) << "type " << typeNumber(p.type);
        ctx.circuit.element(i).name = elementType(p.type).code + std::to_string(i);
        ++slot;
    }
    redrawSchematic(ctx);
}

bool isTwoTerminal(ElementKind type) { return elementType(type).terminalCount == 2; }

TEST(ElementPictures, EveryTypeUprightHorizontallyAndVertically) {
    std::vector<Placement> placements;
    for (ElementKind type : ElementKinds) {
        placements.push_back({type, false, false, false});
        placements.push_back({type, true, false, false});
    }
    Rig rig;
    placeAll(rig, placements);
    EXPECT_TRUE(test::matchesGolden(rig.screen, "editor/elements_upright", 0, 0, 639, 437));
}

TEST(ElementPictures, EveryTypeReflectedAndInverted) {
    std::vector<Placement> placements;
    for (ElementKind type : ElementKinds) {
        if (isTwoTerminal(type)) {
            placements.push_back({type, false, true, false});
            placements.push_back({type, true, true, false});
            continue;
        }
        placements.push_back({type, true, true, false});
        placements.push_back({type, true, false, true});
        placements.push_back({type, true, true, true});
        placements.push_back({type, false, true, true});
    }
    Rig rig;
    placeAll(rig, placements);
    EXPECT_TRUE(test::matchesGolden(rig.screen, "editor/elements_mirrored", 0, 0, 639, 437));
}

}  // namespace
}  // namespace tirenka
