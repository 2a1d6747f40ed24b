/*
 * Tests the element properties dialog at two levels. elementDialogScript is compared as text:
 * "!"-separated items, each led by a two-digit code (90 name, 01 to 03 values, 91 to 98 actions,
 * "--" a separator), in code page 860. The interactive tests first queue input in the headless
 * backend, then call editElement, which plays that input; scriptDone shows all of it was used.
 * clickAt places the pointer, test::choose picks an item, typeIntoField answers a value field and
 * dismissMessage closes a message. Outcomes are read from parameter text, beep counts, the
 * context's state flags and golden screen images.
 */
#include "editor/properties_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "core/codepage860.h"
#include "editor/schematic_drawing.h"
#include "editor_fixture.h"
#include "support/golden.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

using enum ElementKind;
using test::addElement;
using test::at;
using test::Rig;

// A fixed pointer position, so the dialog opens at the same place in every test and propertiesBox
// can find it.
constexpr int ClickX = 200, ClickY = 300;

using namespace propertyCode;

// The dialog of element i as a click at (ClickX, ClickY) opens it.
void clickAt(Rig& rig) { rig.ctx.pointer = {ClickX, ClickY, 1, ClickX, ClickY}; }

TEST(PropertiesScript, ShowsNameValuesAndTheActionsOfTheElement) {
    struct Case {
        const char* name;
        ElementKind type;
        Language language;
        const char* script;  // UTF-8
    } cases[] = {
        {"resistor", Resistor, Language::Portuguese, "90Nome : R1   !--!01R : 1000!--!94- Copiar!93- Mover!95- Deletar!97- Refletir!91- Ajustar!98- Ok"},
        {"voltage source", VoltageSource, Language::English,
         "90Name : V    !--!01V    : 1!02Type : AC!--!94- Copy!93- Move!95- Delete!97- Reflex!91- Tune!98- Ok"},
        {"voltage source in Portuguese", VoltageSource, Language::Portuguese,
         "90Nome : V    !--!01V    : 1!02Tipo : AC!--!94- Copiar!93- Mover!95- Deletar!97- Refletir!91- Ajustar!98- Ok"},
        {"op-amp can be inverted", OpAmp, Language::English,
         "90Name : A    !--!01GB (Hz) : 1e6!02Rout    : 75!--!94- Copy!93- Move!95- Delete!96- Invert!97- Reflex!91- Tune!98- Ok"},
        {"wire", Wire, Language::English, "93- Move!92- Extend!95- Delete!98- Ok"},
        {"ground", Ground, Language::Portuguese, "94- Copiar!93- Mover!95- Deletar!97- Refletir!98- Ok"},
        {"cross", Cross, Language::English, "94- Copy!93- Move!95- Delete!97- Reflex!98- Ok"},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.ctx.settings.language = c.language;
        int i = addElement(rig.ctx, c.type, at(70, 70), at(70, 71), at(71, 70));
        // Only the resistor's name and value are set; the other cases read the defaults addElement
        // gives, such as V with value 1 and type AC.
        if (c.type == Resistor) {
            rig.ctx.circuit.element(i).name = "R1";
            rig.ctx.circuit.element(i).params[0] = "1000";
        }
        // The expected text is written in UTF-8 and converted, since the script is compared in
        // code page 860.
        EXPECT_EQ(elementDialogScript(rig.ctx, i), utf8ToCp860(c.script)) << c.name;
    }
}

// With Rout = 0 the op-amp is ideal and GB is not used: its line says so.
TEST(PropertiesScript, TheGbLineOfAnIdealOpAmpSaysSo) {
    // Each gbLine keeps its "!" delimiters so the search matches the value items whole, not a
    // prefix of a longer item.
    struct Case {
        const char* rout;
        Language language;
        const char* gbLine;
    } cases[] = {
        {"0", Language::English, "!01GB (Hz) : 1e6  (ideal: Rout = 0)!02Rout    : 0!"},
        {"0", Language::Portuguese, "!01GB (Hz) : 1e6  (ideal: Rout = 0)!02Rout    : 0!"},
        {"0.0", Language::English, "!01GB (Hz) : 1e6  (ideal: Rout = 0)!02Rout    : 0.0!"},
        {"75", Language::English, "!01GB (Hz) : 1e6!02Rout    : 75!"},
        {"1E-12", Language::English, "!01GB (Hz) : 1e6!02Rout    : 1E-12!"},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.ctx.settings.language = c.language;
        const int i = addElement(rig.ctx, OpAmp, at(70, 70), at(70, 71), at(71, 70));
        // params[1] is Rout; "0" and "0.0" both count as zero and add the ideal note to the GB
        // line, while "1E-12" does not.
        rig.ctx.circuit.element(i).params[1] = c.rout;
        EXPECT_NE(elementDialogScript(rig.ctx, i).find(c.gbLine), std::string::npos)
            << c.rout << ": " << elementDialogScript(rig.ctx, i);
    }
}

