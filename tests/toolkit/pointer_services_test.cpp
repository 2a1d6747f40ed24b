/*
 * Tests the pointer services of Graphics on a scripted headless backend: keys that move or click
 * the pointer, wheel notches, pointer limits, showing and hiding, Escape detection, and the
 * palette and style set up at start. The script is queued on the backend before Graphics is
 * polled, and the poll counts show that each script step is taken by one poll. Each test then
 * checks the PointerReading values or the backend's own state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/rig.h"
#include "toolkit/message_box.h"

namespace tirenka {
namespace {

using test::Rig;

// An arrow or function key comes as the Extended code followed by its own code. The first poll
// takes the Extended prefix, so the second poll returns the reading the key produced.
PointerReading pollAfter(Rig& rig, int code) {
    rig.backend.keys({key::Extended, code});
    rig.ctx.gfx.pollPointer();  // reads and ignores the 0
    return rig.ctx.gfx.pollPointer();
}

// Starting from (320, 240), Right and Down move 16 pixels. F7 switches the step to 1, so Left and
// Up then move one pixel, to (335, 255). F8 restores the step of 16, and Up goes to 239. None of
// these keys reports a button.
TEST(PointerKeyboard, ArrowsMoveBySixteenAndF7F8ChangeTheStep) {
    Rig rig;
    rig.backend.move(320, 240);
    rig.ctx.gfx.pollPointer();
    struct Case {
        int code;
        int x, y;
    } cases[] = {
        {key::Right, 336, 240}, {key::Down, 336, 256}, {key::F7, 336, 256}, {key::Left, 335, 256},
        {key::Up, 335, 255},    {key::F8, 335, 255},   {key::Up, 335, 239},
    };
    for (const Case& c : cases) {
        PointerReading r = pollAfter(rig, c.code);
        EXPECT_EQ(r.x, c.x) << "key " << c.code;
        EXPECT_EQ(r.y, c.y) << "key " << c.code;
        EXPECT_EQ(r.buttons, 0u);
    }
}

// While keepVerticalArrows is on, Up and Down come back in r.key and y stays at 240, but Left
// still moves x from 320 to 304. Once it is off, Up moves y by 16 again, to 224.
TEST(PointerKeyboard, UpAndDownComeAsKeysWhileALoopKeepsThem) {
    Rig rig;
    rig.backend.move(320, 240);
    rig.ctx.gfx.pollPointer();
    rig.ctx.gfx.keepVerticalArrows(true);
    for (int code : {key::Up, key::Down}) {
        const PointerReading r = pollAfter(rig, code);
        EXPECT_EQ(r.key, code);
        EXPECT_EQ(r.y, 240);
    }
    EXPECT_EQ(pollAfter(rig, key::Left).x, 304);  // the others move the pointer as ever
    rig.ctx.gfx.keepVerticalArrows(false);
    EXPECT_EQ(pollAfter(rig, key::Up).y, 224);
}

// Notches do not add up across polls: each poll reports only the steps since the previous one, and
// an idle step reads 0.
TEST(PointerWheel, EachPollReadsTheNotchesTurnedSinceTheLastOne) {
    Rig rig;
    rig.backend.wheel(2).wheel(-1).idle().wheel(-3);
    std::vector<int> read;
    for (int i = 0; i < 4; ++i) read.push_back(rig.ctx.gfx.pollPointer().wheel);
    EXPECT_EQ(read, (std::vector<int>{2, -1, 0, -3}));
}

// Typing a capital M moves x from 100 to 116, the same 16-pixel step the Right key gives.
TEST(PointerKeyboard, CapitalLettersActLikeTheirScanCodes) {
    Rig rig;
    rig.backend.move(100, 100).text("M");
    rig.ctx.gfx.pollPointer();
    EXPECT_EQ(rig.ctx.gfx.pollPointer().x, 116);
}

// The limits are 100 to 120 in x and 100 to 200 in y. Right from 110 stops at 120, Down from 190
// stops at 200, and a backend mouse at (0, 479) is read as (100, 200). After unlimitPointer the
// corner (639, 0) can be reached.
TEST(PointerKeyboard, ThePointerStaysInsideItsLimits) {
    Rig rig;
    rig.ctx.gfx.limitPointer(100, 100, 120, 200);
    rig.backend.move(110, 190);
    rig.ctx.gfx.pollPointer();
    PointerReading r = pollAfter(rig, key::Right);
    EXPECT_EQ(r.x, 120);
    r = pollAfter(rig, key::Down);
    EXPECT_EQ(r.y, 200);
    rig.backend.move(0, 479);  // the real mouse is held by the same limits
    r = rig.ctx.gfx.pollPointer();
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 200);
    rig.ctx.gfx.unlimitPointer();
    rig.backend.move(639, 0);
    r = rig.ctx.gfx.pollPointer();
    EXPECT_EQ(r.x, 639);
    EXPECT_EQ(r.y, 0);
}

// The mouse driver's way of freeing the pointer reaches 640 x 480; the keys and the
// mouse must still stop at the last pixel of the screen, where the arrow shows.
TEST(PointerKeyboard, NoLimitsTakeThePointerOffTheScreen) {
    // Each case sets up different limits. Then 45 Right steps (720 pixels) and 35 Down steps (560
    // pixels) must still stop at (639, 479), one Left step must give 623, and stepping back must
    // reach the case's low corner.
    struct Case {
        const char* name;
        std::function<void(Rig&)> confine;
        int lowX, lowY;
    } cases[] = {
        {"after a message box",
         [](Rig& rig) {
             rig.backend.idle(2).key(key::Enter);  // a press before the box is drawn is no answer
             showMessage(rig.ctx.gfx, 220, 200, "Error", "01Read error", false);
         },
         0, 0},
        {"freed", [](Rig& rig) { rig.ctx.gfx.unlimitPointer(); }, 0, 0},
        {"the toolbar strip up to 640 x 480", [](Rig& rig) { rig.ctx.gfx.limitPointer(0, 430, 640, 480); }, 0, 430},
        {"beyond every edge", [](Rig& rig) { rig.ctx.gfx.limitPointer(700, 500, -20, -9); }, 0, 0},
    };
    // The reversed or off-screen limits in the last case still leave 0 to 639 by 0 to 479, and the
    // toolbar strip keeps its lower y bound of 430.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        c.confine(rig);
        PointerReading r{};
        for (int i = 0; i < 45; ++i) r = pollAfter(rig, key::Right);
        for (int i = 0; i < 35; ++i) r = pollAfter(rig, key::Down);
        EXPECT_EQ(r.x, 639);
        EXPECT_EQ(r.y, 479);
        EXPECT_EQ(pollAfter(rig, key::Left).x, 623) << "one step back from the edge";
        for (int i = 0; i < 45; ++i) r = pollAfter(rig, key::Left);
        for (int i = 0; i < 35; ++i) r = pollAfter(rig, key::Up);
        EXPECT_EQ(r.x, c.lowX);
        EXPECT_EQ(r.y, c.lowY);
        rig.backend.move(5000, 5000);  // the real mouse is held the same way
        r = rig.ctx.gfx.pollPointer();
        EXPECT_EQ(r.x, 639);
        EXPECT_EQ(r.y, 479);
        // The limits passed to the backend must themselves stay on the screen, not only the
        // readings.
        EXPECT_LE(rig.backend.limitX2(), 639);
        EXPECT_LE(rig.backend.limitY2(), 479);
    }
}

// Enter reports button 1 and Space reports button 2, each for exactly one poll. The idle step
// after it reads 0.
TEST(PointerKeyboard, EnterAndSpaceAreAOnePollPress) {
    for (auto [code, buttons] : {std::pair{key::Enter, 1u}, std::pair{key::Space, 2u}}) {
        Rig rig;
        rig.backend.key(code).idle();
        EXPECT_EQ(rig.ctx.gfx.pollPointer().buttons, buttons);
        EXPECT_EQ(rig.ctx.gfx.pollPointer().buttons, 0u);
    }
}

// None of these codes, the two lowercase letters included, moves the pointer or presses a button.
TEST(PointerKeyboard, OtherKeysChangeNothing) {
    Rig rig;
    rig.backend.move(50, 60);
    rig.ctx.gfx.pollPointer();
    for (int code : std::vector<int>{1, 9, 27, 127, 200, 255, 'x', 'h'}) {
        rig.backend.key(code);
        PointerReading r = rig.ctx.gfx.pollPointer();
        EXPECT_EQ(r.x, 50);
        EXPECT_EQ(r.y, 60);
        EXPECT_EQ(r.buttons, 0u);
    }
}

// A click that starts and ends between two polls is still reported once as button 1, and the next
// poll reads 0.
TEST(PointerButtons, APressAndReleaseBetweenTwoPollsIsStillAPress) {
    Rig rig;
    rig.backend.quickClick(1).idle();
    EXPECT_EQ(rig.ctx.gfx.pollPointer().buttons, 1u);
    EXPECT_EQ(rig.ctx.gfx.pollPointer().buttons, 0u);
}

// waitForAnswer returns the reading taken at the press, with its position and button 2. The poll
// count of 10 shows that it keeps polling through the held steps until the release.
TEST(PointerButtons, WaitForAnswerReturnsThePressAndWaitsOutTheRelease) {
    Rig rig;
    rig.backend.idle(3).move(200, 210).press(2).idle(4).release().idle();
    PointerReading press = rig.ctx.gfx.waitForAnswer();
    EXPECT_EQ(press.x, 200);
    EXPECT_EQ(press.y, 210);
    EXPECT_EQ(press.buttons, 2u);
    EXPECT_EQ(rig.backend.polls(), 10);  // three idle, move, press, four held, release
}

// After show, hide, hide, the pointer is hidden, and one further show is enough for both Graphics
// and the backend to report it visible.
TEST(PointerVisibility, HidingTwiceAndShowingOnceLeavesItShown) {
    Rig rig;
    rig.ctx.gfx.showPointer();
    rig.ctx.gfx.hidePointer();
    rig.ctx.gfx.hidePointer();
    EXPECT_FALSE(rig.backend.pointerVisible());
    rig.ctx.gfx.showPointer();
    EXPECT_TRUE(rig.ctx.gfx.pointerVisible());
    EXPECT_TRUE(rig.backend.pointerVisible());
}

// Each escapePressed call takes one queued key and says whether it was Escape. In the second part,
// readMouse takes the backend step directly instead of a poll, so 'q' is still queued ahead of
// Escape.
TEST(PointerServices, EscapePressedConsumesOneKey) {
    Rig rig;
    rig.backend.keys({'a', key::Escape});
    rig.ctx.gfx.pollPointer();  // queues both, reads 'a'
    EXPECT_TRUE(rig.ctx.gfx.escapePressed());
    EXPECT_FALSE(rig.ctx.gfx.escapePressed());
    rig.backend.keys({'q', key::Escape}).idle();
    rig.backend.readMouse();
    EXPECT_FALSE(rig.ctx.gfx.escapePressed());  // 'q' is consumed and is not Escape
    EXPECT_TRUE(rig.ctx.gfx.escapePressed());
}

// A fresh Rig has already started the graphics. Registers 63, 1 and 60 hold the checked values,
// register 60 being the red (63, 25, 25). The text style is font 3, size 4, and the keyboard step
// is 16.
TEST(GraphicsStart, SetsThePaletteAndTheDefaultStyle) {
    Rig rig;
    EXPECT_EQ(rig.screen.registerValue(63).r, 51);
    EXPECT_EQ(rig.screen.registerValue(1).g, 40);
    auto red = rig.screen.registerValue(60);
    EXPECT_EQ(red.r, 63);
    EXPECT_EQ(red.g, 25);
    EXPECT_EQ(red.b, 25);
    EXPECT_EQ(rig.ctx.painter.textStyle().font, 3);
    EXPECT_EQ(rig.ctx.painter.textStyle().size, 4);
    EXPECT_EQ(rig.ctx.gfx.keyStepX(), 16);
}

}  // namespace
}  // namespace tirenka
