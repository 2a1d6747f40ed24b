/*
 * Tests Spinner, a toolbar control made of a caption, buttons to either side of a value button,
 * and a range with a step. runSpinner only draws when its last argument is true. Otherwise it
 * handles a click at the given x: s.x steps down, 639 steps up, and the value button opens a text
 * field for typing. The value is passed by reference and changes only when the step or the typed
 * text is accepted. The tests queue keys on the backend first, then compare the value, beeps,
 * refusal messages, and pixels against a second rig drawn directly.
 */
#include "toolkit/spinner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "support/ui/dialog_driver.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using test::Rig;

// x 115, y 443, caption "Nod ", then minimum 1, maximum 38 and step 1, as the typed cases show: 38
// is kept and 39 is refused.
const Spinner NodeSpinner{115, 443, "Nod ", "Analysis Node", 1, 38, 1};

// The value button starts after a button as wide as a one-space caption in the small font, plus a
// 3-pixel gap. The default style is restored so that later drawing in the test is not affected.
int middleButtonX(Rig& rig, const Spinner& s) {
    rig.ctx.gfx.useSmallFont(platform::TextDirection::Horizontal);
    int x = s.x + captionButtonWidth(rig.ctx.gfx, " ") + 3;
    rig.ctx.gfx.useDefaultTextStyle();
    return x;
}

// Values are rounded to whole numbers and padded to two characters. 2.5 gives 03, so a half rounds
// up. -0.4 gives 00 with no minus sign, and -3 stays -3.
TEST(SpinnerText, WholeNumbersOfAtLeastTwoCharacters) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{5, "05"}, {0, "00"}, {12, "12"}, {123, "123"}, {2.5, "03"}, {0.4, "00"}, {-0.4, "00"}, {-3, "-3"}};
    for (const Case& c : cases) EXPECT_EQ(spinnerValueText(c.value), c.text) << c.value;
}

// A step that would leave the range is refused, not clamped. 94 + 5 lands exactly on 99 and is
// kept, but 98 + 5 = 103 leaves 98, and 3 - 5 = -2 leaves 3. A click on an arrow does not report a
// typed value.
TEST(Spinner, ArrowsStepWithinTheRangeAndRefuseAStepThatWouldLeaveIt) {
    struct Case {
        const char* name;
        double value, minimum, maximum, step;
        bool right;
        double result;
    } cases[] = {
        {"up", 5, 1, 38, 1, true, 6},
        {"down", 5, 1, 38, 1, false, 4},
        {"up at the maximum", 38, 1, 38, 1, true, 38},
        {"down at the minimum", 1, 1, 38, 1, false, 1},
        {"up onto the maximum", 94, 1, 99, 5, true, 99},
        {"up across the maximum", 98, 1, 99, 5, true, 98},
        {"down across the minimum", 3, 1, 99, 5, false, 3},
    };
    for (const Case& c : cases) {
        Rig rig;
        Spinner s = NodeSpinner;
        s.minimum = c.minimum, s.maximum = c.maximum, s.step = c.step;
        double value = c.value;
        rig.backend.idle();
        SpinnerOutcome outcome = runSpinner(rig.ctx.gfx, s, c.right ? 639 : s.x, value, false);
        EXPECT_EQ(value, c.result) << c.name;
        EXPECT_FALSE(outcome.typed) << c.name;
    }
}

// Each case clears the field, types, then clicks 2 pixels inside the value button. Typed text may
// use an exponent, a decimal comma and a lowercase k: 2e1 and 0,02k both give 20, and 3,0 gives 3.
// Values that are out of range or not whole keep 5 while conversion still succeeds. Text that
// cannot be read keeps 5, beeps once and shows the refusal message.
TEST(Spinner, ATypedValueIsKeptOnlyWithinTheRange) {
    const std::vector<int> clear = {key::Extended, key::Delete};
    auto type = [&](const std::string& text) {
        return [clear, text](platform::HeadlessBackend& b) { b.keys(clear).text(text).key(key::Enter); };
    };
    struct Case {
        const char* name;
        std::function<void(platform::HeadlessBackend&)> input;
        double result;
        bool conversionOk;
    } cases[] = {
        {"seven", type("7"), 7, true},
        {"double zero below the minimum", type("00"), 5, true},
        {"above the maximum", type("39"), 5, true},
        {"the maximum", type("38"), 38, true},
        {"nothing", type(""), 5, false},
        {"with an exponent", type("2e1"), 20, true},
        {"with a suffix and a comma", type("0,02k"), 20, true},
        {"a whole number with a comma", type("3,0"), 3, true},
        {"a suffix beyond the maximum", type("1k"), 5, true},
        {"not a whole number", type("1,5"), 5, true},
        {"a letter that is no suffix", type("12x"), 5, false},
        {"a suffix in the wrong case", type("12K"), 5, false},
        // longer than the field's ten characters: read whole, never cut
        {"more digits than the field holds", type("123456789012"), 5, false},
        {"longer than the field, with digits that fit", type("00000000007"), 7, true},
        {"Enter at once keeps the shown value", [](auto& b) { b.key(key::Enter); }, 5, true},
        {"typing over the shown 05 replaces it", [](auto& b) { b.text("7").key(key::Enter); }, 7, true},
        {"Escape", [](auto& b) { b.text("1").key(key::Escape); }, 5, true},
    };
    for (const Case& c : cases) {
        Rig rig;
        double value = 5;
        c.input(rig.backend);
        // The empty text fails conversion but raises no message, so only the other failing cases
        // expect a beep. For those, the answer to the message box is queued before the spinner
        // runs.
        const bool refused = !c.conversionOk && std::string(c.name) != "nothing";
        if (refused) test::dismissMessage(rig);  // "Invalid parameter : <text>"
        SpinnerOutcome outcome = runSpinner(rig.ctx.gfx, NodeSpinner, middleButtonX(rig, NodeSpinner) + 2, value, false);
        EXPECT_EQ(value, c.result) << c.name;
        EXPECT_EQ(rig.backend.beeps(), refused ? 1 : 0) << c.name;
        // Each refused text here starts with 12, so one prefix confirms that the typed text
        // follows the label in item 1.
        if (refused) EXPECT_TRUE(rig.ctx.gfx.dialogs.item(1).text.starts_with("Invalid parameter : 12")) << c.name;
        EXPECT_TRUE(outcome.typed) << c.name;
        EXPECT_EQ(outcome.conversionOk, c.conversionOk) << c.name;
        // The spinner must have read every scripted step, so no queued input is left over.
        EXPECT_TRUE(rig.backend.scriptDone()) << c.name;
    }
}

