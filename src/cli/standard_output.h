#pragma once
// The command's output bytes, exactly as given, on standard output.
#include <string_view>

namespace tirenka::cli {

// False once anything could not be written.
bool writeOutput(std::string_view bytes);

// Flushes; false when any output was lost.
bool finishOutput();

}  // namespace tirenka::cli
