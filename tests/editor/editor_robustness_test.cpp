// Random input in any order, with any buttons, while any dialog is open: the circuit
// stays well formed and within its capacity.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "circuit/element_library.h"
#include "editor_fixture.h"

namespace tirenka {
namespace {

using test::Rig;

// A small deterministic generator, so that a failure can be replayed.
class Random {
public:
    // The same seed always yields the same steps, so a failing seed replays exactly.
    explicit Random(uint32_t seed) : state_(seed) {}
    // Each call takes a linear congruential step modulo 2^32 through unsigned wraparound. It drops
    // the low 8 bits, the least random, before reducing modulo n, so n must be positive.
    int below(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
    }

private:
    uint32_t state_;
};

// Keys that reach the text fields: Delete, Backspace, digits, the letters of "ac", an
// exponent, Enter and Escape; the arrows move the pointer.
constexpr int Keys[] = {0, 83, 8, '1', '0', 'e', 'a', 'c', 'A', 'C', 13, 27, '-', '.', 'x'};

// Of the eight draws, three move anywhere on the 640 by 480 screen and one moves above row 440.
// One moves into the editor's button strip at x 364..553 and y 440..479, and one quick-clicks
// button 1 to 3. One presses button 1 or 2 or releases, and the last sends a key from Keys.
void addRandomSteps(platform::HeadlessBackend& backend, Random& random, int count) {
    for (int k = 0; k < count; ++k) {
        switch (random.below(8)) {
            case 0:
            case 1:
            case 2: backend.move(random.below(640), random.below(480)); break;
            case 3: backend.move(random.below(640), random.below(440)); break;  // work area and dialogs
            case 4: backend.move(364 + random.below(190), 440 + random.below(40)); break;  // editor's buttons
            case 5: backend.quickClick(1 + static_cast<unsigned>(random.below(3))); break;
            case 6:
                if (random.below(2))
                    backend.press(1 + static_cast<unsigned>(random.below(2)));
                else
                    backend.release();
                break;
            default: backend.key(Keys[random.below(static_cast<int>(std::size(Keys)))]); break;
        }
    }
}

// Only the editor's controls answer; the rest of the toolbar belongs to other parts.
Dispatch editorOnly() {
    // Every hotspot except the work area and the run from CurrentElement to NodeNumbers loses its
    // handler, so random clicks elsewhere do nothing. The pointer plot is dropped too, and a close
    // request ends the loop.
    Dispatch dispatch = mainDispatch();
    const int first = index(Control::CurrentElement), last = index(Control::NodeNumbers);
    for (int i = 0; i < HotspotCount; ++i)
        if (i != index(Control::WorkArea) && (i < first || i > last)) dispatch.hotspots[static_cast<size_t>(i)].handler = nullptr;
    dispatch.plotPointer = nullptr;
    dispatch.closeRequested = [](Context& ctx) { ctx.state.quitRequested = true; };
    return dispatch;
}

::testing::AssertionResult wellFormed(const Element& e) {
    // Checks an element against the shapes the editor builds: a known type, and a name that starts
    // with the type's code and fits ElementNameMax. It also needs parameters that pass their text
    // checks, positions in column 0..127 and row 1..127, and terminals one step apart.
    if (!kindOfTypeNumber(typeNumber(e.type))) return ::testing::AssertionFailure() << "type " << typeNumber(e.type);
    const ElementType& type = elementType(e.type);
    if (e.name.empty() || e.name.size() > ElementNameMax || e.name[0] != type.code)
        return ::testing::AssertionFailure() << "name " << e.name;
    for (int j = 1; j <= type.paramCount; ++j) {
        const std::string& p = e.params[static_cast<size_t>(j - 1)];
        bool ok = isSignalTypeField(e.type, j) ? checkSignalTypeText(p) : checkParamText(p);
        if (!ok || p.size() > ParamTextMax) return ::testing::AssertionFailure() << "parameter " << p;
    }
    const auto& t = e.terminals;
    for (GridPos p : t)
        if (gridColumn(p) > 127 || gridRow(p) < 1 || gridRow(p) > 127)
            return ::testing::AssertionFailure() << "position " << gridColumn(p) << "," << gridRow(p);
    auto step = [](GridPos a, GridPos b) { return std::abs(int(a) - int(b)); };
    if (type.terminalCount == 2) {
        // A two-terminal element spans 1 or 256 in packed value and repeats t1 and t2 as t3 and
        // t4.
        if (!(step(t[0], t[1]) == 1 || step(t[0], t[1]) == 256) || t[2] != t[0] || t[3] != t[1])
            return ::testing::AssertionFailure() << "two-terminal geometry";
    } else {
        const int a = step(t[0], t[1]), b = step(t[0], t[2]);
        // A larger element steps 1 to one neighbour and 256 to the other, and t4 = t2 + t3 - t1
        // closes the cell, as makeElement builds it.
        if (!((a == 1 && b == 256) || (a == 256 && b == 1)) || t[3] != GridPos(t[1] + t[2] - t[0]))
            return ::testing::AssertionFailure() << "cell geometry";
    }
    return ::testing::AssertionSuccess();
}

TEST(EditorRobustness, RandomInputKeepsTheCircuitWellFormed) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Rig rig;
        Context& ctx = rig.ctx;
        Random random(seed);
        addRandomSteps(rig.backend, random, 10000);
        // Whatever dialog is open when the input runs out gets more of it.
        rig.backend.exhaustedPollLimit = 20;
        int refills = 0;
        rig.backend.onExhausted = [&] {
            ASSERT_LT(++refills, 200) << "the program never came back to its main loop";
            addRandomSteps(rig.backend, random, 200);
        };
        runMainLoop(ctx, editorOnly());
        // Random clicks across 10000 steps are expected to place at least one element.
        EXPECT_GT(ctx.circuit.elementCount(), 0) << seed;
        EXPECT_LE(ctx.circuit.elementCount(), Circuit::Capacity);
        for (int i = 1; i <= ctx.circuit.elementCount(); ++i)
            EXPECT_TRUE(wellFormed(ctx.circuit.element(i))) << "seed " << seed << " element " << i;
        EXPECT_TRUE(ctx.gfx.dialogs.waitBox.empty());
        const EditorState& e = ctx.editor;
        // The view origin must stay within 0..88 and 0..101, the bounds a right click keeps it in.
        EXPECT_TRUE(e.viewOriginX >= 0 && e.viewOriginX <= 88 && e.viewOriginY >= 0 && e.viewOriginY <= 101);
        EXPECT_TRUE(kindOfTypeNumber(typeNumber(e.currentType))) << typeNumber(e.currentType);
    }
}

// Two places are left and four clicks go to empty cells two columns apart. The first two clicks
// place; the last two each beep and show a message that must be dismissed.
TEST(EditorRobustness, TheStoreNeverGrowsPastItsCapacity) {
    Rig rig;
    Context& ctx = rig.ctx;
    for (int i = 0; i < Circuit::Capacity - 2; ++i)
        test::addElement(ctx, ElementKind::Resistor, test::at(1, 1), test::at(2, 1));
    for (int k = 0; k < 4; ++k) {
        ScreenPoint p = test::pixelOf(rig, test::at(70 + 2 * k, 72));
        rig.backend.click(p.x + 8, p.y - 8);
        if (k >= 2) test::dismissMessage(rig), test::finishClick(rig.backend);
    }
    test::runProgram(rig);
    EXPECT_EQ(ctx.circuit.elementCount(), Circuit::Capacity);
    EXPECT_EQ(rig.backend.beeps(), 2);
}

}  // namespace
}  // namespace tirenka
