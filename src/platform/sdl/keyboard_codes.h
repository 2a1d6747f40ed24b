#pragma once
// SDL's keys as the codes of the keyboard queue (platform/key_codes.h).
#include <cstdint>
#include <vector>

#include <SDL_keycode.h>

#include "platform/input/key_codes.h"

namespace tirenka::platform {

// Codes of a key press. Printable keys (Space too) come as typed text instead, so they
// give nothing here and are never delivered twice; with Ctrl held they type no text, and
// Ctrl+Z gives 26 (undo), Ctrl+Y and Ctrl+Shift+Z give 25 (redo).
std::vector<int> codesForKey(SDL_Keycode key, uint16_t modifiers = KMOD_NONE);

}  // namespace tirenka::platform
