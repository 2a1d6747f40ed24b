// Number texts: the decimal reader against the C library, and every written form of a
// double read back. The first bytes of the input choose what is checked; the rest is the
// text, or the double's bits.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "core/number_format.h"
#include "core/text_to_real.h"
#include "fuzz_check.h"

namespace tirenka {
namespace {

using fuzz::require;

// The form the reader takes, written as a pattern so that it is checked independently.
bool plainDecimal(const std::string& text) {
    static const std::regex form(" *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?");
    return std::regex_match(text, form);
}

// The C library's reading, when it uses the whole text and a double holds the value
// (strtod also takes forms the program does not, and reads values too large as infinities
// and nonzero values too small as zeros, both with ERANGE).
struct CReading {
    double value = 0;
    bool representable = false;
};

CReading readWithStrtod(const std::string& text) {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    const bool whole = !text.empty() && end == text.c_str() + text.size();
    const bool heldAsItIs = errno != ERANGE || (std::isfinite(value) && value != 0);
    return {value, whole && heldAsItIs};
}

void checkReader(const std::string& text) {
    const RealConversion read = textToReal(text);
    if (text.find('\0') != std::string::npos) {
        require(!read.ok, "a text with a NUL byte is no number", text);
        return;
    }
    const CReading c = readWithStrtod(text);
    const bool expected = plainDecimal(text) && c.representable;
    require(read.ok == expected, "the reader takes exactly the plain decimal texts a double holds", text);
    if (read.ok) require(std::memcmp(&read.value, &c.value, sizeof(double)) == 0, "the value of strtod", text);
}

// Within one unit of the last written digit: the forms round to nearest, but cut toward
// zero near the largest double.
void checkScientific(double value, const std::string& text, int digits) {
    const RealConversion read = textToReal(text);
    if (!std::isfinite(value)) {
        require(!read.ok, "INF and NAN never read back as numbers", text);
        return;
    }
    require(read.ok, "a written finite number reads back", text);
    const double unit = std::fabs(value) * std::pow(10.0, 1 - digits);
    require(std::fabs(read.value - value) <= unit, "a written number reads back close to its value", text);
}

void checkFixed(double value, int decimals) {
    const std::string text = formatFixed(value, 0, decimals);
    const RealConversion read = textToReal(text);
    if (!std::isfinite(value)) return;
    require(read.ok, "a fixed form reads back", text);
    const double bound = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + std::fabs(value) * DBL_EPSILON;
    require(std::fabs(read.value - value) <= bound, "a fixed form reads back within its last digit", text);
}

void checkForms(const uint8_t* data, size_t size) {
    double value = 0;
    if (size < sizeof value) return;
    std::memcpy(&value, data, sizeof value);
    checkScientific(value, formatScientific17(value), 11);
    checkScientific(value, formatScientific13(value), 7);
    checkScientific(value, formatScientific10(value), 4);
    checkFixed(value, size > sizeof value ? data[sizeof value] % 12 : 2);
}

}  // namespace
}  // namespace tirenka

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (data[0] & 1)
        tirenka::checkReader(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    else
        tirenka::checkForms(data + 1, size - 1);
    return 0;
}