// A GB of 0 behind a nonzero Rout leaves an op-amp with no gain: refused as typed,
// whichever of the two values makes the pair.
TEST(PropertiesDialog, AnOpAmpWithoutGainBandwidthIsRefusedUnlessIdeal) {
    // Field 1 is GB and field 2 is Rout. For example, with GB 0 typing 75 into Rout is refused and
    // typing 0 there is stored, while typing 10Meg into GB is stored as 10000000; "-0" counts as
    // zero too.
    struct Case {
        const char* gb;
        const char* rout;
        int field;
        const char* typed;
        const char* stored;  // nothing when refused
    } cases[] = {
        {"1e6", "75", 1, "0", nullptr},        {"0", "0", 2, "75", nullptr},  {"1e6", "75", 1, "-0", nullptr},
        {"1e6", "0", 1, "0", "0"},             {"0", "75", 2, "0", "0"},
        {"0", "75", 1, "10Meg", "10000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gb) + " " + c.rout + " " + c.typed);
        Rig rig;
        const int i = addElement(rig.ctx, OpAmp, at(70, 70), at(70, 71), at(71, 70));
        Element& amp = rig.ctx.circuit.element(i);
        amp.params[0] = c.gb;
        amp.params[1] = c.rout;
        // The field's text before the edit, which a refused value must leave in place.
        const std::string before = amp.params[static_cast<size_t>(c.field - 1)];
        clickAt(rig);
        test::choose(rig, c.field);
        test::typeIntoField(rig, c.typed);
        // On refusal the message is waited for and dismissed, and Escape leaves the reopened field
        // so the queued Ok can still be chosen.
        if (!c.stored) {
            test::waitForDialog(rig);
            rig.backend.call(
                [&] { EXPECT_EQ(rig.ctx.gfx.dialogs.item(1).text, "Invalid parameter : " + std::string(c.typed)); });
            test::dismissMessage(rig);
            test::keysIntoField(rig, {key::Escape});
        }
        test::choose(rig, Ok);
        // Runs the dialog of element i against everything queued above.
        editElement(rig.ctx, i);
        EXPECT_TRUE(rig.backend.scriptDone());
        const std::string& after = amp.params[static_cast<size_t>(c.field - 1)];
        EXPECT_EQ(after, c.stored ? std::string(c.stored) : before);
        // Exactly one beep comes with a refusal; an accepted value is silent.
        EXPECT_EQ(rig.backend.beeps(), c.stored ? 0 : 1);
    }
}

TEST(PropertiesScript, InvertIsOfferedForLargerComponentsOnly) {
    Rig rig;
    for (ElementKind type : ElementKinds) {
        int i = addElement(rig.ctx, type, at(70, 70), at(70, 71), at(71, 70));
        // Item code 96 is Invert; the expected set relies on the order of ElementKind, taking the
        // ranges Transformer to PMosfet and Vcvs to Cccs.
        bool offered = elementDialogScript(rig.ctx, i).find("!96") != std::string::npos;
        bool expected = (type >= Transformer && type <= PMosfet) || (type >= Vcvs && type <= Cccs);
        EXPECT_EQ(offered, expected) << typeNumber(type);
    }
}

TEST(PropertiesScript, TheTransformersColonsLineUp) {
    Rig rig;
    int i = addElement(rig.ctx, Transformer, at(70, 70), at(70, 71), at(71, 70));
    test::propertiesBox(rig, i, ClickX, ClickY);
    // Items 3..5 are the three values with codes 1, 2, 3.
    const DialogState& d = rig.ctx.gfx.dialogs;
    // Item 1 is the name and item 2 the separator, so values start at item 3; each name is padded
    // to four characters, putting the colon at index 4, as in "L1  : 1".
    for (int k = 3; k <= 5; ++k) {
        EXPECT_EQ(d.item(k).code, k - 2);
        EXPECT_EQ(d.item(k).text.find(':'), 4u) << d.item(k).text;
    }
    EXPECT_EQ(d.item(3).text, "L1  : 1");
    EXPECT_EQ(d.item(5).text, "M   : 0.9");
}

TEST(PropertiesDialog, ValuesAreAskedForUntilAcceptable) {
    struct Case {
        ElementKind type;
        int field;
        std::vector<std::string> attempts;  // all but the last rejected
    } cases[] = {
        {Resistor, 1, {"1e10", "1e9"}},
        {Resistor, 1, {"1e-13", "0"}},
        {Resistor, 1, {"-1e-13", "", "1.5e9", "-1e9"}},
        {Resistor, 1, {"1e-12"}},
        {VoltageSource, 2, {"DC", "Ac", "ac"}},
        {VoltageSource, 2, {"AC"}},
    };
    // Worked cases: 1e10 is over the limit and 1e9 is taken; 1e-13 is refused while 0 and 1e-12
    // are taken. For the source's type, DC and Ac are refused and only ac or AC is taken.
    for (const Case& c : cases) {
        Rig rig;
        int i = addElement(rig.ctx, c.type, at(70, 70), at(71, 70));
        clickAt(rig);
        test::choose(rig, c.field);
        for (size_t k = 0; k < c.attempts.size(); ++k) {
            test::typeIntoField(rig, c.attempts[k]);
            // Each rejected attempt raises a message that must be dismissed before the next text
            // is typed; the last, accepted attempt raises none.
            if (k + 1 < c.attempts.size()) test::dismissMessage(rig);
        }
        test::choose(rig, Ok);
        editElement(rig.ctx, i);
        EXPECT_TRUE(rig.backend.scriptDone()) << c.attempts.back();
        // An accepted text is stored exactly as typed, so 1e9 stays 1e9 and ac stays lowercase.
        EXPECT_EQ(rig.ctx.circuit.element(i).params[static_cast<size_t>(c.field - 1)], c.attempts.back());
        // One beep per rejected attempt.
        EXPECT_EQ(rig.backend.beeps(), static_cast<int>(c.attempts.size()) - 1) << c.attempts.back();
        EXPECT_FALSE(rig.ctx.state.invalidData);
    }
}

TEST(PropertiesDialog, AValueTypedAsEngineersWriteItIsStoredAndShownAsAPlainDecimal) {
    struct Case {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"10k", "10000"},          {"4k7", "4700"},     {"2n2", "2.2E-9"}, {"2.2n", "2.2E-9"},
        {"1,5", "1.5"},            {"1.5M", "1500000"}, {"1M5", "1500000"}, {"100Meg", "100000000"},
        {"100MEG", "100000000"},   {"1G", "1E9"},       {"1p", "1E-12"},   {"100\xE6", "0.0001"},
        {"3m3", "0.0033"},         {"-4k7", "-4700"},   {"1e6", "1e6"},    {"0.0000022", "0.0000022"},
        // longer than the field, but its value's digits fit
        {"0.000000001", "1E-9"},   {"000000000047", "47"},
    };
    // Worked forms: a suffix inside the digits marks the decimal point, so 4k7 is 4700 and 3m3 is
    // 0.0033. M and Meg in any case mean 1e6 while m means 1e-3. 2n2 becomes 2.2E-9 and 1G becomes
    // 1E9 in exponent form, whereas 0.0000022 stays as typed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rig rig;
        int i = addElement(rig.ctx, Resistor, at(70, 70), at(71, 70));
        // A reference, so the checks after editElement read the stored text.
        const std::string& param = rig.ctx.circuit.element(i).params[0];
        clickAt(rig);
        test::choose(rig, 1);
        test::typeIntoField(rig, c.typed);
        // The dialog shows again with the value's line as item 3, already converted, before Ok is
        // chosen.
        test::waitForDialogWith(rig, Ok);
        rig.backend.call([&] { EXPECT_EQ(rig.ctx.gfx.dialogs.item(3).text, "R : " + c.stored); });
        test::choose(rig, Ok);
        editElement(rig.ctx, i);
        EXPECT_TRUE(rig.backend.scriptDone());
        EXPECT_EQ(param, c.stored);
        EXPECT_TRUE(checkParamText(param)) << "the circuit file's reader takes it";
        EXPECT_EQ(rig.backend.beeps(), 0);
        EXPECT_TRUE(rig.ctx.state.circuitChanged);
        EXPECT_FALSE(rig.ctx.state.invalidData);
    }
}

