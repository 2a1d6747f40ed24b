/*
 * Tests editTextField, a one-line editor opened as a dialog. It takes a position, a title, the
 * text by reference, a count of protected leading characters, a maximum length and a CharSet of
 * accepted characters. It returns true when Enter ended the edit, and after Escape the text is as
 * it was before. Keys are queued on the backend beforehand, some interleaved with callbacks that
 * take mid-edit snapshots. The tests check the resulting text, the beeps, how the selection is
 * drawn, the pointer limits, and that the screen is back as it was after the field closes.
 */
#include "toolkit/text_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using test::Rig;

// Extended keys are sent as a pair: the Extended prefix, then the key's own code.
const std::vector<int> Delete = {key::Extended, key::Delete};
const std::vector<int> Right = {key::Extended, key::Right};

// One editing case: the starting text, the protected prefix length, the maximum length, the
// accepted set, the key groups to queue and the expected text.
struct Edit {
    const char* name;
    std::string initial;
    int protectedLength;
    int maxLength;
    CharSet allowed;
    std::vector<std::vector<int>> keys;  // one group per poll
    std::string result;
};

// Each byte is read as unsigned, so codes of 128 and above stay positive key codes.
std::vector<int> typed(const std::string& s) {
    std::vector<int> codes;
    for (unsigned char c : s) codes.push_back(c);
    return codes;
}

// The text after the edit; `entered` tells whether Enter ended it.
std::string edit(Rig& rig, const Edit& e, bool& entered) {
    // Every key group is queued before the call, and the field reads them until the scripted Enter
    // or Escape.
    for (const auto& group : e.keys) rig.backend.keys(group);
    std::string text = e.initial;
    entered = editTextField(rig.ctx.gfx, 220, 200, "Field", text, e.protectedLength, e.maxLength, e.allowed);
    return text;
}


// Four Backspaces on R12 with one protected character leave R. Delete clears back to the protected
// prefix, and with protectedLength 2 on "R" the prefix holds only the R. Characters outside the
// set are dropped, so 1a.2 -3 gives 123. Input past the maximum is dropped, so 12 plus 3456 with a
// maximum of 4 gives 1234. H, P, K and M are typed as letters.
TEST(TextField, EditsByTheRulesOfTheField) {
    const CharSet name = fileNameChars();
    const CharSet digits = digitChars();
    const Edit cases[] = {
        {"Enter without typing", "R12", 1, 5, name, {{key::Enter}}, "R12"},
        {"typing then Enter", "R", 1, 5, name, {typed("ab"), {key::Enter}}, "Rab"},
        {"Escape after typing", "R1", 1, 5, name, {typed("ab"), {key::Backspace, key::Escape}}, "R1"},
        {"Backspace stops at the protected prefix", "R12", 1, 5, name,
         {{key::Backspace, key::Backspace, key::Backspace, key::Backspace}, {key::Enter}}, "R"},
        {"Delete keeps the protected prefix", "R12", 1, 5, name, {typed("3"), Delete, typed("9"), {key::Enter}}, "R9"},
        {"Delete with no prefix empties", "1000", 0, 9, digits, {Delete, {key::Enter}}, ""},
        {"Delete restores the prefix of the initial text", "R", 2, 5, name,
         {typed("x"), {key::Backspace}, Delete, {key::Enter}}, "R"},
        {"characters outside the set are ignored", "", 0, 9, digits, {typed("1a.2 -3"), {key::Enter}}, "123"},
        {"characters beyond the maximum are ignored", "12", 0, 4, digits, {Right, typed("3456"), {key::Enter}},
         "1234"},
        {"other extended keys are ignored", "7", 0, 9, digits,
         {{key::Extended, key::Up, key::Extended, key::Left}, typed("8"), {key::Enter}}, "78"},
        {"letters that move the pointer elsewhere are typed here", "", 0, 8, name, {typed("HPKM"), {key::Enter}},
         "HPKM"},
        {"code page 860 letters in the set", "", 0, 3, CharSet::of("\x87\x83"), {typed("\x87\x83"), {key::Enter}},
         "\x87\x83"},
    };
    for (const Edit& e : cases) {
        Rig rig;
        bool entered = false;
        EXPECT_EQ(edit(rig, e, entered), e.result) << e.name;
        // entered must be true exactly when the last scripted key is Enter.
        EXPECT_EQ(entered, e.keys.back().back() == key::Enter) << e.name;
        EXPECT_TRUE(rig.backend.scriptDone()) << e.name;
    }
}

