/*
 * Holds the decade tables of the E-series, derives the coarser series by taking every other value
 * of a finer one, and moves a value one step up or down. steppedValue works on the value's size
 * and hands a series step to nextInSeries and a ratio step to the multiply-and-round path.
 * nextInSeries builds each candidate from decimal text through textToReal, so a series value
 * equals the double its written form reads as. nextTuneStep walks the steps in the enum's order
 * and wraps from the last to the first.
 */
#include "core/e_series.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/text_to_real.h"

namespace tirenka {

namespace {

constexpr std::array<int, 24> E24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 96> E96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// Each coarser series takes every other value of the next finer one.
template <std::size_t N>
constexpr std::array<int, N / 2> everyOther(const std::array<int, N>& finer) {
    std::array<int, N / 2> coarser{};
    for (std::size_t i = 0; i < N / 2; ++i) coarser[i] = finer[2 * i];
    return coarser;
}

// Even indices of E24 give 10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82.
constexpr std::array<int, 12> E12 = everyOther(E24);
constexpr std::array<int, 6> E6 = everyOther(E12);
constexpr std::array<int, 48> E48 = everyOther(E96);

constexpr double SameValue = 1e-9;  // relative: closer than this is the same value
constexpr int RatioDigits = 4;

// digits x 10^exponent, read as its decimal is.
double decimalValue(long long digits, int exponent) {
    // Reading "56E-3" as text gives the double a typed 0.056 gives, which a product of 56 and a
    // rounded 10^-3 need not.
    return textToReal(std::to_string(digits) + "E" + std::to_string(exponent)).value;
}

int digitCount(ESeries series) { return series == ESeries::E48 || series == ESeries::E96 ? 3 : 2; }

double roundedToDigits(double value, int digits) {
    char text[40];
    // With digits - 1 decimals the scientific form keeps `digits` significant digits: 1796.06 at
    // four becomes "1.796e+03".
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    return textToReal(text).value;
}

std::optional<ESeries> seriesOf(TuneStep step) {
    switch (step) {
        case TuneStep::E6: return ESeries::E6;
        case TuneStep::E12: return ESeries::E12;
        case TuneStep::E24: return ESeries::E24;
        case TuneStep::E48: return ESeries::E48;
        case TuneStep::E96: return ESeries::E96;
        case TuneStep::Percent:
        case TuneStep::Decade: break;
    }
    return std::nullopt;
}

}  // namespace

std::span<const int> seriesDigits(ESeries series) {
    switch (series) {
        case ESeries::E6: return E6;
        case ESeries::E12: return E12;
        case ESeries::E24: return E24;
        case ESeries::E48: return E48;
        case ESeries::E96: return E96;
    }
    return E12;
}

std::optional<double> nextInSeries(ESeries series, double value, int direction) {
    if (!(value > 0) || !std::isfinite(value) || direction == 0) return std::nullopt;
    // This is the power of ten that turns the series' whole numbers into the value's decade. For
    // 4700 in E12 it is 3 - 1 = 2, so 47 x 10^2 is 4700; in E96 it is 3 - 2 = 1, so 470 x 10^1.
    const int decade = static_cast<int>(std::floor(std::log10(value))) - (digitCount(series) - 1);
    // For 4700 upward, the candidate 4700 is not above `high`, so E12 gives 5600, from 56E2.
    // Downward it gives 3900.
    const double low = value * (1 - SameValue), high = value * (1 + SameValue);
    std::optional<double> best;
    // The decade below, the value's own and the one above always hold the neighbours.
    for (int d = decade - 1; d <= decade + 1; ++d) {
        for (int digits : seriesDigits(series)) {
            const double candidate = decimalValue(digits, d);
            if (direction > 0 && candidate > high && (!best || candidate < *best)) best = candidate;
            if (direction < 0 && candidate < low && (!best || candidate > *best)) best = candidate;
        }
    }
    // A candidate a decade above a value near the largest double reads as infinity.
    if (best && !std::isfinite(*best)) return std::nullopt;
    return best;
}

TuneStep nextTuneStep(TuneStep step) {
    // This relies on the enum listing the steps in tuning order; Decade is last and goes back to
    // E6.
    return step == TuneStep::Decade ? TuneStep::E6 : static_cast<TuneStep>(static_cast<int>(step) + 1);
}

std::string_view tuneStepName(TuneStep step) {
    switch (step) {
        case TuneStep::E6: return "E6";
        case TuneStep::E12: return "E12";
        case TuneStep::E24: return "E24";
        case TuneStep::E48: return "E48";
        case TuneStep::E96: return "E96";
        case TuneStep::Percent: return "x1.01";
        case TuneStep::Decade: return "x10";
    }
    return "";
}

std::optional<double> steppedValue(TuneStep step, double value, int direction) {
    if (value == 0 || !std::isfinite(value) || direction == 0) return std::nullopt;
    const double size = std::fabs(value);
    std::optional<double> next;
    if (const std::optional<ESeries> series = seriesOf(step)) {
        next = nextInSeries(*series, size, direction);
    } else {
        // For 1778.279 up by Percent: 1796.06179 is rounded to four significant digits, giving
        // 1796.
        const double ratio = step == TuneStep::Percent ? 1.01 : 10;
        next = roundedToDigits(direction > 0 ? size * ratio : size / ratio, RatioDigits);
    }
    // A quotient that rounds to zero, or a product beyond the largest double, gives nothing.
    if (!next || !std::isfinite(*next) || *next == 0) return std::nullopt;
    return value < 0 ? -*next : *next;
}

}  // namespace tirenka