// The field opens with the value selected: what is typed replaces it, as "1k" over "390"
// and "4k7" over "10000", which once became 3901000 and 100004700.
TEST(PropertiesDialog, TypingOverAValueReplacesIt) {
    struct Case {
        const char* before;
        const char* typed;
        const char* stored;
    } cases[] = {{"390", "1k", "1000"}, {"10000", "4k7", "4700"}, {"1E-9", "1", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rig rig;
        const int i = addElement(rig.ctx, Resistor, at(70, 70), at(71, 70));
        std::string& param = rig.ctx.circuit.element(i).params[0];
        param = c.before;
        clickAt(rig);
        test::choose(rig, 1);
        // Raw keys then Enter, so nothing but the selection the field opens with can remove the
        // old text.
        std::vector<int> keys(c.typed, c.typed + std::strlen(c.typed));
        keys.push_back(key::Enter);
        test::keysIntoField(rig, keys);
        test::choose(rig, Ok);
        editElement(rig.ctx, i);
        EXPECT_TRUE(rig.backend.scriptDone());
        EXPECT_EQ(param, c.stored);
        EXPECT_EQ(rig.backend.beeps(), 0);
    }
}

// The field opens with the value selected, shown inverted; it shows every character as
// typed, the micro sign too; the dialog then shows the value's plain decimal text.
TEST(PropertiesPictures, ATypedValueAndTheTextStoredForIt) {
    Rig rig;
    Context& ctx = rig.ctx;
    int i = addElement(ctx, Capacitor, at(70, 70), at(71, 70));
    redrawSchematic(ctx);
    clickAt(rig);
    test::choose(rig, 1);
    test::waitForDialog(rig);
    rig.backend.idle().call([&] {
        EXPECT_TRUE(test::matchesGolden(rig.screen, "editor/value_field_selected", 0, 0, 639, 437));
    });
    // Extended then Delete removes the selected value; the literal is split after \xE6 so that the
    // 7 is not read as part of the hex escape.
    rig.backend.keys({key::Extended, key::Delete}).text("4\xE6" "7").idle().call([&] {
        EXPECT_TRUE(test::matchesGolden(rig.screen, "editor/value_field_typed", 0, 0, 639, 437));
    });
    rig.backend.key(key::Enter);
    test::waitForDialogWith(rig, Ok);
    rig.backend.idle().call([&] {
        EXPECT_TRUE(test::matchesGolden(rig.screen, "editor/value_stored_plain", 0, 0, 639, 437));
    });
    test::choose(rig, Ok);
    editElement(ctx, i);
    EXPECT_TRUE(rig.backend.scriptDone());
    // The typed 4, micro sign, 7 is 4.7e-6, stored as 0.0000047.
    EXPECT_EQ(ctx.circuit.element(i).params[0], "0.0000047");
}

// Nothing typed is dropped: a text that is no acceptable value in any form gets the
// beep and "Invalid parameter" with the text, then the field again with that very text to mend.
TEST(PropertiesDialog, ATextThatIsNoAcceptableValueIsRejectedWhole) {
    const std::string rejected[] = {
        "10K",        // no suffix in that case: not 10
        "1,5,",       // not 15
        "10x",        "1kk", "4.7k7", "1meg", "4k7e3", "1 k", "--5",
        "1T",         // a number, beyond 1e9
        "0.1p",       // a number, below 1e-12
        "1.234567p",  // a number, but 1.234567E-12 does not fit in nine characters
        // more digits than the field holds: refused whole, never cut to what fits
        "999999999999", "1.00000000001", "2200000000000000",
    };
    for (const std::string& typed : rejected) {
        SCOPED_TRACE(typed);
        Rig rig;
        int i = addElement(rig.ctx, Resistor, at(70, 70), at(71, 70));
        const std::string& param = rig.ctx.circuit.element(i).params[0];
        const std::string before = param;
        clickAt(rig);
        test::choose(rig, 1);
        test::typeIntoField(rig, typed);
        test::waitForDialog(rig);
        rig.backend.call([&] {
            // As much of the text as a dialog's line holds.
            EXPECT_EQ(rig.ctx.gfx.dialogs.item(1).text, ("Invalid parameter : " + typed).substr(0, MaxItemTextLength));
            EXPECT_EQ(rig.backend.beeps(), 1);
            // While the message is up, the element already holds the rejected text and invalidData
            // is set.
            EXPECT_EQ(param, typed);
            EXPECT_TRUE(rig.ctx.state.invalidData);
        });
        test::dismissMessage(rig);
        test::waitForDialog(rig);
        rig.backend.call([&] { EXPECT_EQ(rig.ctx.gfx.dialogs.item(1).text, typed) << "offered for mending"; });
        // Escape out of the reopened field, then Ok: the old value comes back and nothing counts
        // as changed.
        rig.backend.key(key::Escape);
        test::choose(rig, Ok);
        editElement(rig.ctx, i);
        EXPECT_TRUE(rig.backend.scriptDone());
        EXPECT_EQ(param, before);
        EXPECT_FALSE(rig.ctx.state.circuitChanged);
        EXPECT_FALSE(rig.ctx.state.invalidData);
    }
}

TEST(PropertiesDialog, EscapeAfterRejectedValuesGivesBackTheLastAcceptedOne) {
    struct Case {
        const char* name;
        ElementKind type;
        int field;
        std::vector<std::string> rejected;  // typed and rejected, in turn
        std::string accepted;               // the value before the edit
        std::string shownLine;              // the value's line when the dialog shows again
        int refusedKeys;                    // the "5" typed before Escape, which a letters' field refuses
    } cases[] = {
        {"one rejected value", Resistor, 1, {"1e10"}, "1000", "R : 1000", 0},
        {"two rejected values", Resistor, 1, {"1e10", "--5"}, "1000", "R : 1000", 0},
        {"the source's type", VoltageSource, 2, {"DC"}, "AC", "Type : AC", 1},
        {"nothing rejected", Resistor, 1, {}, "1000", "R : 1000", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        int i = addElement(rig.ctx, c.type, at(70, 70), at(71, 70));
        std::string& param = rig.ctx.circuit.element(i).params[static_cast<size_t>(c.field - 1)];
        // Only the resistor needs a value set; the source's type starts as AC.
        if (c.type == Resistor) param = "1000";
        clickAt(rig);
        test::choose(rig, c.field);
        for (const std::string& text : c.rejected) {
            test::typeIntoField(rig, text);
            test::dismissMessage(rig);
        }
        test::waitForDialog(rig);
        rig.backend.call([&] {
            // Meanwhile the element holds the text last rejected, which the field offers for mending.
            EXPECT_EQ(param, c.rejected.empty() ? c.accepted : c.rejected.back());
            EXPECT_EQ(rig.ctx.state.invalidData, !c.rejected.empty());
        });
        // Key 27 is the Escape code, the same key as key::Escape elsewhere.
        rig.backend.text("5").key(27);
        test::waitForDialogWith(rig, Ok);
        // item(field + 2) is the value's line, since values start at item 3.
        rig.backend.call([&] { EXPECT_EQ(rig.ctx.gfx.dialogs.item(c.field + 2).text, c.shownLine); });
        test::choose(rig, Ok);
        editElement(rig.ctx, i);
        EXPECT_TRUE(rig.backend.scriptDone());
        EXPECT_EQ(param, c.accepted);
        EXPECT_FALSE(rig.ctx.state.invalidData);
        EXPECT_FALSE(rig.ctx.state.circuitChanged);
        // Beeps are one per rejection plus the refused 5 in the type field, so 1 + 1 = 2 for the
        // source's case.
        EXPECT_EQ(rig.backend.beeps(), static_cast<int>(c.rejected.size()) + c.refusedKeys);
    }
}

TEST(PropertiesDialog, AValueEditMarksWhatItChanges) {
    struct Case {
        const char* name;
        ElementKind type;
        const char* typed;  // nullptr: Enter without typing
        bool circuitChanged, resultsValid, nodesNumbered;
        double analysisNode;
    } cases[] = {
        {"resistor 1000 to 0", Resistor, "0", true, false, false, 3},
        {"resistor 1000 to 2000", Resistor, "2000", true, false, true, 3},
        {"inductor 1000 to 0", Inductor, "0", true, false, false, 3},
        {"capacitor 1000 to 0: no short", Capacitor, "0", true, false, true, 3},
        {"the same text again", Resistor, "1000", false, true, true, 3},
        {"Enter without typing", Resistor, nullptr, false, true, true, 3},
    };
    // Per the case names, a resistor or inductor set to 0 clears nodesNumbered while a capacitor
    // at 0 does not. Any changed value clears resultsValid, retyping the same text or pressing
    // Enter alone changes nothing, and analysisNode stays 3 throughout.
    for (const Case& c : cases) {
        Rig rig;
        Context& ctx = rig.ctx;
        int i = addElement(ctx, c.type, at(70, 70), at(71, 70));
        ctx.circuit.element(i).params[0] = "1000";
        // Both start true so each case shows which of them the edit clears.
        ctx.state.resultsValid = ctx.state.nodesNumbered = true;
        ctx.settings.analysisNode = 3;
        clickAt(rig);
        test::choose(rig, 1);
        if (c.typed) {
            test::typeIntoField(rig, c.typed);
        } else {
            test::waitForDialog(rig);
            // Key 13 is Enter, accepting the field unchanged.
            rig.backend.key(13);
        }
        test::choose(rig, Ok);
        editElement(ctx, i);
        EXPECT_TRUE(rig.backend.scriptDone()) << c.name;
        EXPECT_EQ(ctx.state.circuitChanged, c.circuitChanged) << c.name;
        EXPECT_EQ(ctx.state.resultsValid, c.resultsValid) << c.name;
        EXPECT_EQ(ctx.state.nodesNumbered, c.nodesNumbered) << c.name;
        EXPECT_EQ(ctx.settings.analysisNode, c.analysisNode) << c.name;
    }
}

TEST(PropertiesDialog, RenamingKeepsTheCodeLetterAndTheResults) {
    Rig rig, fresh;
    Context& ctx = rig.ctx;
    int i = addElement(ctx, Resistor, at(70, 70), at(71, 70));
    redrawSchematic(ctx);
    ctx.state.resultsValid = true;
    clickAt(rig);
    test::choose(rig, Name);
    test::waitForDialog(rig);
    rig.backend.keys({8, 8, 8}).text("X1!Z9").key(13);  // "!" is not allowed; at most 5
    test::choose(rig, Ok);
    editElement(ctx, i);
    EXPECT_TRUE(rig.backend.scriptDone());
    // The leading R stays; with "!" refused, the typed X1Z9 follows it and fills the five
    // characters.
    EXPECT_EQ(ctx.circuit.element(i).name, "RX1Z9");
    EXPECT_TRUE(ctx.state.circuitChanged);
    // A rename leaves resultsValid as it was.
    EXPECT_TRUE(ctx.state.resultsValid);
    // With names shown the schematic is redrawn with the new name.
    addElement(fresh.ctx, Resistor, at(70, 70), at(71, 70));
    fresh.ctx.circuit.element(1).name = "RX1Z9";
    redrawSchematic(fresh.ctx);
    EXPECT_TRUE(std::equal(fresh.screen.row(0), fresh.screen.row(434), rig.screen.row(0)));
}

TEST(PropertiesDialog, AClickOutsideShowsTheDialogAgainInThePlace) {
    Rig rig;
    Context& ctx = rig.ctx;
    redrawSchematic(ctx);
    int i = addElement(ctx, Resistor, at(70, 70), at(71, 70));
    clickAt(rig);
    // propertiesBox gives the first dialog's place on screen, used to check where the second one
    // appears.
    const test::DialogBox box = test::propertiesBox(rig, i, ClickX, ClickY);
    int opened = 0;
    // After the click outside the dialog shows again; the queued call runs once, while it shows.
    test::clickOutside(rig);
    rig.backend.call([&] {
        ++opened;
        // The second dialog stands where the first stood: its face shows at the same rows.
        EXPECT_EQ(rig.screen.pixel(box.x + 5, box.rowY(1) - 6), colour::Grey);
    });
    test::choose(rig, Ok);
    editElement(ctx, i);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(rig.backend.scriptDone());
    EXPECT_FALSE(ctx.state.circuitChanged);
    // A click outside is no Copy, so nothing is left pending.
    EXPECT_FALSE(ctx.editor.copyPending);
}

// Escape closes the dialog at once, keeping a value changed before it.
TEST(PropertiesDialog, EscapeClosesIt) {
    Rig rig;
    Context& ctx = rig.ctx;
    redrawSchematic(ctx);
    int i = addElement(ctx, Resistor, at(70, 70), at(71, 70));
    clickAt(rig);
    test::choose(rig, 1);
    test::typeIntoField(rig, "2k2");
    test::waitForDialog(rig);
    rig.backend.key(key::Escape);
    editElement(ctx, i);
    EXPECT_TRUE(rig.backend.scriptDone());
    EXPECT_EQ(ctx.circuit.element(i).params[0], "2200");
    // No dialog remains anywhere on screen.
    EXPECT_FALSE(test::findOpenDialog(rig.screen, ctx.gfx.dialogs).has_value());
}

TEST(PropertiesDialog, ActionsEitherEndTheDialogOrShowItAgain) {
    struct Case {
        const char* name;
        ElementKind type;
        int code;      // the action chosen first
        bool endsDialog;
        int elementsLeft;
        bool reflected, inverted, copyPending;
    } cases[] = {
        {"wire: Delete", Wire, Delete, true, 0, false, false, false},
        {"wire: Ok", Wire, Ok, true, 1, false, false, false},
        {"ground: Reflex closes it", Ground, Reflect, true, 1, true, false, false},
        {"ground: Copy", Ground, Copy, true, 1, false, false, true},
        {"resistor: Reflex shows it again", Resistor, Reflect, false, 1, true, false, false},
        {"transformer: Invert shows it again", Transformer, Invert, false, 1, false, true, false},
        {"transformer: Delete", Transformer, Delete, true, 0, false, false, false},
        {"transformer: Copy", Transformer, Copy, true, 1, false, false, true},
    };
    for (const Case& c : cases) {
        Rig rig;
        Context& ctx = rig.ctx;
        int i = addElement(ctx, c.type, at(70, 70), at(70, 71), at(71, 70));
        const Element before = ctx.circuit.element(i);
        clickAt(rig);
        test::choose(rig, c.code);
        // When the action shows the dialog again, an Ok is queued so the script still ends.
        if (!c.endsDialog) test::choose(rig, Ok);
        editElement(ctx, i);
        EXPECT_TRUE(rig.backend.scriptDone()) << c.name;
        ASSERT_EQ(ctx.circuit.elementCount(), c.elementsLeft) << c.name;
        EXPECT_EQ(ctx.editor.copyPending, c.copyPending) << c.name;
        if (c.copyPending) {
            // Copy records the element's own index as the source.
            EXPECT_EQ(ctx.editor.copySource, i) << c.name;
        }
        if (c.elementsLeft == 0) continue;
        auto expected = before.terminals;
        // Invert swaps terminals 0 with 2 and 1 with 3; Reflect swaps 0 with 1 and 2 with 3.
        if (c.inverted) std::swap(expected[0], expected[2]), std::swap(expected[1], expected[3]);
        if (c.reflected) std::swap(expected[0], expected[1]), std::swap(expected[2], expected[3]);
        EXPECT_EQ(ctx.circuit.element(i).terminals, expected) << c.name;
    }
}

TEST(PropertiesDialog, ItsActionsTakeItsOwnElementWhereAnotherSharesTheClick) {
    // Two transformers side by side: a click in the first one's cell matches both; its
    // dialog belongs to the first, and so do Invert and Delete.
    Rig rig;
    Context& ctx = rig.ctx;
    addElement(ctx, Transformer, at(70, 70), at(70, 71), at(71, 70));
    addElement(ctx, Transformer, at(71, 70), at(71, 71), at(72, 70));
    ctx.circuit.element(1).name = "N1";
    ctx.circuit.element(2).name = "N2";
    // Four grid points of the click's cell; (71, 70) and (71, 71) are also the second
    // transformer's first two terminals, so it matches too.
    ctx.editor.clickPoints = {at(70, 70), at(70, 71), at(71, 70), at(71, 71)};
    const auto secondBefore = ctx.circuit.element(2).terminals;
    clickAt(rig);
    test::choose(rig, Invert);
    test::choose(rig, Delete);
    // The dialog is element 1's, and Invert then Delete act on it; afterwards the second
    // transformer is element 1, keeping its name N2 and its terminals.
    editElement(ctx, 1);
    EXPECT_TRUE(rig.backend.scriptDone());
    ASSERT_EQ(ctx.circuit.elementCount(), 1);
    EXPECT_EQ(ctx.circuit.element(1).name, "N2");
    EXPECT_EQ(ctx.circuit.element(1).terminals, secondBefore);
}

}  // namespace
}  // namespace tirenka
