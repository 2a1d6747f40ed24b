/*
 * Checks engineering text: shortEngineeringText writes a value with an SI prefix from p to T and
 * at most four significant digits. Beyond that range it falls back to E notation, and infinity and
 * NaN become words.
 */
#include "core/engineering_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tirenka {
namespace {

TEST(EngineeringText, ShortFormKeepsUpToFourSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1000, "1k"},      {2200, "2.2k"},       {4700, "4.7k"},     {1778.279, "1.778k"},
        {1e-7, "100n"},    {4.7e-9, "4.7n"},     {56, "56"},         {0.5, "500m"},
        {1.5e6, "1.5M"},   {-2200, "-2.2k"},     {0, "0"},           {12345, "12.35k"},
        {1e-12, "1p"},     {3.3e-11, "33p"},     {2e12, "2T"},       {1e15, "1.000E+15"},
    };
    for (const auto& c : cases) EXPECT_EQ(shortEngineeringText(c.value), c.text) << c.value;
}

TEST(EngineeringText, NoNumberAndNoStepGiveATextRatherThanUndefinedBehaviour) {
    EXPECT_EQ(shortEngineeringText(HUGE_VAL), "INF");
    EXPECT_EQ(shortEngineeringText(std::nan("")), "NAN");
    EXPECT_EQ(engineeringText(1500, 0), "1.5k");  // every digit
    // An infinite step still yields text, here rounding 1500 to one digit.
    EXPECT_EQ(engineeringText(1500, HUGE_VAL), "2k");
}

}  // namespace
}  // namespace tirenka
