// The C library's shortest form must write the very characters of the standard
// to_chars, above all where the nearest decimal of a length does not read back.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/decimal_conversion.h"
#include "core/random_doubles.h"

namespace tirenka {
namespace {

std::string standardShortest(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    return {text, written.ptr};
}

// The values whose text differs, at most a few, so that a fault reads at a glance.
std::vector<std::string> differences(const std::vector<double>& values) {
    std::vector<std::string> found;
    for (double value : values) {
        const std::string expected = standardShortest(value);
        const ScientificText text = portable::shortestScientific(value);
        const std::string_view written = text.view();
        if (written != expected && found.size() < 5) found.push_back(expected + " written as " + std::string(written));
    }
    return found;
}

using Limits = std::numeric_limits<double>;

TEST(PortableShortest, WritesEdgeValuesAsToChars) {
    const double denormMin = Limits::denorm_min();
    const std::vector<double> values = {
        0, denormMin, 2 * denormMin, 3 * denormMin, Limits::min() - denormMin, Limits::min(),
        std::nextafter(Limits::min(), 1.0), Limits::max(), std::nextafter(Limits::max(), 0.0),
        1, 0.1, 0.3, 0.1 + 0.2, 2.675, 9.5367431640625e-07, 1e21, 1e22, 1e23, 9007199254740992.0,
        9007199254740994.0, 123456789012345678.0, 5e-310, 1.5e300, 999999999999999.9, 0.5, 2.5,
    };
    EXPECT_EQ(differences(values), std::vector<std::string>{});
}

// Below a power of two the doubles lie twice as densely as above it.
TEST(PortableShortest, WritesEveryPowerOfTwoAndTheDoubleBelowAsToChars) {
    std::vector<double> values;
    for (int exponent = Limits::min_exponent - Limits::digits; exponent < Limits::max_exponent; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0));
    }
    EXPECT_EQ(values.size(), 2 * 2098u);
    EXPECT_EQ(differences(values), std::vector<std::string>{});
}

TEST(PortableShortest, WritesRandomDoublesAsToChars) {
    EXPECT_EQ(differences(randomDoubles(300000, 20261214)), std::vector<std::string>{});
}

}  // namespace
}  // namespace tirenka
