/*
 * Maps an SDL key press to keyboard-queue codes. Ctrl with a letter goes to codesForControlLetter,
 * keys in the table go to codesForNamedKey, and any other key gives no codes.
 */
#include "platform/sdl/keyboard_codes.h"

#include <array>
#include <utility>

namespace tirenka::platform {

namespace {

// Three SDL keys map to Enter, so the main, keypad and alternate return keys all act the same.
constexpr std::array<std::pair<SDL_Keycode, NamedKey>, 12> KeyTable{{
    {SDLK_UP, NamedKey::Up},
    {SDLK_DOWN, NamedKey::Down},
    {SDLK_LEFT, NamedKey::Left},
    {SDLK_RIGHT, NamedKey::Right},
    {SDLK_DELETE, NamedKey::Delete},
    {SDLK_F7, NamedKey::F7},
    {SDLK_F8, NamedKey::F8},
    {SDLK_RETURN, NamedKey::Enter},
    {SDLK_KP_ENTER, NamedKey::Enter},
    {SDLK_RETURN2, NamedKey::Enter},
    {SDLK_ESCAPE, NamedKey::Escape},
    {SDLK_BACKSPACE, NamedKey::Backspace},
}};

}  // namespace

std::vector<int> codesForKey(SDL_Keycode key, uint16_t modifiers) {
    // With Alt also held, a letter skips this branch, and since letters are not in the table it
    // gives nothing. SDL's letter keycodes are lowercase ASCII, so the cast yields the letter
    // itself.
    if ((modifiers & KMOD_CTRL) && !(modifiers & KMOD_ALT) && key >= SDLK_a && key <= SDLK_z)
        return codesForControlLetter(static_cast<char>(key), (modifiers & KMOD_SHIFT) != 0);
    for (const auto& [sdlKey, named] : KeyTable)
        if (sdlKey == key) return codesForNamedKey(named);
    return {};
}

}  // namespace tirenka::platform
