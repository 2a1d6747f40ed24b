/*
 * Tests fixed-width number text. formatScientific17, 13 and 10 write a sign slot, one digit, 10, 6
 * or 3 fraction digits and a signed exponent, giving 17, 13 or 10 characters when the exponent has
 * two digits. formatFixed writes a fixed-point number left-padded to a width, and roundHalfAway
 * rounds to long long. Rounding starts from the double's shortest decimal and goes half away from
 * zero. Non-finite values become padded words, and values near the largest double are cut rather
 * than rounded so that textToReal can read them back.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/text_to_real.h"

namespace tirenka {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// An input paired with its exact expected text, including the leading space that stands for a plus
// sign.
struct Shown {
    double value;
    std::string text;
};

// The half is judged on the shortest decimal of the double, not on its exact binary value, so
// 1.23456789015 rounds up although it is stored below the half. Negative zero shows a space, not a
// minus.
TEST(NumberFormat, Scientific17RoundsTheDecimalHalfAwayFromZero) {
    const Shown cases[] = {
        {1000, " 1.0000000000E+03"},
        {-1000, "-1.0000000000E+03"},
        {1e-6, " 1.0000000000E-06"},
        {0.9, " 9.0000000000E-01"},
        {9.9999999999995, " 1.0000000000E+01"},  // the carry reaches the exponent
        {9.99999999995, " 1.0000000000E+01"},
        {9.99999999994, " 9.9999999999E+00"},
        {-9.9999999999995e-5, "-1.0000000000E-04"},
        {1.23456789015, " 1.2345678902E+00"},  // the double lies just below the half
        {-1.23456789015, "-1.2345678902E+00"},
        {1.23456789025, " 1.2345678903E+00"},
        {0, " 0.0000000000E+00"},
        {-0.0, " 0.0000000000E+00"},
    };
    for (const Shown& c : cases) EXPECT_EQ(formatScientific17(c.value), c.text) << c.value;
}

// A three-digit exponent makes the text 18 characters. 9.99999999999e99 gains the third digit from
// the carry of its rounding.
TEST(NumberFormat, ScientificExponentsBeyondTwoDigitsGetAThirdDigit) {
    const Shown cases[] = {
        {1e100, " 1.0000000000E+100"},
        {1e-100, " 1.0000000000E-100"},
        {9.99999999999e99, " 1.0000000000E+100"},
        {-1.7976931348623157e308, "-1.7976931348E+308"},  // cut: rounded up it would read as no number
        {1e99, " 1.0000000000E+99"},
    };
    for (const Shown& c : cases) EXPECT_EQ(formatScientific17(c.value), c.text) << c.value;
}

TEST(NumberFormat, TheSmallestDoubleShowsItsShortestDecimal) {
    // Below the normal range a double has few digits; its shortest decimal is what
    // reads back as the same double.
    const double smallest = std::numeric_limits<double>::denorm_min();
    // The shortest decimal here has a single digit, padded with zeros; the next line checks that
    // this text reads back as the same subnormal.
    EXPECT_EQ(formatScientific17(smallest), " 5.0000000000E-324");
    EXPECT_EQ(textToReal(formatScientific17(smallest)).value, smallest);
}

// The shorter forms round the same way: at three fraction digits, 9.9995 carries into the exponent
// and becomes 1.000E+01.
TEST(NumberFormat, ShorterScientificForms) {
    EXPECT_EQ(formatScientific13(1e6), " 1.000000E+06");
    EXPECT_EQ(formatScientific13(1234567.5), " 1.234568E+06");
    EXPECT_EQ(formatScientific13(1.0000015), " 1.000002E+00");  // stored just below the half
    EXPECT_EQ(formatScientific13(-2.5e-7), "-2.500000E-07");
    EXPECT_EQ(formatScientific13(0), " 0.000000E+00");
    EXPECT_EQ(formatScientific10(1000), " 1.000E+03");
    EXPECT_EQ(formatScientific10(0.70710678), " 7.071E-01");
    EXPECT_EQ(formatScientific10(9.9995), " 1.000E+01");
    EXPECT_EQ(formatScientific10(-0.0012345), "-1.235E-03");  // stored just below the half
    EXPECT_EQ(formatScientific10(-0.0), " 0.000E+00");
}

// A space or "-", a digit, ".", `fraction` digits, "E", a sign and two digits.
bool hasScientificShape(const std::string& text, size_t fraction) {
    // Indexing is only reached after the size test passes, because && stops at the first false, so
    // every position checked lies inside the text.
    const auto digits = [&](size_t from, size_t count) {
        for (size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
        }
        return true;
    };
    // The total is fraction + 7: sign slot, lead digit, point, E, exponent sign and two exponent
    // digits. A three-digit exponent therefore fails this shape.
    return text.size() == fraction + 7 && (text[0] == ' ' || text[0] == '-') && digits(1, 1) &&
           text[2] == '.' && digits(3, fraction) && text[fraction + 3] == 'E' &&
           (text[fraction + 4] == '+' || text[fraction + 4] == '-') && digits(fraction + 5, 2);
}

// All values keep two-digit exponents at every width. 9.9999e99 / 10 rounds to 1.000E+99 in the
// 10-character form, still two digits.
TEST(NumberFormat, ScientificFormsKeepTheirShape) {
    for (double v : {1.0, -1.0, 0.5, 123456.789, -9.99999e-38, 1.7e38, 2.9e-39, 3.14159265358979,
                     -0.999999999999, 99.99999, 1e-99, 9.9999e99 / 10}) {
        EXPECT_TRUE(hasScientificShape(formatScientific17(v), 10)) << formatScientific17(v);
        EXPECT_TRUE(hasScientificShape(formatScientific13(v), 6)) << formatScientific13(v);
        EXPECT_TRUE(hasScientificShape(formatScientific10(v), 3)) << formatScientific10(v);
    }
}

// The 17 form keeps 11 significant digits, so the relative error is at most 5e-11. The 13 form
// keeps 7 digits, so its bound is 5e-7.
TEST(NumberFormat, ScientificTextReadsBackAsTheRoundedValue) {
    for (double v : {1.0, -2.0 / 3.0, 1e-6, 123456.789, 6.02214076e23, -1.6e-19}) {
        const RealConversion r17 = textToReal(formatScientific17(v));
        ASSERT_TRUE(r17.ok) << v;
        EXPECT_NEAR(r17.value, v, std::fabs(v) * 5e-11) << v;
        const RealConversion r13 = textToReal(formatScientific13(v));
        ASSERT_TRUE(r13.ok) << v;
        EXPECT_NEAR(r13.value, v, std::fabs(v) * 5e-7) << v;
        // Rounding a shown value again changes nothing.
        EXPECT_EQ(formatScientific13(r13.value), formatScientific13(v)) << v;
    }
}

// Rounding 1.79769313486e308 to eleven digits would write 1.7976931349E+308, beyond the
// largest double: a file saving it could not read it back. Near the largest double the
// digits are cut toward zero instead; everywhere else they still round.
TEST(NumberFormat, AValueNearTheLargestDoubleIsWrittenSoItReadsBack) {
    const double largest = std::numeric_limits<double>::max();
    struct Case {
        double value;
        const char* scientific17;
    } cases[] = {
        {1.79769313486e308, " 1.7976931348E+308"},
        {largest, " 1.7976931348E+308"},
        {-largest, "-1.7976931348E+308"},
        {1.79769313484e308, " 1.7976931348E+308"},
        {1.79769313485e307, " 1.7976931349E+307"},  // far from the edge: rounds as usual
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatScientific17(c.value), c.scientific17) << c.value;
        // The cut must hold for the shorter forms too. Rounded to four digits, the largest double
        // would read 1.798E+308, which is beyond any double.
        for (const std::string& text : {formatScientific17(c.value), formatScientific13(c.value),
                                        formatScientific10(c.value)}) {
            const RealConversion back = textToReal(text);
            EXPECT_TRUE(back.ok && std::isfinite(back.value)) << text;
        }
    }
}

// Non-finite values keep the scientific width: a sign slot, then the word padded with spaces.
// formatFixed pads them to its width and ignores decimals, and textToReal refuses the words.
TEST(NumberFormat, NonFiniteValuesAreWordsThatDoNotReadBack) {
    EXPECT_EQ(formatScientific17(Inf), " INF             ");
    EXPECT_EQ(formatScientific17(-Inf), "-INF             ");
    EXPECT_EQ(formatScientific13(NaN), " NAN         ");
    EXPECT_EQ(formatScientific10(-Inf), "-INF      ");
    EXPECT_EQ(formatFixed(Inf, 0, 11), "INF");
    EXPECT_EQ(formatFixed(-Inf, 6, 2), "  -INF");
    EXPECT_EQ(formatFixed(NaN, 2, 0), "NAN");
    EXPECT_FALSE(textToReal("INF").ok);
    EXPECT_FALSE(textToReal("NAN").ok);
}

// Arguments appear in the order formatFixed takes them: value, width, decimals.
struct FixedCase {
    double value;
    int width;
    int decimals;
    std::string text;
};

// As in the scientific forms, the decimal rounded is the double's shortest one. A decimals count
// below zero is treated as zero.
TEST(NumberFormat, FixedRoundsTheDecimalHalfAwayFromZero) {
    const FixedCase cases[] = {
        {2.5, 0, 0, "3"},
        {-2.5, 0, 0, "-3"},
        {0.5, 0, 0, "1"},
        {-0.5, 0, 0, "-1"},
        {1.5, 0, 0, "2"},
        {0.49999999999999994, 0, 0, "0"},  // the largest double below one half
        {2.675, 0, 2, "2.68"},             // stored as 2.67499999...
        {1.005, 0, 2, "1.01"},             // stored as 1.00499999...
        {-1.005, 0, 2, "-1.01"},
        {2.665, 0, 2, "2.67"},
        {9.995, 0, 2, "10.00"},
        {99.5, 0, 0, "100"},
        {0.05, 0, 1, "0.1"},
        {0.04999, 0, 1, "0.0"},
        {1.05e-6, 0, 11, "0.00000105000"},
        {-3.0102999566398, 0, 11, "-3.01029995664"},
        {123.456, 8, 2, "  123.46"},
        {1e20, 0, 0, "100000000000000000000"},
        {2.5, 0, -1, "3"},  // no decimals below none
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(formatFixed(c.value, c.width, c.decimals), c.text)
            << c.value << " width " << c.width << " decimals " << c.decimals;
    }
}

// Width is a minimum only: 12345 in width 3 is written whole.
TEST(NumberFormat, FixedPadsOnTheLeftAndNeverCuts) {
    const FixedCase cases[] = {
        {1, 2, 0, " 1"},      {10, 2, 0, "10"},     {123, 2, 0, "123"},   {-1, 2, 0, "-1"},
        {-7, 4, 0, "  -7"},   {12345, 3, 0, "12345"}, {1.5, 6, 2, "  1.50"}, {-1.5, 3, 2, "-1.50"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(formatFixed(c.value, c.width, c.decimals), c.text) << c.value;
    }
}

TEST(NumberFormat, FixedZeroHasNoSign) {
    const FixedCase cases[] = {
        {0, 0, 3, "0.000"},       {-0.0, 3, 0, "  0"},   {-0.4, 2, 0, " 0"},
        {-1e-20, 0, 2, "0.00"},   {1e-20, 0, 2, "0.00"}, {-0.004, 0, 2, "0.00"},
        {-1e-300, 0, 11, "0.00000000000"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(formatFixed(c.value, c.width, c.decimals), c.text) << c.value;
    }
}

// Values beyond the long long range, and infinities, saturate at its limits, and NaN gives 0.
// 9223372036854775808.0, which is 2^63, is one above the largest long long, so it saturates.
// 4503599627370497 lies above 2^52, where doubles are whole numbers, and comes back unchanged.
TEST(NumberFormat, RoundHalfAwayFromZero) {
    constexpr long long most = std::numeric_limits<long long>::max();
    constexpr long long least = std::numeric_limits<long long>::min();
    const std::pair<double, long long> cases[] = {
        {2.5, 3},        {-2.5, -3},      {0.5, 1},     {-0.5, -1},   {2.4999999999999996, 2},
        {0.49999999999999994, 0},         {-0.0, 0},    {1e15 + 0.5, 1000000000000001},
        {4503599627370497.0, 4503599627370497},         {-32766.5, -32767},
        {1e300, most},   {-1e300, least}, {Inf, most},  {-Inf, least}, {NaN, 0},
        {9223372036854775808.0, most},    {-9223372036854775808.0, least},
    };
    for (auto [value, rounded] : cases) EXPECT_EQ(roundHalfAway(value), rounded) << value;
}

}  // namespace
}  // namespace tirenka
