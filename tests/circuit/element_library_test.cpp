/*
 * Tests the element type table. Type numbers 1..ElementTypeCount map to kinds and back. Each
 * template text holds one name and default per parameter, and the defaults must pass the parameter
 * checks. Kinds map to engine component kinds, and one-character codes lead back to the lowest
 * type that uses them. The tests also cover parameter text limits, names in both languages, icons,
 * the defaults of a new element, and how completeTerminals fills the corner terminals that were
 * not stored.
 */
#include "circuit/element_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

namespace tirenka {
namespace {

using enum ElementKind;

// The palette's item codes are type numbers: each names its kind and comes back from
// it, and no number outside the library names one.
TEST(ElementLibrary, TypeNumbersNameTheirKindsAndNoOthers) {
    // Every number in range must round-trip: number → kind → number, and kind at position n-1 of
    // ElementKinds.
    for (int n = 1; n <= ElementTypeCount; ++n) {
        const std::optional<ElementKind> kind = kindOfTypeNumber(n);
        ASSERT_TRUE(kind) << n;
        EXPECT_EQ(typeNumber(*kind), n);
        EXPECT_EQ(ElementKinds[static_cast<size_t>(n - 1)], *kind);
    }
    EXPECT_EQ(kindOfTypeNumber(1), Resistor);
    EXPECT_EQ(kindOfTypeNumber(18), Wire);
    EXPECT_EQ(kindOfTypeNumber(ElementTypeCount), Jump9);
    // Nor a click outside (0), a group's item (77), or a number whose low byte is a type.
    for (int n : {0, -1, ElementTypeCount + 1, 77, 257, INT_MIN, INT_MAX}) EXPECT_FALSE(kindOfTypeNumber(n)) << n;
}

TEST(ElementLibrary, TemplateFieldsKeepTheirPaddingSpaces) {
    struct Case {
        ElementKind type;
        int field;
        std::string name;
        std::string defaultText;
    };
    const Case cases[] = {
        {Resistor, 1, "R", "1"},          {OpAmp, 1, "GB (Hz)", "1e6"},   {OpAmp, 2, "Rout   ", "75"},
        {Transformer, 1, "L1 ", "1"},     {Transformer, 3, "M  ", "0.9"}, {VoltageSource, 1, "V   ", "1"},
        {VoltageSource, 2, "Type", "AC"}, {NpnTransistor, 4, "hoe", "0"}, {PMosfet, 2, "gds", "0"},
        // Outside 1..paramCount there is no field.
        {Resistor, 0, "", ""},            {Resistor, 2, "", ""},          {Ground, 1, "", ""},
    };
    for (const Case& c : cases) {
        const TemplateField f = parseTemplateField(c.type, c.field);
        EXPECT_EQ(f.name, c.name) << typeNumber(c.type) << "/" << c.field;
        EXPECT_EQ(f.defaultText, c.defaultText) << typeNumber(c.type) << "/" << c.field;
    }
}

TEST(ElementLibrary, EveryTemplateFieldHasANameAndAUsableDefault) {
    for (ElementKind t : ElementKinds) {
        const ElementType& row = elementType(t);
        // A template holds one '=' and one '!' per parameter, so both counts must equal
        // paramCount.
        const auto count = [&](char c) {
            return std::count(row.templateText.begin(), row.templateText.end(), c);
        };
        EXPECT_EQ(count('='), row.paramCount) << row.nameEn;
        EXPECT_EQ(count('!'), row.paramCount) << row.nameEn;
        EXPECT_EQ(isComponentType(t), row.paramCount > 0) << row.nameEn;
        for (int n = 1; n <= row.paramCount; ++n) {
            const TemplateField f = parseTemplateField(t, n);
            EXPECT_FALSE(f.name.empty()) << row.nameEn << "/" << n;
            EXPECT_LE(f.defaultText.size(), ParamTextMax) << row.nameEn << "/" << n;
            // The signal-type field is checked as a type word ("AC"), and every other field as a
            // number.
            const bool usable = isSignalTypeField(t, n) ? checkSignalTypeText(f.defaultText)
                                                        : checkParamText(f.defaultText);
            EXPECT_TRUE(usable) << row.nameEn << "/" << n << " " << f.defaultText;
        }
    }
}

// The engine's kinds are the component rows, with their numbers; a connection has none.
TEST(ElementLibrary, ComponentKindsAreExactlyTheComponentRows) {
    for (ElementKind t : ElementKinds) {
        const ElementType& row = elementType(t);
        EXPECT_EQ(row.kind, t);
        const std::optional<ComponentKind> kind = componentKind(row.kind);
        ASSERT_EQ(kind.has_value(), row.role == ElementRole::Component) << row.nameEn;
        if (kind) {
            // A component kind's numeric value equals its type number, so it can be converted back
            // with elementKind.
            EXPECT_EQ(static_cast<int>(*kind), typeNumber(t)) << row.nameEn;
            EXPECT_EQ(elementKind(*kind), t) << row.nameEn;
        }
    }
}

TEST(ElementLibrary, OnlyTheSourcesHaveASignalTypeField) {
    for (ElementKind t : ElementKinds) {
        for (int n = 1; n <= 4; ++n) {
            // Only the second field of a voltage or current source is a signal-type field. Fields
            // 1 to 4 are checked for every kind.
            EXPECT_EQ(isSignalTypeField(t, n), (t == VoltageSource || t == CurrentSource) && n == 2)
                << typeNumber(t) << "/" << n;
        }
    }
}

TEST(ElementLibrary, FindTypeByCodeGivesTheLowestMatchingType) {
    const std::pair<char, ElementKind> found[] = {
        {'R', Resistor}, {'E', Vcvs},    {'G', Vccs},      {'Q', NpnTransistor}, {'q', PnpTransistor},
        {'M', NMosfet},  {'m', PMosfet}, {'\\', Diagonal}, {'=', Ground},        {'-', Wire},
        {'+', Cross},    {'1', Jump1},   {'9', Jump9},     {'V', VoltageSource},
    };
    for (auto [code, type] : found) EXPECT_EQ(findTypeByCode(code), type) << code;
    for (char code : {'X', 'r', 'e', '0', ' ', '\0', '\x84'}) {
        EXPECT_FALSE(findTypeByCode(code).has_value()) << static_cast<int>(code);
    }
}

TEST(ElementLibrary, EveryCodeLeadsBackToItsTypeExceptTheSharedOnes) {
    for (ElementKind t : ElementKinds) {
        // Ccvs shares Vcvs's code and Cccs shares Vccs's, so the lookup returns the lower of each
        // pair.
        const ElementKind expected = t == Ccvs ? Vcvs : t == Cccs ? Vccs : t;
        EXPECT_EQ(findTypeByCode(elementType(t).code), expected) << typeNumber(t);
    }
}

// Accepts magnitudes from 1e-12 up to 1e9, zero with either sign, leading spaces and exponent
// forms. It refuses anything beyond those bounds, trailing spaces, unit suffixes such as "k",
// words, hex and empty text. For example, 1000000000 passes but 1000000001 does not.
TEST(ElementLibrary, CheckParamTextLimitsTheValue) {
    for (const char* text : {"1e9", "-1e9", "0", "-0", "1e-12", "-1e-12", ".5", "75", "  3.3",
                             "+1E+3", "0e-400", "1000000000"}) {
        EXPECT_TRUE(checkParamText(text)) << text;
    }
    for (const char* text : {"1.5e9", "-1.5e9", "1000000001", "1e-13", "-5e-13", "9.99e-13", "",
                             "1k", "1e", "1 ", "AC", "inf", "nan", "0x1", "1e400", "1e-400"}) {
        EXPECT_FALSE(checkParamText(text)) << text;
    }
}

TEST(ElementLibrary, SignalTypeIsExactlyACInEitherCase) {
    EXPECT_TRUE(checkSignalTypeText("AC"));
    EXPECT_TRUE(checkSignalTypeText("ac"));
    for (const char* text : {"Ac", "aC", " AC", "AC ", "DC", "", "A", "ACAC"}) {
        EXPECT_FALSE(checkSignalTypeText(text)) << text;
    }
}

TEST(ElementLibrary, NamesInBothLanguages) {
    EXPECT_EQ(elementTypeName(VoltageSource, Language::Portuguese), "Tens\x84o");  // Tensão in code page 860
    EXPECT_EQ(elementTypeName(VoltageSource, Language::English), "Voltage");
    EXPECT_EQ(elementTypeName(Gyrator, Language::Portuguese), "Girador");
    EXPECT_EQ(elementTypeName(Gyrator, Language::English), "Girator");
    EXPECT_EQ(elementTypeName(Wire, Language::English), "wire");
    for (ElementKind t : ElementKinds) {
        // Names are limited to 9 characters in both languages, and every type has from 2 to 4
        // terminals.
        EXPECT_LE(elementType(t).namePt.size(), 9u) << typeNumber(t);
        EXPECT_LE(elementType(t).nameEn.size(), 9u) << typeNumber(t);
        const int terminals = elementType(t).terminalCount;
        EXPECT_TRUE(terminals >= 2 && terminals <= 4) << typeNumber(t);
    }
}

TEST(ElementLibrary, IconsLeaveTheTerminalPointsFree) {
    for (ElementKind t : ElementKinds) {
        const ElementType& row = elementType(t);
        // Bit 0x8000 of icon row 0 must be clear in every icon. A two-terminal icon must keep all
        // of row 0 clear.
        EXPECT_EQ(row.icon[0] & 0x8000, 0) << row.nameEn;  // row 0, column 0 is t1
        if (row.terminalCount == 2) {
            EXPECT_EQ(row.icon[0], 0) << row.nameEn;
        }
    }
}

TEST(ElementLibrary, ControlledSourcesOfCurrentCopyThoseOfVoltage) {
    for (auto [copy, source] : {std::pair{Ccvs, Vcvs}, std::pair{Cccs, Vccs}}) {
        const ElementType& a = elementType(copy);
        const ElementType& b = elementType(source);
        EXPECT_EQ(a.code, b.code);
        EXPECT_EQ(a.terminalCount, b.terminalCount);
        EXPECT_EQ(a.paramCount, b.paramCount);
        EXPECT_EQ(a.templateText, b.templateText);
        EXPECT_EQ(a.icon, b.icon);
        EXPECT_NE(a.nameEn, b.nameEn);
    }
}

TEST(ElementLibrary, NoOtherTwoTypesShareAnIcon) {
    for (ElementKind a : ElementKinds) {
        for (ElementKind b : ElementKinds) {
            if (b <= a) continue;
            // The only pairs allowed the same icon are the current-controlled sources and their
            // voltage-controlled counterparts.
            const bool copies = (a == Vcvs && b == Ccvs) || (a == Vccs && b == Cccs);
            EXPECT_EQ(elementType(a).icon == elementType(b).icon, copies) << typeNumber(a) << " " << typeNumber(b);
        }
    }
}

TEST(ElementLibrary, NewElementTakesTheCodeAndTheDefaults) {
    struct Case {
        ElementKind type;
        std::string name;
        std::array<std::string, 4> params;
    };
    // A new element is named by its type's code, so Cccs gets "G", and its parameters hold the
    // template defaults. Connections get empty parameters.
    const Case cases[] = {
        {Resistor, "R", {"1", "", "", ""}},          {Transformer, "N", {"1", "1", "0.9", ""}},
        {OpAmp, "A", {"1e6", "75", "", ""}},         {NpnTransistor, "Q", {"100", "1", "0", "0"}},
        {VoltageSource, "V", {"1", "AC", "", ""}},   {Cccs, "G", {"1", "", "", ""}},
        {Diagonal, "\\", {"", "", "", ""}},          {Jump9, "9", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        const Element e = newElement(c.type);
        EXPECT_EQ(e.type, c.type);
        EXPECT_EQ(e.name, c.name) << typeNumber(c.type);
        EXPECT_EQ(e.params, c.params) << typeNumber(c.type);
    }
}

TEST(ElementLibrary, CompleteTerminalsFillsTheUnstoredCorners) {
    // Adding 1 or 256 to p moves to a neighbouring point along one direction or the other, and
    // adding 257 moves to the diagonal neighbour.
    const GridPos p = makeGridPos(10, 20);
    struct Case {
        ElementKind type;
        std::array<GridPos, 4> stored;  // t1..tk as a file gives them, the rest garbage
        std::array<GridPos, 4> complete;
    };
    // Each case checks how completeTerminals fills the slots a file does not store. With two
    // terminals, t3 and t4 repeat t1 and t2. With three, t4 becomes the corner opposite t1: for
    // example, t1 = p gives t4 = p + 257, and t1 = p + 257 gives t4 = p. With four, nothing is
    // touched, so even the stored 7 stays.
    const Case cases[] = {
        // Two terminals, either way along a row or a column.
        {Resistor, {p, GridPos(p + 1), 7, 7}, {p, GridPos(p + 1), p, GridPos(p + 1)}},
        {Resistor, {p, GridPos(p + 256), 7, 7}, {p, GridPos(p + 256), p, GridPos(p + 256)}},
        {Resistor, {GridPos(p + 256), p, 7, 7}, {GridPos(p + 256), p, GridPos(p + 256), p}},
        {Ground, {GridPos(p + 1), p, 7, 7}, {GridPos(p + 1), p, GridPos(p + 1), p}},
        // Three terminals: t4 is the corner opposite t1, whichever way the cell lies.
        {NpnTransistor, {p, GridPos(p + 256), GridPos(p + 1), 7},
         {p, GridPos(p + 256), GridPos(p + 1), GridPos(p + 257)}},
        {Diagonal, {GridPos(p + 257), GridPos(p + 1), GridPos(p + 256), 7},
         {GridPos(p + 257), GridPos(p + 1), GridPos(p + 256), p}},
        {OpAmp, {GridPos(p + 1), p, GridPos(p + 257), 7},
         {GridPos(p + 1), p, GridPos(p + 257), GridPos(p + 256)}},
        // Four terminals are all stored.
        {Transformer, {p, GridPos(p + 1), GridPos(p + 256), 7}, {p, GridPos(p + 1), GridPos(p + 256), 7}},
    };
    for (const Case& c : cases) {
        Element e = newElement(c.type);
        e.terminals = c.stored;
        completeTerminals(e);
        EXPECT_EQ(e.terminals, c.complete) << "type " << typeNumber(c.type) << " t1 " << c.stored[0];
    }
}

}  // namespace
}  // namespace tirenka
