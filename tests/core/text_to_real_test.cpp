/*
 * Tests textToReal, a strict decimal reader. It accepts leading spaces, an optional sign, digits
 * with an optional point and an optional exponent, and rounds to the nearest double. Anything else
 * gives ok false with value 0: trailing characters, words for infinity or NaN, hexadecimal forms,
 * and values a double cannot hold.
 */
#include "core/text_to_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tirenka {
namespace {

struct Accepted {
    std::string text;
    double value;
};

TEST(TextToReal, ReadsPlainDecimalNumbers) {
    const Accepted cases[] = {
        {"1", 1},          {"75", 75},          {"007", 7},        {"+3", 3},
        {"-2.5", -2.5},    {".5", 0.5},         {"-.5", -0.5},     {"5.", 5},
        {"1e6", 1e6},      {"1E6", 1e6},        {"1e+6", 1e6},     {"1.5E-3", 1.5e-3},
        {"   42", 42},     {"  -1e-12", -1e-12}, {"0", 0},          {"0.1", 0.1},
        {"1e9", 1e9},      {"00.000e000", 0},   {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const Accepted& c : cases) {
        const RealConversion r = textToReal(c.text);
        EXPECT_TRUE(r.ok) << c.text;
        EXPECT_EQ(r.value, c.value) << c.text;
    }
}

// Extra digits are rounded, not cut: 0.30000000000000004 reads as exactly 0.1 + 0.2.
TEST(TextToReal, RoundsLongDigitStringsToTheNearestDouble) {
    EXPECT_EQ(textToReal("123456789012345678901234567890").value, 1.2345678901234568e29);
    EXPECT_EQ(textToReal("0.30000000000000004").value, 0.1 + 0.2);
}

TEST(TextToReal, NegativeZeroKeepsItsSign) {
    const RealConversion r = textToReal("-0");
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(std::signbit(r.value));
}

// Spaces may lead ("   42") but not trail, and tabs are refused anywhere. The whole string counts,
// including an embedded NUL, so "1" followed by NUL fails.
TEST(TextToReal, RefusesEverythingButTheWholeDecimalForm) {
    const std::string refused[] = {
        "",       "   ",      "1 ",     " 1 ",    "\t1",     "1\t",    "1k",    "1e",
        "1e+",    "1E-",      "e5",     ".",      "-",       "+",      "+-1",   "--1",
        "- 1",    "1 e5",     "1.2.3",  "1e5.0",  "1e2e3",   "1,5",    "inf",   "-inf",
        "INF",    "infinity", "nan",    "NaN",    "0x10",    "0X1p3",  "1p3",   "1d3",
        ".e1",    "+.",       std::string("1\0", 2),
    };
    for (const std::string& text : refused) {
        const RealConversion r = textToReal(text);
        EXPECT_FALSE(r.ok) << '"' << text << '"';
        EXPECT_EQ(r.value, 0) << '"' << text << '"';
    }
}

TEST(TextToReal, RefusesValuesADoubleCannotHold) {
    // Beyond the largest double, or nonzero and below the smallest: a typing slip, not
    // infinity or a silent zero.
    for (const char* text : {"1e400", "-1e400", "1.7976931348623159e308", "1e-400", "-2e-324",
                             "1e99999999999999999999", "1e-99999999999999999999"}) {
        const RealConversion r = textToReal(text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_EQ(r.value, 0) << text;
    }
}

// 1e-310 is subnormal but still representable, so it is accepted. Only a nonzero value that would
// become zero is refused.
TEST(TextToReal, KeepsTinyValuesThatADoubleCanStillHold) {
    const RealConversion r = textToReal("1e-310");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.value, 1e-310);
    EXPECT_TRUE(textToReal("0e-999").ok);  // zero is zero at any exponent
}

}  // namespace
}  // namespace tirenka
