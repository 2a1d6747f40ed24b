// Every form starts from the shortest decimal that reads back as the same double, and
// rounds that decimal half away from zero. So 2.675 with two decimals gives "2.68", as
// a person expects, although the nearest double lies just below 2.675.
#include "core/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/decimal_conversion.h"

namespace tirenka {
namespace {

// |value| = 0.d1 d2 d3 ... x 10^pointPos; no digits at all is zero. The digits stay in
// the struct: a results file writes thousands of numbers.
struct Decimal {
    bool negative = false;
    std::array<char, 24> digits{};  // a double's shortest form has at most 17
    int count = 0;
    int pointPos = 0;

    bool isZero() const { return count == 0; }
    char digit(int i) const {  // '0' outside the stored digits
        return i >= 0 && i < count ? digits[static_cast<size_t>(i)] : '0';
    }
    std::string_view text() const { return {digits.data(), static_cast<size_t>(count)}; }
};

Decimal shortestDecimal(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    const ScientificText written = shortestScientific(std::fabs(value));
    const std::string_view form = written.view();  // d.ddde+XX
    const size_t e = form.find('e');
    for (char c : form.substr(0, e)) {
        if (c != '.') d.digits[static_cast<size_t>(d.count++)] = c;
    }
    const bool negativeExponent = form[e + 1] == '-';
    int exponent = 0;
    std::from_chars(form.data() + e + 2, form.data() + form.size(), exponent);
    d.pointPos = (negativeExponent ? -exponent : exponent) + 1;
    return d;
}

// Keeps the first `count` digits, rounding half away from zero; count may be 0 or less.
void keepDigits(Decimal& d, int count) {
    if (count >= d.count) return;
    const bool up = count >= 0 && d.digit(count) >= '5';
    d.count = count < 0 ? 0 : count;
    if (!up) return;
    for (size_t i = static_cast<size_t>(d.count); i-- > 0;) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return;
        }
        d.digits[i] = '0';
    }
    d.digits[0] = '1';  // all nines (or nothing kept) carry into a new leading digit
    d.count = 1;
    ++d.pointPos;
}

// Infinities and NaN get words in place of digits, never a number that would read back.
std::string nonFiniteWord(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Whether the decimal names a finite double: rounding up can carry it past the largest.
bool readsBackFinite(const Decimal& d) {
    // Below 10^308 every decimal is less than the largest double.
    if (d.pointPos <= std::numeric_limits<double>::max_exponent10) return true;
    const std::string text = "0." + std::string(d.text()) + "e" + std::to_string(d.pointPos);
    return readDecimal(text).has_value();
}

// Rounded half away from zero, unless that would write a number beyond the largest
// double: then cut toward zero, so a written value always reads back as a number.
Decimal keptDigits(double value, int count) {
    Decimal d = shortestDecimal(value);
    Decimal rounded = d;
    keepDigits(rounded, count);
    if (readsBackFinite(rounded)) return rounded;
    if (d.count > count) d.count = count;
    return d;
}

std::string padLeft(std::string text, int width) {
    const int missing = width - static_cast<int>(text.size());
    if (missing > 0) text.insert(0, static_cast<size_t>(missing), ' ');
    return text;
}

// A space or "-", one digit, ".", `fraction` digits, "E", the exponent's sign and at
// least two exponent digits (three beyond 1e99 and below 1e-99).
std::string formatScientific(double value, int fraction) {
    const int width = fraction + 7;
    if (!std::isfinite(value)) {
        std::string word = nonFiniteWord(value);
        if (word.front() != '-') word.insert(0, " ");
        return word + std::string(static_cast<size_t>(width) - word.size(), ' ');
    }
    const Decimal d = keptDigits(value, fraction + 1);
    const int exponent = d.isZero() ? 0 : d.pointPos - 1;
    std::string text;
    text.reserve(static_cast<size_t>(width) + 1);
    text += d.negative && !d.isZero() ? '-' : ' ';
    text += d.digit(0);
    text += '.';
    for (int i = 1; i <= fraction; ++i) text += d.digit(i);
    text += exponent < 0 ? "E-" : "E+";
    const std::string exponentDigits = std::to_string(exponent < 0 ? -exponent : exponent);
    return text + (exponentDigits.size() < 2 ? "0" : "") + exponentDigits;
}

}  // namespace

std::string formatScientific17(double value) { return formatScientific(value, 10); }
std::string formatScientific13(double value) { return formatScientific(value, 6); }
std::string formatScientific10(double value) { return formatScientific(value, 3); }

std::string formatFixed(double value, int width, int decimals) {
    if (!std::isfinite(value)) return padLeft(nonFiniteWord(value), width);
    if (decimals < 0) decimals = 0;
    Decimal d = shortestDecimal(value);
    keepDigits(d, d.pointPos + decimals);
    // A value that rounds to zero is written without a sign.
    std::string text = d.negative && !d.isZero() ? "-" : "";
    if (d.pointPos <= 0) text += '0';
    for (int i = 0; i < d.pointPos; ++i) text += d.digit(i);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += d.digit(d.pointPos + i);
    return padLeft(text, width);
}

long long roundHalfAway(double value) {
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (std::isnan(value)) return 0;
    if (value >= limit) return std::numeric_limits<long long>::max();
    if (value < -limit) return std::numeric_limits<long long>::min();
    return std::llround(value);
}

}  // namespace tirenka