// The text opens selected, as in every other program: typing over a value replaces it
// rather than adding to it.
TEST(TextField, TheOpeningTextIsSelectedAndTheFirstCharacterReplacesIt) {
    const CharSet name = fileNameChars();
    const CharSet value = valueChars();
    // On opening, everything after the protected prefix is selected. The first character typed
    // replaces the selection. Backspace removes only the last character, so 390 becomes 39 and
    // then 391. An arrow drops the selection, so k7 is appended to 4. A full five-character field
    // still takes 6 over its selection.
    const Edit cases[] = {
        {"typing replaces the value", "390", 0, 9, value, {typed("1k"), {key::Enter}}, "1k"},
        {"typing replaces all but the protected characters", "R12", 1, 5, name, {typed("ab"), {key::Enter}}, "Rab"},
        {"Backspace keeps the text and erases its last character", "390", 0, 9, value,
         {{key::Backspace}, typed("1"), {key::Enter}}, "391"},
        {"an arrow keeps the text to add to it", "4", 0, 9, value, {Right, typed("k7"), {key::Enter}}, "4k7"},
        {"Delete empties the selected field", "10000", 0, 9, value, {Delete, typed("4k7"), {key::Enter}}, "4k7"},
        {"only the first character replaces", "", 0, 9, value, {typed("4k7"), {key::Enter}}, "4k7"},
        {"Escape after typing over it", "390", 0, 9, value, {typed("1k"), {key::Escape}}, "390"},
        {"a full field takes a character over its selection", "12345", 0, 5, value, {typed("6"), {key::Enter}}, "6"},
    };
    for (const Edit& e : cases) {
        Rig rig;
        bool entered = false;
        EXPECT_EQ(edit(rig, e, entered), e.result) << e.name;
        // Replacing the selection does not count as overflow, so none of these cases beeps.
        EXPECT_EQ(rig.backend.beeps(), 0) << e.name;
    }
}

// The selection is shown inverted: dark behind the text, where an unselected text has
// the field's light face.
TEST(TextField, TheSelectionIsShownInverted) {
    Rig rig;
    const test::DialogBox box = test::probeDialog(rig, 220, 200, "Field", "01390");
    // Counts dark grey pixels in the probed dialog box, extended 13 pixels to the right and below.
    const auto darkPixels = [&] {
        int count = 0;
        for (int y = box.y + 1; y <= box.y + box.height + 13; ++y)
            for (int x = box.x + 1; x <= box.x + box.width + 13; ++x) count += rig.screen.pixel(x, y) == colour::DarkGrey;
        return count;
    };
    int selected = 0, plain = 0;
    // The first count is taken while 390 is still selected. Right drops the selection before the
    // second count, and Escape closes the field. More than half the text's area dark means a dark
    // background, and fewer than half but more than zero means only the digits' strokes are dark.
    rig.backend.call([&] { selected = darkPixels(); })
        .keys(Right)
        .call([&] { plain = darkPixels(); })
        .key(key::Escape);
    std::string text = "390";
    editTextField(rig.ctx.gfx, 220, 200, "Field", text, 0, 9, valueChars());
    const int textWidth = rig.ctx.painter.textWidth("390");
    const int textHeight = rig.ctx.painter.textHeight("390");
    // Behind the selected text the face is dark; the digits' own strokes are what is
    // dark once the selection is gone.
    EXPECT_GT(selected, textWidth * textHeight / 2);
    EXPECT_LT(plain, textWidth * textHeight / 2);
    EXPECT_GT(plain, 0);
}

