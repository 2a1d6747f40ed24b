#pragma once
// The message that says why a circuit file was not loaded, the same in the window and in
// the batch tool.
#include <optional>

#include "files/circuit_reader.h"

namespace tirenka {

// A messageEntry; nothing for a load that finished, or one the user abandoned.
std::optional<int> loadFailureMessage(const LoadResult& result);

}  // namespace tirenka
