#include "platform/input/key_codes.h"

#include <string>

#include "core/codepage860.h"

namespace tirenka::platform {

namespace {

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

std::vector<int> codesForNamedKey(NamedKey key) {
    switch (key) {
        case NamedKey::Up: return {0, 72};
        case NamedKey::Down: return {0, 80};
        case NamedKey::Left: return {0, 75};
        case NamedKey::Right: return {0, 77};
        case NamedKey::Delete: return {0, 83};
        case NamedKey::F7: return {0, 65};
        case NamedKey::F8: return {0, 66};
        case NamedKey::Enter: return {13};
        case NamedKey::Escape: return {27};
        case NamedKey::Backspace: return {8};
    }
    return {};
}

std::vector<int> codesForControlLetter(char letter, bool shift) {
    constexpr int Redo = 25, Undo = 26;
    if (letter == 'z' || letter == 'Z') return {shift ? Redo : Undo};
    if (letter == 'y' || letter == 'Y') return {Redo};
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
