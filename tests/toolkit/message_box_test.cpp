/*
 * Tests the modal message helpers. showMessage's box beeps, confines the pointer while open and
 * closes on the first fresh press. reportIoError shows a file error notice, confirm and
 * askContinue show padded Yes and No rows, and the wait box draws without reading input. Input is
 * queued on the headless backend before the blocking call, and call() lambdas inspect the screen
 * and the pointer limits while a box is up. Screen snapshots prove each box puts back what it
 * covered.
 */
#include "toolkit/message_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "dialog_fixture.h"
#include "core/settings.h"
#include "core/text_tables.h"
#include "support/golden.h"
#include "support/ui/dialog_driver.h"
#include "toolkit/panels.h"
#include "toolkit/text_field.h"

namespace tirenka {
namespace {

using test::DialogBox;
using test::Rig;

// Looks up a numbered entry of the message or label table in one language, as a string for
// comparisons and concatenation.
std::string message(int entry, Language language) { return std::string(text(TextTableId::Message, entry, language)); }
std::string label(int entry, Language language) { return std::string(text(TextTableId::Label, entry, language)); }

TEST(MessageBox, ClosesOnTheFirstPressOfAnyButtonOrEnterSpaceOrEscape) {
    struct Case {
        const char* name;
        std::function<void(platform::HeadlessBackend&)> press;
    } cases[] = {
        {"left button", [](auto& b) { b.quickClick(1); }},
        {"right button", [](auto& b) { b.quickClick(2); }},
        {"Enter", [](auto& b) { b.key(key::Enter); }},
        {"Space", [](auto& b) { b.key(key::Space); }},
        {"Escape", [](auto& b) { b.key(key::Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        test::paintPattern(rig.screen);
        const auto before = test::snapshot(rig.screen);
        const std::string script = "01Too many nodes";
        DialogBox box = test::probeDialog(rig, 220, 200, "Error", script);
        bool shown = false;
        rig.backend.idle()
            .call([&] {
                shown = true;
                EXPECT_EQ(rig.backend.beeps(), 1);
                EXPECT_FALSE(test::snapshot(rig.screen) == before);
                // While the box is open, the pointer's left and top limits lie 7 pixels inside the
                // probed corner. The right limit is one pixel past x + 7 + width, and the bottom
                // is y + height.
                EXPECT_EQ(rig.backend.limitX1(), box.x + 7);
                EXPECT_EQ(rig.backend.limitY1(), box.y + 7);
                EXPECT_EQ(rig.backend.limitX2(), box.x + 7 + box.width + 1);
                EXPECT_EQ(rig.backend.limitY2(), box.y + box.height);
            })
            .move(0, 0)  // held inside the box: a move is no answer
            .idle(2);
        c.press(rig.backend);
        showMessage(rig.ctx.gfx, 220, 200, "Error", script, false);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(rig.backend.scriptDone());
        EXPECT_EQ(rig.backend.beeps(), 1);
        EXPECT_TRUE(test::snapshot(rig.screen) == before);
        EXPECT_EQ(rig.backend.limitX1(), 0);
        EXPECT_EQ(rig.backend.limitY2(), 479);  // free again, and still on the screen
    }
}

TEST(MessageBox, APressStillHeldWhenItOpensIsNoAnswer) {
    Rig rig;
    // The button goes down before the box opens, and pollPointer reads it, so the press is already
    // known as held when showMessage starts.
    rig.backend.moveAndPress(300, 300);
    rig.ctx.gfx.pollPointer();  // the press that started the failing step
    const auto before = test::snapshot(rig.screen);
    bool stillShown = false;
    // Three idle polls with the button still down must leave the box on screen. Only the release
    // and a fresh click close it.
    rig.backend.idle(3).call([&] { stillShown = !(test::snapshot(rig.screen) == before); }).release().idle().quickClick();
    showMessage(rig.ctx.gfx, 220, 200, "Attention", "01Nodes changed", true);
    EXPECT_TRUE(stillShown);
    EXPECT_TRUE(rig.backend.scriptDone());
}

TEST(MessageBox, CentredForTheWidthOfTheWholeScript) {
    Rig rig;
    const std::string script = "01Some message";
    // The script's text width is centred on the 640-pixel screen, then shifted by the fixed -21
    // and +30. The box is centred even though it is asked for at x 0.
    const int contentX = (640 - rig.ctx.painter.textWidth(script)) / 2 - 21 + 30;
    rig.backend.idle().call([&] {
        // The outer frame's left edge lies 14 pixels left of the content, with black just outside
        // it.
        EXPECT_EQ(rig.screen.pixel(contentX - 14, 320), colour::White);  // the outer frame's left edge
        EXPECT_EQ(rig.screen.pixel(contentX - 15, 320), colour::Black);
    });
    rig.backend.key(key::Enter);
    showMessage(rig.ctx.gfx, 0, 300, "Error", script, true);
}

TEST(ReportIoError, ASuccessfulOperationShowsNothing) {
    Rig rig;
    const auto before = test::snapshot(rig.screen);
    // A false failure flag makes it return false at once, without polling, beeping or drawing.
    EXPECT_FALSE(reportIoError(rig.ctx.gfx, Language::English, false, "RC", ".CIR", 1));
    EXPECT_EQ(rig.backend.polls(), 0);
    EXPECT_EQ(rig.backend.beeps(), 0);
    EXPECT_TRUE(test::snapshot(rig.screen) == before);
}

TEST(ReportIoError, AFailureNamesTheMessageAndTheFile) {
    Rig rig;
    rig.backend.idle().key(key::Enter);
    EXPECT_TRUE(reportIoError(rig.ctx.gfx, Language::Portuguese, true, "RC", ".CIR", 2));
    EXPECT_EQ(rig.backend.beeps(), 1);
    // The single item, with code 1, is the table text followed by " : " and the stem with its
    // extension.
    EXPECT_EQ(rig.ctx.gfx.dialogs.item(1).text, message(2, Language::Portuguese) + " : RC.CIR");
    EXPECT_EQ(rig.ctx.gfx.dialogs.item(1).code, 1);
}

TEST(Confirm, OnlyYesConfirms) {
    struct Case {
        const char* name;
        std::function<void(platform::HeadlessBackend&)> input;
        bool result;
    } cases[] = {
        {"No, where the pointer starts", [](auto& b) { b.idle().key(key::Enter); }, false},
        {"Yes, one row down", [](auto& b) { b.idle().keys({key::Extended, key::Down}).idle().key(key::Enter); }, true},
        {"a click outside", [](auto& b) { b.idle(2).move(630, 10).quickClick(); }, false},
    };
    // Three cases: Enter on the row where the pointer starts declines, one Down then Enter
    // accepts, and a click outside the box counts as a refusal.
    for (const Case& c : cases) {
        Rig rig;
        c.input(rig.backend);
        EXPECT_EQ(confirm(rig.ctx.gfx, Language::English, message(28, Language::English)), c.result) << c.name;
        EXPECT_TRUE(rig.backend.scriptDone()) << c.name;
    }
}

TEST(Confirm, ChoicesArePaddedByHalfTheTitleAtMostTwenty) {
    struct Case {
        Language language;
        std::string question;
        std::size_t pad;
    } cases[] = {
        {Language::Portuguese, message(27, Language::Portuguese), 12},  // "Confirma reinicialização ?": 26 characters
        {Language::English, message(28, Language::English), 5},         // "Confirm End ?": 13
        {Language::English, std::string(40, 'q'), 20},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.backend.idle().key(key::Enter);
        confirm(rig.ctx.gfx, c.language, c.question);
        const std::string pad(c.pad, ' ');
        const DialogState& d = rig.ctx.gfx.dialogs;
        // Both rows get the same blanks on each side and are cut to the 32-character item limit,
        // so a wide pad can cut off the end of a label.
        EXPECT_EQ(d.item(1).text, (pad + label(44, c.language) + pad).substr(0, 32)) << c.question;
        EXPECT_EQ(d.item(2).text, (pad + label(43, c.language) + pad).substr(0, 32)) << c.question;
        EXPECT_EQ(d.item(2).code, 2);
    }
}

TEST(AskContinue, YesAtTheGivenPlace) {
    Rig rig;
    const std::string title = label(41, Language::English) + " ?";
    const std::string pad(5, ' ');
    const std::string script = "01" + pad + label(44, Language::English) + pad + "!02" + pad + label(43, Language::English) + pad;
    DialogBox box = test::probeDialog(rig, 300, 100, title, script);
    // Clicking row 2 of the box probed at (300, 100) gives true.
    rig.backend.idle().click(box.middleX(), box.rowY(2));
    EXPECT_TRUE(askContinue(rig.ctx.gfx, Language::English, 300, 100));
    EXPECT_EQ(rig.ctx.gfx.dialogs.item(1).text, pad + label(44, Language::English) + pad);
}

TEST(WaitBox, StaysUntilClosedAndReadsNoInput) {
    Rig rig;
    test::paintPattern(rig.screen);
    const auto before = test::snapshot(rig.screen);
    Graphics& g = rig.ctx.gfx;
    showWaitBox(g, Language::English, "Saving");
    // Showing the box reads no input and leaves the pointer free up to the screen's right edge.
    EXPECT_EQ(rig.backend.polls(), 0);
    EXPECT_EQ(rig.backend.limitX2(), 639);  // the pointer is free
    // The text is the middle of three items, between an empty first item and a third item with
    // code 3.
    EXPECT_EQ(g.dialogs.item(1).text, "");
    EXPECT_EQ(g.dialogs.item(2).text, "Saving");
    EXPECT_EQ(g.dialogs.item(3).code, 3);
    const auto withBox = test::snapshot(rig.screen);
    EXPECT_FALSE(withBox == before);
    // The second box replaces the first, so a single close restores the original screen. A further
    // close changes nothing.
    showWaitBox(g, Language::English, "Loading a longer text");  // replaces the first one
    closeWaitBox(g);
    EXPECT_TRUE(test::snapshot(rig.screen) == before);
    closeWaitBox(g);
    EXPECT_TRUE(test::snapshot(rig.screen) == before);
}

// A background with a few shapes, so the pictures show what the dialogs cover.
void drawBackdrop(Rig& rig) {
    platform::Painter& p = rig.ctx.painter;
    p.setFillStyle(1, colour::Cyan);
    p.bar(0, 0, 639, 479);
    p.setColor(colour::Black);
    // Black grid lines every 40 pixels across the 640 by 480 screen.
    for (int x = 0; x < 640; x += 40) p.line(x, 0, x, 479);
    for (int y = 0; y < 480; y += 40) p.line(0, y, 639, y);
}

TEST(MessageBoxPictures, PortugueseNoticeAndRestartConfirmation) {
    Rig rig;
    drawBackdrop(rig);
    rig.backend.idle().call([&] { EXPECT_TRUE(test::matchesGolden(rig.screen, "toolkit/message_box_pt")); });
    rig.backend.key(key::Enter);
    // Enter closes the notice, whose only row is message 23 under label 1 as title.
    showMessage(rig.ctx.gfx, 220, 200, label(1, Language::Portuguese), "01" + message(23, Language::Portuguese), true);

    // Two idle polls pass before the confirmation is pictured, and Enter on the starting row
    // returns false.
    rig.backend.idle(2)
        .call([&] { EXPECT_TRUE(test::matchesGolden(rig.screen, "toolkit/confirm_restart_pt")); })
        .key(key::Enter);
    EXPECT_FALSE(confirm(rig.ctx.gfx, Language::Portuguese, message(27, Language::Portuguese)));
}

// The rightmost pixel of the first row's text, found against the panel's colour.
int textRightEnd(const platform::Screen& screen, const DialogBox& box) {
    // Takes the panel colour 3 pixels inside the corner and scans the first row's band for any
    // other colour. Returns -1 if nothing differs.
    const int panel = screen.pixel(box.x + 3, box.y + 3);
    int right = -1;
    for (int y = box.y + 7; y < box.y + 7 + DialogRowHeight; ++y)
        for (int x = box.x + 3; x < box.x + box.width + 11; ++x)
            if (screen.pixel(x, y) != panel) right = std::max(right, x);
    return right;
}

// Clamped into the box, a pointer coming from the left would cover the first letters; at
// the row's end it stands just past the last one.
TEST(MessageBox, ThePointerWaitsJustPastTheRowsText) {
    for (bool field : {false, true}) {
        Rig rig;
        // The pointer starts at (0, 0), left of where the box opens, and is read before the box
        // appears.
        rig.backend.move(0, 0).idle();
        rig.ctx.gfx.pollPointer();
        int x = -1, limitX2 = -2, textEnd = 0;
        test::waitForDialog(rig);
        rig.backend.call([&] {
            x = rig.backend.readMouse().x;
            limitX2 = rig.backend.limitX2();
            textEnd = textRightEnd(rig.screen, *test::findOpenDialog(rig.screen, rig.ctx.gfx.dialogs));
        });
        // The text field is closed with Escape, and the message box through the helper's
        // dismissal.
        if (field) {
            rig.backend.key(key::Escape);
            std::string text = "Invalid parameter";
            editTextField(rig.ctx.gfx, 220, 200, "Value", text, 0, 20, letterChars());
        } else {
            test::dismissMessage(rig);
            showMessage(rig.ctx.gfx, 220, 200, "Error", "01Invalid parameter", false);
        }
        // The pointer must sit on the right limit, and that must be past the last text pixel by at
        // most 3.
        EXPECT_EQ(x, limitX2) << (field ? "text field" : "message box");
        EXPECT_GT(x, textEnd) << (field ? "text field" : "message box");
        EXPECT_LE(x, textEnd + 3) << (field ? "text field" : "message box");
    }
}

}  // namespace
}  // namespace tirenka
