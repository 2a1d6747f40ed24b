#pragma once
// A number as a user types it into a value field: besides the plain decimal form of
// textToReal, an engineering suffix (f p n u µ m k M G T, and Meg or MEG for mega; "m"
// is milli and "M" mega), the suffix in place of the decimal point (4k7 = 4700,
// 2n2 = 2.2e-9) and a comma as the decimal point (1,5). Spaces around the number are
// ignored. Every byte string gives either a value or a rejection.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tirenka {

inline constexpr unsigned char MicroSign = 0xE6;  // "µ" in code page 860

// How far a value field lets typing go: beyond anything a field holds, so that a text too
// long for its field reaches the reader whole and is refused there, never cut short.
inline constexpr std::size_t TypedTextMax = 40;

struct TypedNumber {
    double value = 0;  // 0 when rejected
    bool ok = false;
};

// The value of a typed text; a text that is no number in any of the forms, or whose
// value a double cannot hold, is rejected.
TypedNumber readTypedNumber(std::string_view typed);

// The shortest decimal that reads back through textToReal as exactly `value`, written
// plainly ("4700", "0.5") when that fits in maxLength characters, otherwise with an
// exponent ("2.2E-9", "1E9"); nothing when neither fits or the value is not finite.
std::optional<std::string> plainDecimalText(double value, std::size_t maxLength);

struct TypedValue {
    double value = 0;
    std::string text;  // what a value field stores and shows
    bool ok = false;
};

// A typed text read for a field of maxLength characters. A plain decimal that fits is
// kept as it was typed (without the spaces around it), so entering a stored text again
// changes nothing; any other form is stored as plainDecimalText. Rejected when the text
// is no number or no text of the same value fits.
TypedValue readTypedValue(std::string_view typed, std::size_t maxLength);

}  // namespace tirenka
