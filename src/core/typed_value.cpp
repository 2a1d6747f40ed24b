// The typed forms are turned into one plain decimal text (digits, point, exponent) that
// textToReal reads; so every form rounds exactly as the file's numbers do, and 2n2 is
// the same double as 2.2E-9.
#include "core/typed_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/decimal_conversion.h"
#include "core/text_to_real.h"

namespace tirenka {
namespace {

// Beyond this the exponent saturates: no double lies near 10^1000000000, and the sum
// with a suffix's exponent stays far from overflow.
constexpr long long ExponentLimit = 1000000000;

struct Suffix {
    std::string_view text;
    int exponent;
};

// Longer texts first, so that "Meg" is not read as "M" followed by "eg".
constexpr std::array<Suffix, 12> Suffixes{{
    {"Meg", 6}, {"MEG", 6}, {"f", -15}, {"p", -12}, {"n", -9}, {"u", -6}, {"\xE6", -6},
    {"m", -3}, {"k", 3}, {"M", 6}, {"G", 9}, {"T", 12},
}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    bool take(char c) {
        if (atEnd() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    bool takeAny(std::string_view choices) {
        if (atEnd() || choices.find(text_[at_]) == std::string_view::npos) return false;
        ++at_;
        return true;
    }
    std::string_view digits() {
        const size_t from = at_;
        while (!atEnd() && isDigit(text_[at_])) ++at_;
        return text_.substr(from, at_ - from);
    }
    // An exponent: E or e, an optional sign, at least one digit. False, with nothing
    // taken, when there is none; a letter E without digits is then left unread.
    bool exponent(long long& value) {
        const size_t from = at_;
        if (!takeAny("Ee")) return false;
        const bool negative = take('-');
        if (!negative) take('+');
        const std::string_view d = digits();
        if (d.empty()) {
            at_ = from;
            return false;
        }
        value = 0;
        for (char c : d) value = std::min(value * 10 + (c - '0'), ExponentLimit);
        if (negative) value = -value;
        return true;
    }
    // The power of ten of a suffix, which is taken; nothing when none follows.
    std::optional<int> suffix() {
        for (const Suffix& s : Suffixes) {
            if (text_.substr(at_).starts_with(s.text)) {
                at_ += s.text.size();
                return s.exponent;
            }
        }
        return std::nullopt;
    }

private:
    std::string_view text_;
    size_t at_ = 0;
};

std::string_view trimSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text as sign, whole digits, fraction digits and a power of ten, or nothing.
struct DecimalParts {
    bool negative = false;
    std::string_view whole, fraction;
    long long exponent = 0;
};

std::optional<DecimalParts> scan(std::string_view text) {
    Scanner s(text);
    DecimalParts parts;
    parts.negative = s.take('-');
    if (!parts.negative) s.take('+');
    parts.whole = s.digits();
    const bool point = s.takeAny(".,");
    if (point) parts.fraction = s.digits();
    if (parts.whole.empty() && parts.fraction.empty()) return std::nullopt;
    const bool exponent = s.exponent(parts.exponent);
    if (const std::optional<int> suffix = s.suffix()) {
        parts.exponent += *suffix;
        // The suffix in place of the point: only after whole digits alone (4k7, not 4.7k7).
        if (!point && !exponent) parts.fraction = s.digits();
    }
    if (!s.atEnd()) return std::nullopt;
    return parts;
}

// |value| = d1.d2d3... x 10^exponent, with the fewest digits that read back as it.
struct ShortestDigits {
    std::string digits;
    int exponent = 0;
};

ShortestDigits shortestDigits(double value) {
    const ScientificText written = shortestScientific(std::fabs(value));
    const std::string_view form = written.view();  // d.ddde±XX
    const size_t e = form.find('e');
    ShortestDigits d;
    for (char c : form.substr(0, e)) {
        if (c != '.') d.digits += c;
    }
    const std::string_view exponent = form.substr(e + (form[e + 1] == '+' ? 2 : 1));
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), d.exponent);
    return d;
}

// "4700", "0.0022", "1.5".
std::string fixedForm(const ShortestDigits& d) {
    const auto count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    if (d.exponent + 1 >= count) return d.digits + std::string(static_cast<size_t>(d.exponent + 1 - count), '0');
    const auto point = static_cast<size_t>(d.exponent + 1);
    return d.digits.substr(0, point) + "." + d.digits.substr(point);
}

// "2.2E-9", "1E9".
std::string exponentForm(const ShortestDigits& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    return text + "E" + std::to_string(d.exponent);
}

}  // namespace

TypedNumber readTypedNumber(std::string_view typed) {
    const std::optional<DecimalParts> parts = scan(trimSpaces(typed));
    if (!parts) return {};
    std::string plain = parts->negative ? "-" : "";
    plain += parts->whole.empty() ? "0" : parts->whole;
    plain += '.';
    plain += parts->fraction;
    plain += 'E';
    plain += std::to_string(parts->exponent);
    const RealConversion c = textToReal(plain);
    return {c.value, c.ok};
}

std::optional<std::string> plainDecimalText(double value, std::size_t maxLength) {
    if (!std::isfinite(value)) return std::nullopt;
    const std::string sign = std::signbit(value) ? "-" : "";
    const ShortestDigits d = shortestDigits(value);
    for (const std::string& form : {sign + fixedForm(d), sign + exponentForm(d)}) {
        if (form.size() > maxLength) continue;
        const RealConversion back = textToReal(form);
        return back.ok && back.value == value ? std::optional(form) : std::nullopt;
    }
    return std::nullopt;
}

TypedValue readTypedValue(std::string_view typed, std::size_t maxLength) {
    const std::string_view trimmed = trimSpaces(typed);
    const TypedNumber number = readTypedNumber(trimmed);
    if (!number.ok) return {};
    if (trimmed.size() <= maxLength && textToReal(trimmed).ok) return {number.value, std::string(trimmed), true};
    std::optional<std::string> text = plainDecimalText(number.value, maxLength);
    if (!text) return {};
    return {number.value, std::move(*text), true};
}

}  // namespace tirenka
