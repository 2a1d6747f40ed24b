#include "core/typed_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/text_to_real.h"

namespace tirenka {
namespace {

constexpr std::size_t ParameterField = 9;  // an element's value
constexpr std::size_t SweepField = 13;     // the analysis dialog's values

struct Stored {
    std::string typed;
    std::size_t length;
    std::string text;  // what the field stores
    double value;
};

// Typed texts and the plain decimal texts stored for them.
TEST(TypedValue, StoresEveryFormAsAPlainDecimal) {
    const Stored cases[] = {
        // suffixes
        {"10k", ParameterField, "10000", 1e4},
        {"2.2n", ParameterField, "2.2E-9", 2.2e-9},
        {"1.5M", ParameterField, "1500000", 1.5e6},
        {"100Meg", ParameterField, "100000000", 1e8},
        {"100MEG", ParameterField, "100000000", 1e8},
        {"1m", ParameterField, "0.001", 1e-3},
        {"47u", ParameterField, "0.000047", 47e-6},
        {"47\xE6", ParameterField, "0.000047", 47e-6},
        {"1f", ParameterField, "1E-15", 1e-15},
        {"33p", ParameterField, "3.3E-11", 33e-12},
        {"1G", ParameterField, "1E9", 1e9},
        {"1G", 10, "1000000000", 1e9},
        {"2T", ParameterField, "2E12", 2e12},
        // the suffix in place of the point
        {"4k7", ParameterField, "4700", 4700},
        {"2n2", ParameterField, "2.2E-9", 2.2e-9},
        {"1M5", ParameterField, "1500000", 1.5e6},
        {"4\xE6" "7", ParameterField, "0.0000047", 4.7e-6},
        {"1Meg5", ParameterField, "1500000", 1.5e6},
        {"4k", ParameterField, "4000", 4000},
        {"0k1", ParameterField, "100", 100},
        // the comma as the point
        {"1,5", ParameterField, "1.5", 1.5},
        {"1,5k", ParameterField, "1500", 1500},
        {",5", ParameterField, "0.5", 0.5},
        {"2,2e-9", ParameterField, "2.2E-9", 2.2e-9},
        // signs, exponents and the point's other places with a suffix
        {"-4k7", ParameterField, "-4700", -4700},
        {"+1k", ParameterField, "1000", 1000},
        {".5k", ParameterField, "500", 500},
        {"5.k", ParameterField, "5000", 5000},
        {"1e3k", ParameterField, "1000000", 1e6},
        {"1E-3M", ParameterField, "1000", 1000},
        {"0k", ParameterField, "0", 0},
        {" 10k ", ParameterField, "10000", 1e4},
        // a plain decimal that fits stays as typed, so entering it again changes nothing
        {"1e6", ParameterField, "1e6", 1e6},
        {"0.9", ParameterField, "0.9", 0.9},
        {"+5", ParameterField, "+5", 5},
        {"007", ParameterField, "007", 7},
        {"1E-12", ParameterField, "1E-12", 1e-12},
        {"  75 ", ParameterField, "75", 75},
        {"1000000000", 10, "1000000000", 1e9},
        // a plain decimal longer than the field is written in the field's length
        {"1000000000", ParameterField, "1E9", 1e9},
        {"0.00000000047", SweepField, "0.00000000047", 4.7e-10},
        {"0.00000000047", ParameterField, "4.7E-10", 4.7e-10},
        // the value's own digits, however many the typed text had
        {"1.2345678k", ParameterField, "1234.5678", 1234.5678},
        {"1.23456789k", SweepField, "1234.56789", 1234.56789},
        {"4.70000k", ParameterField, "4700", 4700},
        {"0.1p", ParameterField, "1E-13", 1e-13},
    };
    for (const Stored& c : cases) {
        const TypedValue t = readTypedValue(c.typed, c.length);
        EXPECT_TRUE(t.ok) << '"' << c.typed << '"';
        EXPECT_EQ(t.text, c.text) << '"' << c.typed << '"';
        EXPECT_EQ(t.value, c.value) << '"' << c.typed << '"';
        // The stored text is one the circuit file's strict reader takes, as the same double.
        const RealConversion back = textToReal(t.text);
        EXPECT_TRUE(back.ok) << '"' << c.typed << '"';
        EXPECT_EQ(back.value, t.value) << '"' << c.typed << '"';
        EXPECT_EQ(readTypedNumber(c.typed).value, c.value) << '"' << c.typed << '"';
    }
}

TEST(TypedValue, RejectsEveryTextThatIsNoNumberInAnyForm) {
    const std::string rejected[] = {
        // nothing, or no digits
        "", "   ", "k", "-k", "+", ".", ",", "\xE6", "Meg", "e5", ".k",
        // letters that are no suffix, in the wrong case, or after the suffix
        "10K", "10x", "1kk", "1meg", "1mEg", "1Me", "1MeG", "1Mega", "1kHz", "1F", "1P", "1N", "1U", "1g", "1t",
        // a point too many, or the suffix in place of a point that is already there
        "1,5,", "1,000.5", "1.5.", "1..5", "4.7k7", "4k7k", "4k7.", "4k7e3", "4e1k7", "2n2,2",
        // broken exponents and signs
        "1e", "1E+", "1e-", "1ek", "1e3.5", "--5", "+-5", "-+5", "- 5", "5-", "k-5",
        // spaces inside, other separators, other ways of writing numbers
        "1 0", "10 k", "4 k7", "1_000", "1'000", "0x10", "1p3p", "inf", "-inf", "nan", "INF",
        // the micro sign in other encodings: Latin-1 and UTF-8
        "4\xB5", "4\xC2\xB5", "4\xCE\xBC",
        // control characters and a zero byte
        "\t1", "1\t", std::string("1\0", 2), std::string("\0k", 2),
        // values a double cannot hold
        "1e400", "1e308k", "1e-320f", "-1e-330", "1e99999999999999999999", "1e99999999999999999999T",
    };
    for (const std::string& text : rejected) {
        const TypedValue t = readTypedValue(text, SweepField);
        EXPECT_FALSE(t.ok) << '"' << text << '"';
        EXPECT_EQ(t.value, 0) << '"' << text << '"';
        EXPECT_EQ(t.text, "") << '"' << text << '"';
        EXPECT_FALSE(readTypedNumber(text).ok) << '"' << text << '"';
    }
}

TEST(TypedValue, RejectsAValueWhoseTextDoesNotFitRatherThanStoreAnother) {
    struct Case {
        std::string typed;
        std::size_t length;
    } cases[] = {
        {"1.23456789k", ParameterField},  // 1234.56789 or 1.23456789E3: ten characters or more
        {"-1.2345678k", ParameterField},
        {"1.234567p", ParameterField},    // 1.234567E-12
        {"123456789k", ParameterField},   // 123456789000 or 1.23456789E11
        {"0.1", 2},
        {"1k", 2},                        // "1000", "1E3"
        {"1k", 0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(readTypedNumber(c.typed).ok) << c.typed;  // a number, but no text of it fits
        const TypedValue t = readTypedValue(c.typed, c.length);
        EXPECT_FALSE(t.ok) << c.typed;
        EXPECT_EQ(t.text, "") << c.typed;
    }
    EXPECT_EQ(readTypedValue("1k", 3).text, "1E3");
    EXPECT_EQ(readTypedValue("1k", 4).text, "1000");
}

TEST(TypedValue, ZeroAtAnyExponentIsZero) {
    for (const char* text : {"0e99999999999999999999", "0f", "-0,0k", "0k0"}) {
        const TypedNumber n = readTypedNumber(text);
        EXPECT_TRUE(n.ok) << text;
        EXPECT_EQ(n.value, 0) << text;
    }
}

TEST(PlainDecimalText, ShortestDigitsPlainlyWhenTheyFitOtherwiseWithAnExponent) {
    struct Case {
        double value;
        std::size_t length;
        const char* text;  // nullptr: nothing fits
    } cases[] = {
        {4700, 9, "4700"},
        {0.5, 9, "0.5"},
        {-1234.5, 9, "-1234.5"},
        {2.2e-9, 9, "2.2E-9"},
        {2.2e-9, 12, "0.0000000022"},
        {1e9, 9, "1E9"},
        {1e9, 10, "1000000000"},
        {-1.5e-12, 9, "-1.5E-12"},
        {1e-300, 9, "1E-300"},
        {1e-310, 9, "1E-310"},  // below the normal doubles, still read back
        {0, 9, "0"},
        {-0.0, 9, "-0"},
        {0.1 + 0.2, 19, "0.30000000000000004"},
        {0.1 + 0.2, 9, nullptr},
        {1.0 / 3, 9, nullptr},
        {1.7976931348623157e308, 9, nullptr},
        {1.7976931348623157e308, 23, "1.7976931348623157E308"},
        {5, 0, nullptr},
        {INFINITY, 20, nullptr},
        {-INFINITY, 20, nullptr},
        {NAN, 20, nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> text = plainDecimalText(c.value, c.length);
        if (!c.text) {
            EXPECT_FALSE(text) << c.value << " in " << c.length << ": " << text.value_or("");
            continue;
        }
        ASSERT_TRUE(text) << c.value << " in " << c.length;
        EXPECT_EQ(*text, c.text) << c.value;
        EXPECT_EQ(std::signbit(textToReal(*text).value), std::signbit(c.value)) << c.value;
    }
}

// Every short text of the characters that matter gives a value or a rejection, and a
// value's stored text fits its field and reads back as the same double.
TEST(TypedValue, EveryShortTextGivesAValueOrARejection) {
    const std::string alphabet = std::string("0179.,+-eEkmMgGu\xE6 x", 20) + std::string(1, '\0');
    const std::size_t n = alphabet.size();
    int accepted = 0, total = 0;
    for (std::size_t code = 0; code < n * n * n * n; ++code) {
        std::string text;
        for (std::size_t rest = code, k = 0; k < 4; ++k, rest /= n) text += alphabet[rest % n];
        ++total;
        const TypedValue t = readTypedValue(text, ParameterField);
        if (!t.ok) continue;
        ++accepted;
        ASSERT_LE(t.text.size(), ParameterField) << text;
        const RealConversion back = textToReal(t.text);
        ASSERT_TRUE(back.ok) << text;
        ASSERT_EQ(back.value, t.value) << text;
        ASSERT_EQ(readTypedNumber(text).value, t.value) << text;
    }
    // Both outcomes are common among these texts, so the loop checks many of each.
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(total - accepted, 1000);
}

}  // namespace
}  // namespace tirenka
