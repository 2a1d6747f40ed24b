#pragma once
// Code page 860 (Portuguese), the character set of every text inside the program and
// of every file it writes. The rest of the system (window, terminal, keyboard) speaks
// UTF-8, so texts cross the border through these conversions.
#include <string>
#include <string_view>

namespace tirenka {

// The Unicode character of a code. Code 16 is the right-pointing triangle (U+25BA),
// the dialogs' check mark; the other codes below 32 and 127 are the ASCII controls.
char32_t cp860ToCodePoint(unsigned char code);

// Every one of the 256 codes has its own UTF-8 character.
std::string cp860ToUtf8(std::string_view cp860);

// Characters that code page 860 lacks and bytes that are not valid UTF-8 are dropped.
std::string utf8ToCp860(std::string_view utf8);

}  // namespace tirenka
