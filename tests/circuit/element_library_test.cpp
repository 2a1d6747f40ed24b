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
        int type;
        int field;
        std::string name;
        std::string defaultText;
    };
    const Case cases[] = {
        {1, 1, "R", "1"},         {6, 1, "GB (Hz)", "1e6"}, {6, 2, "Rout   ", "75"},
        {4, 1, "L1 ", "1"},       {4, 3, "M  ", "0.9"},     {11, 1, "V   ", "1"},
        {11, 2, "Type", "AC"},    {7, 4, "hoe", "0"},       {10, 2, "gds", "0"},
        // Outside 1..paramCount there is no field.
        {1, 0, "", ""},           {1, 2, "", ""},           {17, 1, "", ""},
    };
    for (const Case& c : cases) {
        const TemplateField f = parseTemplateField(c.type, c.field);
        EXPECT_EQ(f.name, c.name) << c.type << "/" << c.field;
        EXPECT_EQ(f.defaultText, c.defaultText) << c.type << "/" << c.field;
    }
}

TEST(ElementLibrary, EveryTemplateFieldHasANameAndAUsableDefault) {
    for (int t = 1; t <= ElementTypeCount; ++t) {
        const ElementType& row = elementType(t);
        const auto count = [&](char c) {
            return std::count(row.templateText.begin(), row.templateText.end(), c);
        };
        EXPECT_EQ(count('='), row.paramCount) << t;
        EXPECT_EQ(count('!'), row.paramCount) << t;
        EXPECT_EQ(isComponentType(t), row.paramCount > 0) << t;
        for (int n = 1; n <= row.paramCount; ++n) {
            const TemplateField f = parseTemplateField(t, n);
            EXPECT_FALSE(f.name.empty()) << t << "/" << n;
            EXPECT_LE(f.defaultText.size(), ParamTextMax) << t << "/" << n;
            const bool usable = isSignalTypeField(t, n) ? checkSignalTypeText(f.defaultText)
                                                        : checkParamText(f.defaultText);
            EXPECT_TRUE(usable) << t << "/" << n << " " << f.defaultText;
        }
    }
}

// The engine's kinds are the component rows, with their numbers; a connection has none.
TEST(ElementLibrary, ComponentKindsAreExactlyTheComponentRows) {
    for (int t = 1; t <= ElementTypeCount; ++t) {
        const ElementType& row = elementType(t);
        EXPECT_EQ(static_cast<int>(row.kind), t);
        const std::optional<ComponentKind> kind = componentKind(row.kind);
        ASSERT_EQ(kind.has_value(), row.role == ElementRole::Component) << row.nameEn;
        if (kind) {
            EXPECT_EQ(static_cast<int>(*kind), t) << row.nameEn;
        }
    }
}

TEST(ElementLibrary, OnlyTheSourcesHaveASignalTypeField) {
    for (int t = 1; t <= ElementTypeCount; ++t) {
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(isSignalTypeField(t, n), (t == 11 || t == 12) && n == 2) << t << "/" << n;
        }
    }
}

TEST(ElementLibrary, FindTypeByCodeGivesTheLowestMatchingType) {
    const std::pair<char, int> found[] = {
        {'R', 1},  {'E', 13}, {'G', 14}, {'Q', 7},  {'q', 8},  {'M', 9},  {'m', 10},
        {'\\', 19}, {'=', 17}, {'-', 18}, {'+', 20}, {'1', 21}, {'9', 29}, {'V', 11},
    };
    for (auto [code, type] : found) EXPECT_EQ(findTypeByCode(code), type) << code;
    for (char code : {'X', 'r', 'e', '0', ' ', '\0', '\x84'}) {
        EXPECT_FALSE(findTypeByCode(code).has_value()) << static_cast<int>(code);
    }
}

TEST(ElementLibrary, EveryCodeLeadsBackToItsTypeExceptTheSharedOnes) {
    for (int t = 1; t <= ElementTypeCount; ++t) {
        const int expected = t == 15 ? 13 : t == 16 ? 14 : t;
        EXPECT_EQ(findTypeByCode(elementType(t).code), expected) << t;
    }
}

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
    EXPECT_EQ(elementTypeName(11, Language::Portuguese), "Tens\x84o");  // Tensão in code page 860
    EXPECT_EQ(elementTypeName(11, Language::English), "Voltage");
    EXPECT_EQ(elementTypeName(5, Language::Portuguese), "Girador");
    EXPECT_EQ(elementTypeName(5, Language::English), "Girator");
    EXPECT_EQ(elementTypeName(18, Language::English), "wire");
    for (int t = 1; t <= ElementTypeCount; ++t) {
        EXPECT_LE(elementType(t).namePt.size(), 9u) << t;
        EXPECT_LE(elementType(t).nameEn.size(), 9u) << t;
        const int terminals = elementType(t).terminalCount;
        EXPECT_TRUE(terminals >= 2 && terminals <= 4) << t;
    }
}

