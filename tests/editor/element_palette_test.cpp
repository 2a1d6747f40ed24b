/*
 * Tests the element palette's type lists: each name is preceded by its type number in two
 * right-aligned characters, and entries are joined with '!'. It also tests choosing a type through
 * a main dialog whose items 77 to 79 open a group dialog whose items are type numbers. Choices go
 * through the main loop, starting with a click on the current-element button. Each test checks
 * what the choice leaves behind: the current type, the placement flags, the Inv caption, wire and
 * delete modes, or the screen under the dialogs.
 */
#include "editor/element_palette.h"

#include <gtest/gtest.h>

#include "core/codepage860.h"
#include "editor/editor_buttons.h"
#include "editor/schematic_drawing.h"
#include "editor_fixture.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using enum ElementKind;
using test::Rig;

constexpr int PaletteX = 412, PaletteY = 460;  // inside the current-element button

TEST(ElementPalette, TypeListsNumberTheTypesInTwoCharacters) {
    EXPECT_EQ(buildTypeList(Language::Portuguese, Resistor, Capacitor), " 1Resistor! 2Indutor! 3Capacitor");
    EXPECT_EQ(buildTypeList(Language::English, PnpTransistor, VoltageSource), " 8Bjt-pnp! 9Mosfet-n!10Mosfet-p!11Voltage");
    // A single type needs no separator, and the Portuguese name is compared in code page 860.
    EXPECT_EQ(buildTypeList(Language::Portuguese, VoltageSource, VoltageSource), utf8ToCp860("11Tensão"));
    EXPECT_EQ(buildTypeList(Language::English, Jump9, Jump9), "29Jump 9");
}

TEST(ElementPalette, EachGroupListsItsRunOfTypes) {
    struct Case {
        PaletteGroup group;
        ElementKind first, last;
    };
    // Each group's list must equal the type list of its run, so a group's items follow type order.
    const Case cases[] = {{PaletteGroup::Basic, Resistor, OpAmp},
                          {PaletteGroup::Transistors, NpnTransistor, PMosfet},
                          {PaletteGroup::Sources, VoltageSource, Cccs},
                          {PaletteGroup::Connections, Ground, Jump9}};
    for (const Case& c : cases)
        EXPECT_EQ(buildGroupList(Language::English, c.group), buildTypeList(Language::English, c.first, c.last))
            << typeNumber(c.first);
}

// The main dialog's items that open a group; a type's item is its type number.
constexpr int Transistors = 77, Sources = 78, Connections = 79;

void pressPaletteButton(platform::HeadlessBackend& backend) { backend.click(PaletteX, PaletteY); }

// Black caption pixels on the face of the "Inv" button: none while it is disabled.
int invCaptionPixels(const Rig& rig) { return test::countPixels(rig.screen, colour::Black, 496, 444, 506, 451); }

TEST(ElementPalette, ATransistorComesThroughItsGroup) {
    Rig rig;
    Context& ctx = rig.ctx;
    pressPaletteButton(rig.backend);
    test::choose(rig, Transistors);
    test::choose(rig, typeNumber(PnpTransistor));
    test::runProgram(rig);
    EXPECT_TRUE(rig.backend.scriptDone());
    EXPECT_EQ(ctx.editor.currentType, PnpTransistor);
    EXPECT_GT(invCaptionPixels(rig), 0) << "Inv is active";
}

// Choosing ground clears the placeInvert left over from the transformer and leaves the Inv caption
// blank.
TEST(ElementPalette, GroundComesThroughConnectionsAndDisablesTheOrientation) {
    Rig rig;
    Context& ctx = rig.ctx;
    ctx.editor.currentType = Transformer;
    ctx.editor.placeInvert = true;
    pressPaletteButton(rig.backend);
    test::choose(rig, Connections);
    test::choose(rig, typeNumber(Ground));
    test::runProgram(rig);
    EXPECT_TRUE(rig.backend.scriptDone());
    EXPECT_EQ(ctx.editor.currentType, Ground);
    EXPECT_FALSE(ctx.editor.placeInvert);
    EXPECT_EQ(invCaptionPixels(rig), 0);
}

// Leaving the palette by a click outside, from the main dialog or from a group, keeps the
// capacitor. It still turns wire mode off and sets the edit action back to include.
TEST(ElementPalette, AClickOutsideKeepsTheTypeButStillEndsWireAndDeleteModes) {
    struct Case {
        const char* name;
        int group;  // 0: the click outside is in the main dialog
    } cases[] = {{"outside the main dialog", 0}, {"outside the sources", Sources}};
    for (const Case& c : cases) {
        Rig rig;
        Context& ctx = rig.ctx;
        ctx.editor.currentType = Capacitor;
        ctx.settings.wireMode = true;
        ctx.settings.editAction = EditAction::remove;
        pressPaletteButton(rig.backend);
        if (c.group) test::choose(rig, c.group);
        test::clickOutside(rig);
        test::runProgram(rig);
        EXPECT_TRUE(rig.backend.scriptDone()) << c.name;
        EXPECT_EQ(ctx.editor.currentType, Capacitor) << c.name;
        EXPECT_FALSE(ctx.settings.wireMode) << c.name;
        EXPECT_EQ(ctx.settings.editAction, EditAction::include) << c.name;
    }
}

TEST(ElementPalette, TheScreenUnderThePaletteComesBack) {
    Rig rig;
    Context& ctx = rig.ctx;
    ctx.editor.currentType = Inductor;
    redrawSchematic(ctx);
    rig.backend.idle();  // the button's wait for the release
    showCurrentElement(ctx, Inductor, false);
    // Copies the bytes from row 0 up to row 440, treating the rows as contiguous, and compares
    // them once the palette has closed.
    std::vector<uint8_t> before(rig.screen.row(0), rig.screen.row(440));
    pressPaletteButton(rig.backend);
    test::choose(rig, Transistors);
    test::clickOutside(rig);
    test::runProgram(rig);
    EXPECT_TRUE(rig.backend.scriptDone());
    EXPECT_EQ(ctx.editor.currentType, Inductor);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), rig.screen.row(0)));
}

}  // namespace
}  // namespace tirenka
