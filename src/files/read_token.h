#pragma once
// The token reader every step of the circuit reader uses.
#include <string>

#include "files/text_stream.h"

namespace tirenka {

inline constexpr std::size_t TokenMax = 255;  // longer tokens are cut

// Skips separators (space, CR, LF; a tab is an ordinary character) and returns the
// next run of other characters. A token that ends at a line end leaves the line end
// unread, and a call that meets only spaces before a line end returns an empty text,
// so a caller can tell where a line stops. Empty at the end of the file.
std::string readToken(TextStream& in);

}  // namespace tirenka