TEST(ElementLibrary, IconsLeaveTheTerminalPointsFree) {
    for (int t = 1; t <= ElementTypeCount; ++t) {
        const ElementType& row = elementType(t);
        EXPECT_EQ(row.icon[0] & 0x8000, 0) << t;  // row 0, column 0 is t1
        if (row.terminalCount == 2) {
            EXPECT_EQ(row.icon[0], 0) << t;
        }
    }
}

TEST(ElementLibrary, ControlledSourcesOfCurrentCopyThoseOfVoltage) {
    for (auto [copy, source] : {std::pair{15, 13}, std::pair{16, 14}}) {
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
    for (int a = 1; a <= ElementTypeCount; ++a) {
        for (int b = a + 1; b <= ElementTypeCount; ++b) {
            const bool copies = (a == 13 && b == 15) || (a == 14 && b == 16);
            EXPECT_EQ(elementType(a).icon == elementType(b).icon, copies) << a << " " << b;
        }
    }
}

TEST(ElementLibrary, NewElementTakesTheCodeAndTheDefaults) {
    struct Case {
        int type;
        std::string name;
        std::array<std::string, 4> params;
    };
    const Case cases[] = {
        {1, "R", {"1", "", "", ""}},        {4, "N", {"1", "1", "0.9", ""}},
        {6, "A", {"1e6", "75", "", ""}},    {7, "Q", {"100", "1", "0", "0"}},
        {11, "V", {"1", "AC", "", ""}},     {16, "G", {"1", "", "", ""}},
        {19, "\\", {"", "", "", ""}},       {29, "9", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        const Element e = newElement(c.type);
        EXPECT_EQ(e.type, c.type);
        EXPECT_EQ(e.name, c.name) << c.type;
        EXPECT_EQ(e.params, c.params) << c.type;
    }
}

TEST(ElementLibrary, CompleteTerminalsFillsTheUnstoredCorners) {
    const GridPos p = makeGridPos(10, 20);
    struct Case {
        int type;
        std::array<GridPos, 4> stored;  // t1..tk as a file gives them, the rest garbage
        std::array<GridPos, 4> complete;
    };
    const Case cases[] = {
        // Two terminals, either way along a row or a column.
        {1, {p, GridPos(p + 1), 7, 7}, {p, GridPos(p + 1), p, GridPos(p + 1)}},
        {1, {p, GridPos(p + 256), 7, 7}, {p, GridPos(p + 256), p, GridPos(p + 256)}},
        {1, {GridPos(p + 256), p, 7, 7}, {GridPos(p + 256), p, GridPos(p + 256), p}},
        {17, {GridPos(p + 1), p, 7, 7}, {GridPos(p + 1), p, GridPos(p + 1), p}},
        // Three terminals: t4 is the corner opposite t1, whichever way the cell lies.
        {7, {p, GridPos(p + 256), GridPos(p + 1), 7},
         {p, GridPos(p + 256), GridPos(p + 1), GridPos(p + 257)}},
        {19, {GridPos(p + 257), GridPos(p + 1), GridPos(p + 256), 7},
         {GridPos(p + 257), GridPos(p + 1), GridPos(p + 256), p}},
        {6, {GridPos(p + 1), p, GridPos(p + 257), 7},
         {GridPos(p + 1), p, GridPos(p + 257), GridPos(p + 256)}},
        // Four terminals are all stored.
        {4, {p, GridPos(p + 1), GridPos(p + 256), 7}, {p, GridPos(p + 1), GridPos(p + 256), 7}},
    };
    for (const Case& c : cases) {
        Element e = newElement(c.type);
        e.terminals = c.stored;
        completeTerminals(e);
        EXPECT_EQ(e.terminals, c.complete) << "type " << c.type << " t1 " << c.stored[0];
    }
}

}  // namespace
}  // namespace tirenka