// The value button after typing 7 looks as a spinner drawn with 7 does: "07", also in a
// field as narrow as the toolbar's, where a value measured in the text field's font
// would not fit and show as "##".
TEST(Spinner, ATypedSevenIsShownAsZeroSeven) {
    // The right edges 639 and 190 stand for the full screen and the narrow toolbar field. The
    // typed rig draws and then edits, the drawn rig only draws the value 7, and their value-button
    // areas must match pixel for pixel.
    for (int right : {639, 190}) {
        SCOPED_TRACE(right);
        Spinner s = NodeSpinner;
        s.right = right;
        Rig typed, drawn;
        double value = 5;
        runSpinner(typed.ctx.gfx, s, 0, value, true);
        typed.backend.keys({key::Extended, key::Delete}).text("7").key(key::Enter);
        runSpinner(typed.ctx.gfx, s, middleButtonX(typed, s) + 2, value, false);
        ASSERT_EQ(value, 7);

        double seven = 7;
        runSpinner(drawn.ctx.gfx, s, 0, seven, true);
        EXPECT_EQ(drawn.backend.polls(), 0);  // drawing only
        // The compared area is a button sized for the caption "Nod 07" in the small font, placed
        // at the value button's x.
        const int x1 = middleButtonX(drawn, s);
        drawn.ctx.gfx.useSmallFont(platform::TextDirection::Horizontal);
        const int x2 = x1 + captionButtonWidth(drawn.ctx.gfx, "Nod 07");
        const int y2 = s.y + captionButtonHeight(drawn.ctx.gfx, "Nod 07");
        for (int y = s.y; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                ASSERT_EQ(typed.screen.pixel(x, y), drawn.screen.pixel(x, y)) << "at (" << x << ", " << y << ")";
        EXPECT_NE(drawn.screen.pixel(x1, s.y), 0);  // something was drawn there
    }
}

// A value far outside its range (a file may hold !NO 1e303) shows as "##" rather than
// spreading over the toolbar; a long value that fits is shown whole.
TEST(Spinner, NeverDrawsPastItsField) {
    // With the right edge at 190, 1234 still fits as "Nod 1234", but 12345 and ±1e303 show "Nod
    // ##". The reference is a plain caption button drawn at the value button's position, and every
    // pixel right of the field, on every row of the screen, must stay 0.
    struct Case {
        double value;
        const char* shown;
    } cases[] = {{1234, "Nod 1234"}, {12345, "Nod ##"}, {1e303, "Nod ##"}, {-1e303, "Nod ##"}};
    for (const Case& c : cases) {
        Rig spinner, expected;
        Spinner s = NodeSpinner;
        s.right = 190;
        double value = c.value;
        runSpinner(spinner.ctx.gfx, s, 0, value, true);
        const int x1 = middleButtonX(expected, s);
        expected.ctx.gfx.useSmallFont(platform::TextDirection::Horizontal);
        drawCaptionButton(expected.ctx.gfx, x1, s.y, c.shown, false);
        const int y2 = s.y + captionButtonHeight(expected.ctx.gfx, c.shown);
        const int x2 = x1 + captionButtonWidth(expected.ctx.gfx, c.shown);
        for (int y = 0; y < 480; ++y)
            for (int x = s.right + 1; x < 640; ++x)
                ASSERT_EQ(spinner.screen.pixel(x, y), 0) << c.value << " at (" << x << ", " << y << ")";
        for (int y = s.y; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                ASSERT_EQ(spinner.screen.pixel(x, y), expected.screen.pixel(x, y)) << c.value << " at (" << x << ", " << y << ")";
    }
}

// After a draw-only run, the text style is back to font 3 and the pointer is shown again.
TEST(Spinner, DrawingLeavesTheDefaultTextStyleAndThePointerShown) {
    Rig rig;
    double value = 5;
    runSpinner(rig.ctx.gfx, NodeSpinner, 0, value, true);
    EXPECT_EQ(rig.ctx.painter.textStyle().font, 3);
    EXPECT_TRUE(rig.ctx.gfx.pointerVisible());
}

}  // namespace
}  // namespace tirenka
