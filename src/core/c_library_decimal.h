#pragma once
// The C library's correctly rounded conversions (printf's "%e" and strtod), kept free of
// the locale's decimal point: digits go in and out without one.
#include <array>
#include <string_view>

namespace tirenka::clib {

// d1.d2d3...dcount x 10^exponent.
struct ScientificDigits {
    std::array<char, 24> digits{};
    int count = 0;
    int exponent = 0;

    std::string_view text() const { return {digits.data(), static_cast<size_t>(count)}; }
};

// The decimal of `count` significant digits (1 to 17) nearest to the finite, non-negative
// `value`; an exact tie goes to the even digit.
ScientificDigits nearestDecimal(double value, int count);

// The double nearest to the integer `digits` x 10^exponent; infinity beyond the largest.
double readDigits(std::string_view digits, long long exponent);
double readDigits(const ScientificDigits& d);

}  // namespace tirenka::clib
