#include "toolkit/text_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"

namespace tirenka {
namespace {

using test::Rig;

const std::vector<int> Delete = {key::Extended, key::Delete};

struct Edit {
    const char* name;
    std::string initial;
    int protectedLength;
    int maxLength;
    CharSet allowed;
    std::vector<std::vector<int>> keys;  // one group per poll
    std::string result;
};

std::vector<int> typed(const std::string& s) {
    std::vector<int> codes;
    for (unsigned char c : s) codes.push_back(c);
    return codes;
}

// The text after the edit; `entered` tells whether Enter ended it.
std::string edit(Rig& rig, const Edit& e, bool& entered) {
    for (const auto& group : e.keys) rig.backend.keys(group);
    std::string text = e.initial;
    entered = editTextField(rig.ctx.gfx, 220, 200, "Field", text, e.protectedLength, e.maxLength, e.allowed);
    return text;
}


TEST(TextField, EditsByTheRulesOfTheField) {
    const CharSet name = fileNameChars();
    const CharSet digits = digitChars();
    const Edit cases[] = {
        {"Enter without typing", "R12", 1, 5, name, {{key::Enter}}, "R12"},
        {"typing then Enter", "R1", 1, 5, name, {typed("ab"), {key::Enter}}, "R1ab"},
        {"Escape after typing", "R1", 1, 5, name, {typed("ab"), {key::Backspace, key::Escape}}, "R1"},
        {"Backspace stops at the protected prefix", "R12", 1, 5, name,
         {{key::Backspace, key::Backspace, key::Backspace, key::Backspace}, {key::Enter}}, "R"},
        {"Delete keeps the protected prefix", "R12", 1, 5, name, {typed("3"), Delete, typed("9"), {key::Enter}}, "R9"},
        {"Delete with no prefix empties", "1000", 0, 9, digits, {Delete, {key::Enter}}, ""},
        {"Delete restores the prefix of the initial text", "R", 2, 5, name,
         {typed("x"), {key::Backspace}, Delete, {key::Enter}}, "R"},
        {"characters outside the set are ignored", "", 0, 9, digits, {typed("1a.2 -3"), {key::Enter}}, "123"},
        {"characters beyond the maximum are ignored", "12", 0, 4, digits, {typed("3456"), {key::Enter}}, "1234"},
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
        EXPECT_EQ(entered, e.keys.back().back() == key::Enter) << e.name;
        EXPECT_TRUE(rig.backend.scriptDone()) << e.name;
    }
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
        {{"beyond the maximum", "12", 0, 4, digits, {typed("3456"), {key::Enter}}, "1234"}, 2},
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
    rig.backend.move(0, 0).call([&] {
        EXPECT_EQ(rig.backend.limitX1(), box.x + 7);
        EXPECT_EQ(rig.backend.limitY1(), box.y + 7);
        EXPECT_EQ(rig.backend.limitX2(), box.x + 7 + box.width + 1);  // just past the text
        EXPECT_EQ(rig.backend.limitY2(), box.y + box.height);
    });
    rig.backend.key(key::Enter);
    std::string text = "abc";
    editTextField(rig.ctx.gfx, 220, 200, "Field", text, 0, 9, letterChars());
    EXPECT_EQ(rig.backend.limitX1(), 0);
    EXPECT_EQ(rig.backend.limitX2(), 639);  // free again, and still on the screen
    EXPECT_TRUE(test::snapshot(rig.screen) == before);
}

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
    std::string text = "R12";
    editTextField(rig.ctx.gfx, 220, 200, "Name", text, 1, 5, fileNameChars());
    EXPECT_FALSE(typedOne == opened);
    EXPECT_TRUE(erased == opened);
}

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
