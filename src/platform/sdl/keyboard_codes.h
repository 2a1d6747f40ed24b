#pragma once
// Keys and typed text as the DOS-style codes of the keyboard queue: extended keys as 0
// and then the scan code, other keys as their code page 860 byte.
#include <cstdint>
#include <string_view>
#include <vector>

#include <SDL_keycode.h>

namespace tirenka::platform {

// Codes of a key press. Printable keys (Space too) come as typed text instead, so they
// give nothing here and are never delivered twice; with Ctrl held they type no text, and
// Ctrl+Z gives 26 (undo), Ctrl+Y and Ctrl+Shift+Z give 25 (redo).
std::vector<int> codesForKey(SDL_Keycode key, uint16_t modifiers = KMOD_NONE);

// Codes of typed UTF-8 text; control characters and characters outside code page 860
// are dropped, except the Greek letter mu, which comes as the micro sign.
std::vector<int> codesForText(std::string_view utf8);

}  // namespace tirenka::platform
