// The standard overloads where the library has them: they need no buffer of their own
// and do not depend on the C library's rounding.
#include "core/decimal_conversion.h"

#include <charconv>
#include <version>

// The feature macro stands only for the floating-point overloads in both directions:
// libc++ leaves it undefined while it lacks them, as in emscripten's.
#if defined(TIRENKA_PORTABLE_FLOAT) || !defined(__cpp_lib_to_chars)
#define TIRENKA_USE_PORTABLE_FLOAT 1
#endif

namespace tirenka {

#ifdef TIRENKA_USE_PORTABLE_FLOAT

ScientificText shortestScientific(double value) { return portable::shortestScientific(value); }
std::optional<double> readDecimal(std::string_view text) { return portable::readDecimal(text); }

#else

ScientificText shortestScientific(double value) {
    ScientificText text;
    char* const first = text.chars.data();
    const auto written = std::to_chars(first, first + text.chars.size(), value, std::chars_format::scientific);
    text.size = static_cast<std::size_t>(written.ptr - first);
    return text;
}

std::optional<double> readDecimal(std::string_view text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

#endif

}  // namespace tirenka
