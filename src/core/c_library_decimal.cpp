/*
 * Wraps snprintf's "%e" and strtod so that digits and exponents travel without a decimal point,
 * whatever the locale's point is.
 */
#include "core/c_library_decimal.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tirenka::clib {

ScientificDigits nearestDecimal(double value, int count) {
    char text[64];
    // A precision of count-1 gives count significant digits; for example, 1234.5 with count 3
    // prints "1.23e+03".
    std::snprintf(text, sizeof text, "%.*e", count - 1, value);
    ScientificDigits d;
    // Whatever stands between the first digit and the others is the locale's point.
    const char* at = text;
    for (; *at != 'e'; ++at) {
        // Only digits are kept, so the point, whatever character it is, is dropped.
        if (*at >= '0' && *at <= '9') d.digits[static_cast<size_t>(d.count++)] = *at;
    }
    d.exponent = std::atoi(at + 1);
    return d;
}

double readDigits(std::string_view digits, long long exponent) {
    std::string text(digits);
    text += 'e';
    text += std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

// The digits read as an integer, so the exponent drops by count-1: "123" with exponent 3 reads as
// 123e1, which is 1230.
double readDigits(const ScientificDigits& d) { return readDigits(d.text(), d.exponent - (d.count - 1)); }

}  // namespace tirenka::clib
