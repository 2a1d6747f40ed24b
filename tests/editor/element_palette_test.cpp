#include "editor/element_palette.h"

#include <gtest/gtest.h>

#include "core/codepage860.h"
#include "editor/editor_buttons.h"
#include "editor/schematic_drawing.h"
#include "editor_fixture.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using test::Rig;

constexpr int PaletteX = 412, PaletteY = 460;  // inside the current-element button

TEST(ElementPalette, TypeListsNumberTheTypesInTwoCharacters) {
    EXPECT_EQ(buildTypeList(Language::Portuguese, 1, 3), " 1Resistor! 2Indutor! 3Capacitor");
    EXPECT_EQ(buildTypeList(Language::English, 8, 11), " 8Bjt-pnp! 9Mosfet-n!10Mosfet-p!11Voltage");
    EXPECT_EQ(buildTypeList(Language::Portuguese, 11, 11), utf8ToCp860("11Tensão"));
    EXPECT_EQ(buildTypeList(Language::English, 29, 29), "29Jump 9");
}

TEST(ElementPalette, EachGroupListsItsRunOfTypes) {
    struct Case {
        PaletteGroup group;
        int first, last;
    };
    const Case cases[] = {{PaletteGroup::Basic, 1, 6},
                          {PaletteGroup::Transistors, 7, 10},
                          {PaletteGroup::Sources, 11, 16},
                          {PaletteGroup::Connections, 17, 29}};
    for (const Case& c : cases)
        EXPECT_EQ(buildGroupList(Language::English, c.group), buildTypeList(Language::English, c.first, c.last)) << c.first;
}

// The main dialog's items that open a group, and the types they offer.
constexpr int Transistors = 77, Sources = 78, Connections = 79;
constexpr int BjtPnp = 8, Ground = 17;

void pressPaletteButton(platform::HeadlessBackend& backend) { backend.click(PaletteX, PaletteY); }

// Black caption pixels on the face of the "Inv" button: none while it is disabled.
int invCaptionPixels(const Rig& rig) { return test::countPixels(rig.screen, colour::Black, 496, 444, 506, 451); }

TEST(ElementPalette, ATransistorComesThroughItsGroup) {
    Rig rig;
    Context& ctx = rig.ctx;
    pressPaletteButton(rig.backend);
    test::choose(rig, Transistors);
    test::choose(rig, BjtPnp);
    test::runProgram(rig);
    EXPECT_TRUE(rig.backend.scriptDone());
    EXPECT_EQ(ctx.editor.currentType, 8);
    EXPECT_GT(invCaptionPixels(rig), 0) << "Inv is active";
}

TEST(ElementPalette, GroundComesThroughConnectionsAndDisablesTheOrientation) {
    Rig rig;
    Context& ctx = rig.ctx;
    ctx.editor.currentType = 4;
    ctx.editor.placeInvert = true;
    pressPaletteButton(rig.backend);
    test::choose(rig, Connections);
    test::choose(rig, Ground);
    test::runProgram(rig);
    EXPECT_TRUE(rig.backend.scriptDone());
    EXPECT_EQ(ctx.editor.currentType, 17);
    EXPECT_FALSE(ctx.editor.placeInvert);
    EXPECT_EQ(invCaptionPixels(rig), 0);
}

TEST(ElementPalette, AClickOutsideKeepsTheTypeButStillEndsWireAndDeleteModes) {
    struct Case {
        const char* name;
        int group;  // 0: the click outside is in the main dialog
    } cases[] = {{"outside the main dialog", 0}, {"outside the sources", Sources}};
    for (const Case& c : cases) {
        Rig rig;
        Context& ctx = rig.ctx;
        ctx.editor.currentType = 3;
        ctx.settings.wireMode = true;
        ctx.settings.editAction = EditAction::remove;
        pressPaletteButton(rig.backend);
        if (c.group) test::choose(rig, c.group);
        test::clickOutside(rig);
        test::runProgram(rig);
        EXPECT_TRUE(rig.backend.scriptDone()) << c.name;
        EXPECT_EQ(ctx.editor.currentType, 3) << c.name;
        EXPECT_FALSE(ctx.settings.wireMode) << c.name;
        EXPECT_EQ(ctx.settings.editAction, EditAction::include) << c.name;
    }
}

TEST(ElementPalette, TheScreenUnderThePaletteComesBack) {
    Rig rig;
    Context& ctx = rig.ctx;
    ctx.editor.currentType = 2;
    redrawSchematic(ctx);
    rig.backend.idle();  // the button's wait for the release
    showCurrentElement(ctx, 2, false);
    std::vector<uint8_t> before(rig.screen.row(0), rig.screen.row(440));
    pressPaletteButton(rig.backend);
    test::choose(rig, Transistors);
    test::clickOutside(rig);
    test::runProgram(rig);
    EXPECT_TRUE(rig.backend.scriptDone());
    EXPECT_EQ(ctx.editor.currentType, 2);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), rig.screen.row(0)));
}

}  // namespace
}  // namespace tirenka