// A character the field leaves out is never lost unnoticed: each one beeps, and only those.
TEST(TextField, EachCharacterLeftOutBeeps) {
    const CharSet digits = digitChars();
    struct Case {
        Edit edit;
        int beeps;
    } cases[] = {
        {{"all taken", "", 0, 9, digits, {typed("123"), {key::Enter}}, "123"}, 0},
        {{"outside the set", "", 0, 9, digits, {typed("1k0,5"), {key::Enter}}, "105"}, 2},
        {{"beyond the maximum", "12", 0, 4, digits, {Right, typed("3456"), {key::Enter}}, "1234"}, 2},
        {{"outside the set over the selected text, which stays selected", "390", 0, 9, digits,
          {typed("k5"), {key::Enter}}, "5"},
         1},
        {{"Backspace at the protected prefix and extended keys are no characters", "R", 1, 5, fileNameChars(),
          {{key::Backspace, key::Extended, key::Up}, {key::Enter}}, "R"},
         0},
        {{"a value field takes every printable character", "", 0, 9, valueChars(),
          {typed("10K 1,5\xE6~"), {key::Enter}}, "10K 1,5\xE6~"},
         0},
    };
    for (const Case& c : cases) {
        Rig rig;
        bool entered = false;
        EXPECT_EQ(edit(rig, c.edit, entered), c.edit.result) << c.edit.name;
        EXPECT_EQ(rig.backend.beeps(), c.beeps) << c.edit.name;
    }
}

TEST(CharSets, AValueFieldTakesEveryPrintableCodeAndNoControlCode) {
    const CharSet value = valueChars();
    // Codes 32 to 126 and 128 to 255 must be accepted, and codes 0 to 31 and 127 refused.
    for (int code = 0; code < 256; ++code) {
        const bool printable = (code >= 32 && code < 127) || code >= 128;
        EXPECT_EQ(value.contains(code), printable) << code;
    }
}

TEST(TextField, ThePointerIsConfinedToTheFieldWhileItIsOpen) {
    Rig rig;
    test::paintPattern(rig.screen);
    const auto before = test::snapshot(rig.screen);
    const test::DialogBox box = test::probeDialog(rig, 220, 200, "Field", "01abc");
    // The move to (0, 0) is a poll taken while the field is open, and the callback reads the
    // limits then. They run from 7 pixels inside the box's corner to just past the text, and down
    // to the box's bottom.
    rig.backend.move(0, 0).call([&] {
        EXPECT_EQ(rig.backend.limitX1(), box.x + 7);
        EXPECT_EQ(rig.backend.limitY1(), box.y + 7);
        EXPECT_EQ(rig.backend.limitX2(), box.x + 7 + box.width + 1);  // just past the text
        EXPECT_EQ(rig.backend.limitY2(), box.y + box.height);
    });
    rig.backend.key(key::Enter);
    std::string text = "abc";
    editTextField(rig.ctx.gfx, 220, 200, "Field", text, 0, 9, letterChars());
    // After Enter the limits return to the full screen, and the painted pattern underneath is back
    // exactly as it was.
    EXPECT_EQ(rig.backend.limitX1(), 0);
    EXPECT_EQ(rig.backend.limitX2(), 639);  // free again, and still on the screen
    EXPECT_TRUE(test::snapshot(rig.screen) == before);
}

// Typing x after the protected R must change the screen, and Backspace must give back exactly the
// pixels the field had when it opened.
TEST(TextField, TypingAndErasingACharacterLeavesTheFieldAsItOpened) {
    Rig rig;
    test::paintPattern(rig.screen);
    std::vector<uint8_t> opened, typedOne, erased;
    rig.backend.call([&] { opened = test::snapshot(rig.screen); })
        .text("x")
        .call([&] { typedOne = test::snapshot(rig.screen); })
        .key(key::Backspace)
        .call([&] { erased = test::snapshot(rig.screen); })
        .key(key::Escape);
    std::string text = "R";
    editTextField(rig.ctx.gfx, 220, 200, "Name", text, 1, 5, fileNameChars());
    EXPECT_FALSE(typedOne == opened);
    EXPECT_TRUE(erased == opened);
}

// All forty W's are kept, since the maximum is 47. The screen must still equal the painted pattern
// after closing, so no text stroke is left outside the field.
TEST(TextField, ATextWiderThanTheFieldIsNeverDrawnOutsideIt) {
    Rig rig;
    test::paintPattern(rig.screen);
    const auto before = test::snapshot(rig.screen);
    rig.backend.text(std::string(40, 'W')).key(key::Enter);
    std::string text;
    editTextField(rig.ctx.gfx, 220, 200, "N", text, 0, 47, letterChars());
    EXPECT_EQ(text, std::string(40, 'W'));
    EXPECT_TRUE(test::snapshot(rig.screen) == before);
}

}  // namespace
}  // namespace tirenka
