#pragma once
// Doubles to and from decimal text with exactly the results of the standard library's
// floating-point to_chars and from_chars. Where the library lacks those overloads (the
// browser build's), or TIRENKA_PORTABLE_FLOAT is defined, the C library does the work.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tirenka {

// "d.ddde+XX" or "de-XXX": room for 17 digits, the point and "e-324".
struct ScientificText {
    std::array<char, 32> chars{};
    std::size_t size = 0;

    std::string_view view() const { return {chars.data(), size}; }
};

// The shortest decimal that reads back as `value`, the nearest to it among those of
// that length, in scientific form. `value` is finite and not negative.
ScientificText shortestScientific(double value);

// A plain decimal text ([-] digits [. digits] [e|E [sign] digits]) correctly rounded;
// nothing when the value overflows, or is nonzero and rounds to zero.
std::optional<double> readDecimal(std::string_view text);

// The C library versions, always built so that the tests compare them with the
// standard library's.
namespace portable {
ScientificText shortestScientific(double value);
std::optional<double> readDecimal(std::string_view text);
}  // namespace portable

}  // namespace tirenka
