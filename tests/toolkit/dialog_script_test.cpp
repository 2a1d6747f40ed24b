/*
 * Checks how a dialog script is split into items. Each "!" ends an item, the first two characters
 * of an item are read as its code through itemCode, and the rest becomes its text, cut to 32
 * characters. expectItems compares a parsed script item by item against a table of expected code
 * and text pairs. The cases pin the edges: empty scripts, trailing bangs, one-character items,
 * kept blanks and the cap of one hundred items.
 */
#include "toolkit/dialog_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tirenka {
namespace {

// One expected item. The cases write a separator as code 0 with an empty text.
struct Item {
    int code;
    std::string text;
};

// Stops at once on a count mismatch, so the loop below never indexes past either vector. Each
// message names the 1-based item and the script.
void expectItems(const std::string& script, const std::vector<Item>& expected) {
    std::vector<DialogItem> items = parseDialogScript(script);
    ASSERT_EQ(items.size(), expected.size()) << "script \"" << script << "\"";
    for (std::size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(items[k].code, expected[k].code) << "item " << k + 1 << " of \"" << script << "\"";
        EXPECT_EQ(items[k].text, expected[k].text) << "item " << k + 1 << " of \"" << script << "\"";
    }
}

TEST(DialogScript, ItemsAreCutAtEveryBang) {
    struct Case {
        std::string script;
        std::vector<Item> items;
    } cases[] = {
        {"01Open!02Save", {{1, "Open"}, {2, "Save"}}},
        {"01Open!--!02Save", {{1, "Open"}, {0, ""}, {2, "Save"}}},  // "--" is no number: a separator
        {"!!", {{0, ""}, {0, ""}, {0, ""}}},
        {"", {{0, ""}}},
        {"01Ok!", {{1, "Ok"}, {0, ""}}},                    // a final "!" adds an empty separator
        {"7!01A", {{0, ""}, {1, "A"}}},                     // one character: code 0, no text
        {"05", {{5, ""}}},                                  // a code without a text
        {"98- Ok ", {{98, "- Ok "}}},                       // blanks are kept
        {"90Nome : R1   !--", {{90, "Nome : R1   "}, {0, ""}}},
    };
    for (const Case& c : cases) expectItems(c.script, c.items);
}

TEST(DialogScript, SeparatorsKeepTheirTextForTheWidth) {
    expectItems("01A!00wide separator!02B", {{1, "A"}, {0, "wide separator"}, {2, "B"}});
}

TEST(DialogScript, CodesAreReadAsTheNumberReaderReadsThem) {
    struct Case {
        const char* code;
        int value;
    } cases[] = {
        {"01", 1},  {"98", 98}, {" 5", 5},  {"5 ", 0},  {"  ", 0},   {"--", 0},   {"-1", 255}, {"+7", 7},
        {"- ", 0},  {" -", 0},  {"$F", 15}, {"$a", 10}, {"$G", 0},   {"$ ", 0},   {"ab", 0},   {"00", 0},
        {"1x", 0},
    };
    // The table pins the reader's quirks. A leading blank is skipped but a trailing one gives 0,
    // "$" reads hexadecimal in either letter case, any other non-digit gives 0, and "-1" comes out
    // as 255.
    for (const Case& c : cases) EXPECT_EQ(itemCode(c.code), c.value) << "code \"" << c.code << "\"";
}

TEST(DialogScript, TextsAreCutToThirtyTwoCharacters) {
    const std::string long40(40, 'x');
    // Forty characters of text leave only the first 32, and the item after the bang is not
    // affected.
    std::vector<DialogItem> items = parseDialogScript("01" + long40 + "!02y");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, std::string(32, 'x'));
    EXPECT_EQ(items[1].text, "y");
}

TEST(DialogScript, AScriptOfMoreThanAHundredItemsIsCutAtTheHundredth) {
    // Item 1 plus 99 bare "!00" items make exactly 100, so "!07last" is item 101. It must be
    // dropped, which is why the last item's code is 0 and not 7.
    std::string script = "01first";
    for (int k = 2; k <= 100; ++k) script += "!00";
    script += "!07last";  // item 101
    std::vector<DialogItem> items = parseDialogScript(script);
    ASSERT_EQ(items.size(), 100u);
    EXPECT_EQ(items.front().code, 1);
    EXPECT_EQ(items.back().code, 0);
    // 150 bangs would make 151 empty items, and the same cap of 100 applies.
    EXPECT_EQ(parseDialogScript(std::string(150, '!')).size(), 100u);
}

}  // namespace
}  // namespace tirenka
