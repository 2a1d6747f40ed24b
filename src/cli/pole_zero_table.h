#pragma once
// The poles and zeros as the batch tool writes them: a table in English, or one JSON
// object.
#include <string>

#include "analysis/poles/pole_zero_analysis.h"
#include "core/settings.h"

namespace tirenka::cli {

// A title naming the quantity, then for each of poles, zeros and cancelled pairs a line
// per root: real and imaginary part in rad/s, |s| in the file's unit and, for a complex
// root, Q; then K.
std::string poleZeroTable(const PoleZeros& roots, const QuantityChoice& choice, FrequencyUnit unit);

// {"node", "quantity", "frequency_unit", "poles", "zeros", "gain", "cancelled"}, roots as
// [re, im] in rad/s, the gain null when no double holds it.
std::string poleZeroJson(const PoleZeros& roots, const QuantityChoice& choice, FrequencyUnit unit);

}  // namespace tirenka::cli
