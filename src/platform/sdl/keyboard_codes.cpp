#include "platform/sdl/keyboard_codes.h"

#include <array>
#include <string>

#include "core/codepage860.h"

namespace tirenka::platform {

namespace {
struct KeyCodes {
    SDL_Keycode key;
    int first;
    int second;  // -1 for a one-code key
};

constexpr std::array<KeyCodes, 12> KeyTable{{
    {SDLK_UP, 0, 72},
    {SDLK_DOWN, 0, 80},
    {SDLK_LEFT, 0, 75},
    {SDLK_RIGHT, 0, 77},
    {SDLK_DELETE, 0, 83},
    {SDLK_F7, 0, 65},
    {SDLK_F8, 0, 66},
    {SDLK_RETURN, 13, -1},
    {SDLK_KP_ENTER, 13, -1},
    {SDLK_RETURN2, 13, -1},
    {SDLK_ESCAPE, 27, -1},
    {SDLK_BACKSPACE, 8, -1},
}};

bool isControl(unsigned char code) { return code < 32 || code == 127; }

// A Greek keyboard types the Greek letter mu where a value wants the micro sign; the
// code page has only the micro sign, so the letter is taken as that.
std::string withMicroSign(std::string_view utf8) {
    constexpr std::string_view GreekMu = "\xCE\xBC", MicroSign = "\xC2\xB5";
    std::string text(utf8);
    for (size_t at = text.find(GreekMu); at != std::string::npos; at = text.find(GreekMu, at))
        text.replace(at, GreekMu.size(), MicroSign);
    return text;
}
}  // namespace

std::vector<int> codesForKey(SDL_Keycode key, uint16_t modifiers) {
    constexpr int Redo = 25, Undo = 26;
    if ((modifiers & KMOD_CTRL) && !(modifiers & KMOD_ALT)) {
        if (key == SDLK_z) return {(modifiers & KMOD_SHIFT) ? Redo : Undo};
        if (key == SDLK_y) return {Redo};
    }
    for (const KeyCodes& entry : KeyTable) {
        if (entry.key != key) continue;
        if (entry.second < 0) return {entry.first};
        return {entry.first, entry.second};
    }
    return {};
}

std::vector<int> codesForText(std::string_view utf8) {
    std::vector<int> codes;
    for (unsigned char code : utf8ToCp860(withMicroSign(utf8))) {
        if (!isControl(code)) codes.push_back(code);
    }
    return codes;
}

}  // namespace tirenka::platform
