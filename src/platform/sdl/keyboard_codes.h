#pragma once
// Keys and typed text as the DOS-style codes of the keyboard queue: extended keys as 0
// and then the scan code, other keys as their code page 860 byte.
#include <string_view>
#include <vector>

#include <SDL_keycode.h>

namespace tirenka::platform {

// Codes of a key press. Printable keys (Space too) come as typed text instead, so they
// give nothing here and are never delivered twice.
std::vector<int> codesForKey(SDL_Keycode key);

// Codes of typed UTF-8 text; control characters and characters outside code page 860
// are dropped, except the Greek letter mu, which comes as the micro sign.
std::vector<int> codesForText(std::string_view utf8);

}  // namespace tirenka::platform
