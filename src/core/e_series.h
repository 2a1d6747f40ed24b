#pragma once
// The preferred values of components (the E-series of IEC 60063) and the steps a tuned
// value takes: to the next value of a series, or by a ratio.
#include <optional>
#include <span>
#include <string_view>

namespace tirenka {

enum class ESeries { E6, E12, E24, E48, E96 };

// The series' values of one decade as whole numbers of two (E6..E24) or three digits
// (E48, E96): 10, 12, 15, ... or 100, 102, 105, ...
std::span<const int> seriesDigits(ESeries series);

// The series' nearest value above `value` (direction > 0) or below it (direction < 0),
// exactly the double of its decimal (5.6k is the 5600 a typed "5.6k" gives). A value
// within a billionth of a series value counts as that value, so E12 above 4700 is 5600.
// Nothing for a value that is not finite and above 0.
std::optional<double> nextInSeries(ESeries series, double value, int direction);

// The tuner's steps, in the order a key goes through them: the series, then a ratio of
// 1.01 and a ratio of 10.
enum class TuneStep { E6, E12, E24, E48, E96, Percent, Decade };

inline constexpr TuneStep FirstTuneStep = TuneStep::E12;

TuneStep nextTuneStep(TuneStep step);

// "E12", "x1.01", "x10".
std::string_view tuneStepName(TuneStep step);

// One step of `value` up (direction > 0, away from zero) or down: the next series value,
// or the value times or over the ratio rounded to four significant digits. A negative
// value steps its size and keeps its sign. Nothing for 0 or a value that is not finite.
std::optional<double> steppedValue(TuneStep step, double value, int direction);

}  // namespace tirenka
