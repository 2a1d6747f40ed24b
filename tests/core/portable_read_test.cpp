// The C library's reading must give the standard from_chars's double, bit for bit, and
// fail exactly where from_chars reports the value out of range.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/decimal_conversion.h"
#include "core/random_doubles.h"

namespace tirenka {
namespace {

using Limits = std::numeric_limits<double>;

std::optional<double> standardRead(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{}) return std::nullopt;
    return value;
}

std::string describe(std::optional<double> value) {
    if (!value) return "out of range";
    char text[40];
    std::snprintf(text, sizeof text, "%a", *value);
    return text;
}

// The texts read differently, at most a few, so that a fault reads at a glance.
std::vector<std::string> differences(const std::vector<std::string>& texts) {
    std::vector<std::string> found;
    for (const std::string& text : texts) {
        const std::optional<double> expected = standardRead(text);
        const std::optional<double> read = portable::readDecimal(text);
        const bool same = read.has_value() == expected.has_value() &&
                          (!read || std::bit_cast<std::uint64_t>(*read) == std::bit_cast<std::uint64_t>(*expected));
        if (!same && found.size() < 5) found.push_back(text + ": " + describe(expected) + ", read " + describe(read));
    }
    return found;
}

std::string scientific(long double value, int digits) {
    std::vector<char> text(static_cast<size_t>(digits) + 16);
    std::snprintf(text.data(), text.size(), "%.*Le", digits - 1, value);
    return text.data();
}

// The exact decimal halfway between `value` and the next double up (2^1024 above the
// largest): a long double holds it exactly, and printf writes it out in full.
std::string halfwayAbove(double value) {
    static_assert(std::numeric_limits<long double>::digits >= Limits::digits + 2);
    const long double next = value == Limits::max() ? std::ldexp(1.0L, Limits::max_exponent)
                                                     : std::nextafter(value, Limits::infinity());
    return scientific(value + (next - value) / 2, 800);
}

TEST(PortableRead, ReadsTheShapesOfAPlainDecimalAsFromChars) {
    const std::vector<std::string> texts = {
        "0", "-0", "007", ".5", "-.5", "5.", "5.e0", "00.000e000", "0.000", "123.456e-2", "1E+6",
        "0.30000000000000004", "123456789012345678901234567890", "1000000000000000000000000e-24",
        "0.0000000000000000000000000000001e31", "-2.2250738585072011e-308", "4.9406564584124654e-324",
    };
    EXPECT_EQ(differences(texts), std::vector<std::string>{});
}

TEST(PortableRead, FailsExactlyWhereFromCharsIsOutOfRange) {
    const std::vector<std::string> texts = {
        "1e309", "-1e400", "1.7976931348623158e308", "1.7976931348623159e308", "1e-400", "2e-324",
        "2.4703282292062327e-324", "2.4703282292062328e-324", "3e-324", "0e-999", "0e999999999999999999",
        "1e99999999999999999999", "-1e-99999999999999999999", "0.00001e-320", "100000e-329",
        "0." + std::string(400, '0') + "1e400", "1" + std::string(400, '0') + "e-700",
        halfwayAbove(Limits::max()), halfwayAbove(0), halfwayAbove(Limits::denorm_min()),
    };
    EXPECT_EQ(differences(texts), std::vector<std::string>{});
}

// An exact tie goes to the even double; a digit more beyond it goes up, fewer go down.
TEST(PortableRead, ReadsHalfwayTextsAsFromChars) {
    std::vector<std::string> texts;
    std::vector<double> values = randomDoubles(3000, 860);
    for (int exponent = -1074; exponent < Limits::max_exponent; exponent += 7) values.push_back(std::ldexp(1.0, exponent));
    for (double value : values) {
        const std::string halfway = halfwayAbove(value);
        const size_t e = halfway.find('e');
        texts.push_back(halfway);
        texts.push_back(halfway.substr(0, e) + "1" + halfway.substr(e));
        texts.push_back(halfway.substr(0, 30) + halfway.substr(e));
    }
    EXPECT_EQ(differences(texts), std::vector<std::string>{});
}

// Each double written with 1 to 25 significant digits, and the same digits again as an
// integer with the point moved into the exponent.
TEST(PortableRead, ReadsRoundedDecimalsOfRandomDoublesAsFromChars) {
    std::vector<std::string> texts;
    for (double value : randomDoubles(12000, 1985)) {
        for (int digits = 1; digits <= 25; ++digits) {
            const std::string text = scientific(value, digits);
            const size_t e = text.find('e');
            const int exponent = std::stoi(text.substr(e + 1)) - (digits - 1);
            texts.push_back(text);
            texts.push_back(text.substr(0, 1) + text.substr(2, digits - 1) + "e" + std::to_string(exponent));
        }
    }
    EXPECT_EQ(differences(texts), std::vector<std::string>{});
}

}  // namespace
}  // namespace tirenka
