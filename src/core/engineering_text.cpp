#include "core/engineering_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace tirenka {

namespace {

constexpr std::array<const char*, 9> Suffixes{"p", "n", "u", "m", "", "k", "M", "G", "T"};
constexpr int UnsuffixedGroup = 4;  // the index of "" above
constexpr int ShortDigits = 4;

// Of a finite nonzero value: at most 324 in size.
int floorLog10(double x) { return static_cast<int>(std::floor(std::log10(std::abs(x)))); }

// The digits a grid of `step` needs for a value of that exponent, kept to 1..15 before
// any conversion, so that a step of 0 or beyond a double is no undefined cast.
int digitsFor(int exponent, double step) {
    const double needed = exponent - std::floor(std::log10(std::abs(step))) + 1;
    return static_cast<int>(std::clamp(std::isnan(needed) ? 1.0 : needed, 1.0, 15.0));
}

}  // namespace

std::string engineeringText(double value, double step) {
    if (value == 0) return "0";
    char text[40];
    if (!std::isfinite(value)) {
        std::snprintf(text, sizeof text, "%G", value);
        return text;
    }
    const int exponent = floorLog10(value);
    const int group = static_cast<int>(std::floor(exponent / 3.0));
    const int digits = digitsFor(exponent, step);
    if (group < -UnsuffixedGroup || group > UnsuffixedGroup) {
        std::snprintf(text, sizeof text, "%.*E", digits - 1, value);
        return text;
    }
    const int decimals = std::max(0, digits - (exponent - 3 * group + 1));
    std::snprintf(text, sizeof text, "%.*f", decimals, value / std::pow(10.0, 3 * group));
    std::string out = text;
    if (decimals > 0) {  // 3.0k reads as 3k
        out.erase(out.find_last_not_of('0') + 1);
        if (out.back() == '.') out.pop_back();
    }
    return out + Suffixes[static_cast<size_t>(group + UnsuffixedGroup)];
}

std::string shortEngineeringText(double value) {
    if (value == 0 || !std::isfinite(value)) return engineeringText(value, 1);
    return engineeringText(value, std::pow(10.0, floorLog10(value) - (ShortDigits - 1)));
}

}  // namespace tirenka
