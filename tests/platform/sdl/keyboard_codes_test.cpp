/*
 * Tests how SDL keys and typed text become DOS-style key codes. Cursor, Delete and function keys
 * give 0 followed by a scan code, and Return, Escape and Backspace give a single ASCII code.
 * Printable keys give nothing from codesForKey, because their characters arrive through
 * codesForText, which converts UTF-8 to code page 860 bytes.
 */
#include "platform/sdl/keyboard_codes.h"

#include <gtest/gtest.h>

#include <SDL_keyboard.h>

namespace tirenka::platform {
namespace {

TEST(KeyboardCodes, KeysGiveDosCodes) {
    struct Case {
        SDL_Keycode key;
        std::vector<int> codes;
    };
    // Both Return and the keypad's Enter give 13; an empty vector means the key yields no code.
    const Case cases[] = {
        {SDLK_UP, {0, 72}},     {SDLK_DOWN, {0, 80}},   {SDLK_LEFT, {0, 75}},  {SDLK_RIGHT, {0, 77}},
        {SDLK_DELETE, {0, 83}}, {SDLK_F7, {0, 65}},     {SDLK_F8, {0, 66}},    {SDLK_RETURN, {13}},
        {SDLK_KP_ENTER, {13}},  {SDLK_ESCAPE, {27}},    {SDLK_BACKSPACE, {8}},
        // Printable keys arrive as text; F11 belongs to the window.
        {SDLK_SPACE, {}},       {SDLK_a, {}},           {SDLK_F11, {}},        {SDLK_LSHIFT, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(codesForKey(c.key), c.codes) << SDL_GetKeyName(c.key);
}

TEST(KeyboardCodes, CtrlZUndoesAndCtrlYOrCtrlShiftZRedoes) {
    struct Case {
        SDL_Keycode key;
        uint16_t modifiers;
        std::vector<int> codes;
    };
    // Ctrl-Z gives 26, and Ctrl-Y or Ctrl-Shift-Z give 25. Adding Alt, or pressing z without Ctrl,
    // yields nothing, and Ctrl leaves the cursor keys' two-code sequence unchanged.
    const Case cases[] = {
        {SDLK_z, KMOD_LCTRL, {26}},  {SDLK_z, KMOD_RCTRL, {26}},          {SDLK_y, KMOD_LCTRL, {25}},
        {SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, {25}},  {SDLK_z, KMOD_NONE, {}}, {SDLK_z, KMOD_LCTRL | KMOD_LALT, {}},
        {SDLK_x, KMOD_LCTRL, {}},    {SDLK_UP, KMOD_LCTRL, {0, 72}},
    };
    for (const Case& c : cases) EXPECT_EQ(codesForKey(c.key, c.modifiers), c.codes) << SDL_GetKeyName(c.key) << c.modifiers;
}

TEST(KeyboardCodes, TypedTextBecomesCodePage860) {
    struct Case {
        const char* utf8;
        std::vector<int> codes;
    };
    // Each UTF-8 character becomes one code page byte, for example ç is 135 and ã is 132. A
    // character that has no byte is dropped rather than replaced.
    const Case cases[] = {
        {"a", {97}},
        {" ", {32}},
        {"H", {72}},
        {"ação", {97, 135, 132, 111}},
        {"É1", {144, 49}},
        {"€x", {120}},   // not in the code page
        {"4µ7", {52, 0xE6, 55}},
        {"4μ7μ", {52, 0xE6, 55, 0xE6}},  // the Greek letter mu is typed as the micro sign
        {"\r\t\x7f", {}},  // controls come as keys, never as text
    };
    for (const Case& c : cases) EXPECT_EQ(codesForText(c.utf8), c.codes) << c.utf8;
}

}  // namespace
}  // namespace tirenka::platform
