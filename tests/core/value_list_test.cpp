/*
 * Tests readValueList, which splits a text at a chosen separator into TypedValue entries whose
 * stored texts fit a field length. Each item is either a single typed value or a range written as
 * two ends, "..", a slash and a count. The separator decides what a comma means: with a blank
 * separator it is a decimal point, while with a comma separator it splits values. On failure,
 * refused names the first bad item and no values are kept.
 */
#include "core/value_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tirenka {
namespace {

constexpr std::size_t ParameterField = 9;

// Collects only the stored texts, in list order, so a whole list is compared with one EXPECT_EQ.
std::vector<std::string> texts(const ValueList& list) {
    std::vector<std::string> out;
    for (const TypedValue& v : list.values) out.push_back(v.text);
    return out;
}

TEST(ValueList, TypedValuesAndRangesInTheOrderTyped) {
    const struct {
        const char* text;
        char separator;
        std::vector<std::string> stored;
    } cases[] = {
        {"1k 2k2 4k7", ' ', {"1000", "2200", "4700"}},
        {"  1k   2,2k ", ' ', {"1000", "2200"}},  // a decimal comma where blanks separate
        {"1k,2.2k,4k7", ',', {"1000", "2200", "4700"}},
        {"1k..10k/5", ' ', {"1000", "1780", "3160", "5620", "10000"}},
        {"10n..1n/3", ',', {"1E-8", "3.16E-9", "1E-9"}},  // downwards
        {"47 1k..100k/3 1M", ' ', {"47", "1000", "10000", "100000", "1000000"}},
        {"1234..5678/2", ' ', {"1234", "5678"}},  // the ends as typed
        {"", ' ', {}},
    };
    // The expectations show a range's inner values stored with fewer digits (1k..10k/5 steps by
    // the fourth root of ten, so 1778.3 is stored as "1780"), while the ends keep their typed
    // digits, as "1234..5678/2" shows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ValueList list = readValueList(c.text, c.separator, ParameterField);
        EXPECT_TRUE(list.ok()) << list.refused;
        EXPECT_EQ(texts(list), c.stored);
    }
}

TEST(ValueList, ARangesValuesAreSpacedLogarithmically) {
    // Seven values from 1 to 1M make six equal steps of a factor of ten each.
    const ValueList list = readValueList("1..1M/7", ' ', ParameterField);
    ASSERT_EQ(list.values.size(), 7u);
    double expected = 1;
    for (const TypedValue& v : list.values) {
        // Exact equality, not a tolerance: each value must come out as an exact power of ten.
        EXPECT_EQ(v.value, expected);
        expected *= 10;
    }
}

TEST(ValueList, TheFirstItemThatIsNoValueOrRangeIsNamedAndNothingIsKept) {
    const struct {
        const char* text;
        char separator;
        const char* refused;
    } cases[] = {
        {"1k abc 2k", ' ', "abc"},
        {"1k 1.234567p", ' ', "1.234567p"},  // does not fit the field
        {"1,5", ',', ""},                     // two values: the comma separates
        {"1k..10k", ' ', "1k..10k"},          // no count
        {"1k..10k/1", ' ', "1k..10k/1"},
        {"1k..10k/1001", ' ', "1k..10k/1001"},
        {"0..10k/3", ' ', "0..10k/3"},        // no logarithm of 0
        {"-1k..10k/3", ' ', "-1k..10k/3"},
        {"1k..10k/x", ' ', "1k..10k/x"},
        {"1k/3..10k", ' ', "1k/3..10k"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ValueList list = readValueList(c.text, c.separator, ParameterField);
        EXPECT_EQ(list.refused, c.refused);
        // Values are checked as empty only on refusal, because "1,5" with a comma separator has an
        // empty refused text and keeps its values.
        if (!list.ok()) {
            EXPECT_TRUE(list.values.empty());
        }
    }
    // With a comma separator, "1,5" becomes the two values 1 and 5.
    EXPECT_EQ(readValueList("1,5", ',', ParameterField).values.size(), 2u);
}

}  // namespace
}  // namespace tirenka
