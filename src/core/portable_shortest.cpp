// The shortest form found with the C library: for a digit count, the nearest decimal of
// that length reads back or, at a power of two, possibly the next one up. Whether some
// decimal of a length reads back only grows with the length, so the length is found by
// bisection.
#include "core/c_library_decimal.h"
#include "core/decimal_conversion.h"

#include <optional>

namespace tirenka::portable {
namespace {

using clib::ScientificDigits;

constexpr int MaxDigits = 17;  // every double reads back from 17 digits

// The next decimal of the same digit count above: 9.99e4 steps to 1.00e5.
void stepUp(ScientificDigits& d) {
    for (int i = d.count - 1; i >= 0; --i) {
        char& digit = d.digits[static_cast<size_t>(i)];
        if (digit != '9') {
            ++digit;
            return;
        }
        digit = '0';
    }
    d.digits[0] = '1';
    ++d.exponent;
}

// A decimal of `count` digits that reads back as `value`, the nearest such one.
std::optional<ScientificDigits> readingBack(double value, int count) {
    ScientificDigits d = clib::nearestDecimal(value, count);
    const double back = clib::readDigits(d);
    if (back == value) return d;
    // A double's rounding interval never reaches further below it than above; above a
    // power of two it reaches twice as far. So only a nearest decimal that misses below
    // can have a neighbour, the next one up, that reads back.
    if (back > value) return std::nullopt;
    stepUp(d);
    if (clib::readDigits(d) == value) return d;
    return std::nullopt;
}

ScientificDigits shortestDigits(double value) {
    std::optional<ScientificDigits> found;
    int low = 1, high = MaxDigits;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (std::optional<ScientificDigits> d = readingBack(value, middle)) {
            found = d;
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return found ? *found : *readingBack(value, MaxDigits);
}

}  // namespace

ScientificText shortestScientific(double value) {
    const ScientificDigits d = shortestDigits(value);
    ScientificText text;
    auto put = [&text](char c) { text.chars[text.size++] = c; };
    put(d.digits[0]);
    if (d.count > 1) put('.');
    for (int i = 1; i < d.count; ++i) put(d.digits[static_cast<size_t>(i)]);
    put('e');
    put(d.exponent < 0 ? '-' : '+');
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    if (magnitude >= 100) put(static_cast<char>('0' + magnitude / 100));
    put(static_cast<char>('0' + magnitude / 10 % 10));
    put(static_cast<char>('0' + magnitude % 10));
    return text;
}

}  // namespace tirenka::portable
