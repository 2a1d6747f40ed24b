#pragma once
// The landmarks as one JSON object on one line, null where a value does not exist.
#include <string>

#include "analysis/landmarks.h"
#include "core/settings.h"

namespace tirenka::cli {

std::string landmarksJson(const Landmarks& landmarks, int node, PlotQuantity quantity, FrequencyUnit unit);

}  // namespace tirenka::cli
