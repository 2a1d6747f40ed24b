#pragma once
// The command's output bytes, exactly as given, on standard output. The first failure is
// reported on standard error when it happens, with the system's reason ("Save error :
// standard output (no space left on device)"); the stream's error flag then keeps it.
#include <string_view>

namespace tirenka::cli {

// False once anything could not be written.
bool writeOutput(std::string_view bytes);

// Flushes; false when any output was lost.
bool finishOutput();

}  // namespace tirenka::cli
