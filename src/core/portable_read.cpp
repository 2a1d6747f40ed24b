// A plain decimal read with strtod, which rounds correctly. The text is handed over as
// an integer of its significant digits and a power of ten, so no locale's point is
// involved, and the range is judged as from_chars judges it: infinity, or zero from
// digits that are not all zero, is out of range.
#include "core/c_library_decimal.h"
#include "core/decimal_conversion.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tirenka::portable {
namespace {

// Far beyond any double's power of ten, yet far from overflowing a long long.
constexpr long long ExponentLimit = 1'000'000'000'000'000;

// A value of 10^Beyond or more overflows; one below 10^-Beyond rounds to zero.
constexpr long long Beyond = 400;

// The text's value as (-1)^negative x digits x 10^exponent, the digits without
// leading zeros: none at all for zero.
struct DigitsAndExponent {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Takes the mantissa's digits from `at`; returns how many there were.
size_t takeMantissaDigits(std::string_view text, size_t& at, DigitsAndExponent& number) {
    const size_t from = at;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        if (!number.digits.empty() || text[at] != '0') number.digits += text[at];
    }
    return at - from;
}

// An optional exponent: E or e, an optional sign, at least one digit.
bool takeExponent(std::string_view text, size_t& at, long long& exponent) {
    if (at == text.size() || (text[at] != 'e' && text[at] != 'E')) return true;
    ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    if (at == text.size() || !isDigit(text[at])) return false;
    long long value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) value = std::min(value * 10 + (text[at] - '0'), ExponentLimit);
    exponent = negative ? -value : value;
    return true;
}

std::optional<DigitsAndExponent> scan(std::string_view text) {
    DigitsAndExponent number;
    size_t at = 0;
    number.negative = !text.empty() && text.front() == '-';
    if (number.negative) ++at;
    size_t mantissaDigits = takeMantissaDigits(text, at, number);
    if (at < text.size() && text[at] == '.') {
        const size_t fraction = takeMantissaDigits(text, ++at, number);
        mantissaDigits += fraction;
        number.exponent = -static_cast<long long>(fraction);
    }
    long long exponent = 0;
    if (mantissaDigits == 0 || !takeExponent(text, at, exponent) || at != text.size()) return std::nullopt;
    number.exponent += exponent;
    return number;
}

}  // namespace

std::optional<double> readDecimal(std::string_view text) {
    const std::optional<DigitsAndExponent> number = scan(text);
    if (!number) return std::nullopt;
    const double sign = number->negative ? -1.0 : 1.0;
    if (number->digits.empty()) return std::copysign(0.0, sign);
    const auto length = static_cast<long long>(number->digits.size());
    if (number->exponent >= Beyond || number->exponent + length < -Beyond) return std::nullopt;
    const double value = clib::readDigits(number->digits, number->exponent);
    if (value == 0 || std::isinf(value)) return std::nullopt;
    return sign * value;
}

}  // namespace tirenka::portable
