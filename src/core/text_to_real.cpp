// Only the plain decimal form is a number here: no locale, no hexadecimal, no "inf" or
// "nan", nothing after the number. The digits themselves are read by readDecimal, which
// rounds correctly and never looks at the locale.
#include "core/text_to_real.h"

#include <optional>

#include "core/decimal_conversion.h"

namespace tirenka {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Moves `at` past a run of digits; returns how many there were.
size_t skipDigits(std::string_view text, size_t& at) {
    const size_t from = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    return at - from;
}

// Whether the whole text is [sign] digits [. digits] [(E|e) [sign] digits], with at
// least one digit in the mantissa.
bool isDecimalNumber(std::string_view text) {
    size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    size_t mantissaDigits = skipDigits(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissaDigits += skipDigits(text, at);
    }
    if (mantissaDigits == 0) return false;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (skipDigits(text, at) == 0) return false;
    }
    return at == text.size();
}

}  // namespace

RealConversion textToReal(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    text.remove_prefix(first);
    if (!isDecimalNumber(text)) return {};
    if (text.front() == '+') text.remove_prefix(1);  // readDecimal takes only "-"

    // A value beyond the largest double, or a nonzero one below the smallest, cannot be
    // held: readDecimal gives nothing, and the text fails like any bad text.
    const std::optional<double> value = readDecimal(text);
    if (!value) return {};
    return {*value, true};
}

}  // namespace tirenka
