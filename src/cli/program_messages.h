#pragma once
// The program's own message texts, in English, as the batch tool prints them on
// standard error, one line each.
#include <string>
#include <string_view>

#include "analysis/analysis_outcome.h"

namespace tirenka::cli {

// A messageEntry's English text in UTF-8, like everything the batch tool prints.
std::string messageText(int entry);
// The program's form "text : detail", for a detail already in UTF-8 (a path, or a name
// from the file converted from code page 860).
std::string messageText(int entry, std::string_view detail);

// "Singular system", "No source", "Floating node : R3", "Invalid Trafo : N1", ...: the
// program's text for the outcome; empty when solved.
std::string analysisMessage(const AnalysisOutcome& outcome);

// One line on standard error.
void printMessage(std::string_view text);

}  // namespace tirenka::cli
