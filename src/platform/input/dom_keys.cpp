/*
 * Turns a browser key event into keyboard-queue codes by trying three things in order: Ctrl with a
 * one-byte key, then the table of named keys, then the single character the key types. Any other
 * event gives an empty list.
 */
#include "platform/input/dom_keys.h"

#include <array>
#include <utility>

#include "platform/input/key_codes.h"

namespace tirenka::platform {

namespace {

constexpr std::array<std::pair<std::string_view, NamedKey>, 10> KeyNames{{
    {"ArrowUp", NamedKey::Up},
    {"ArrowDown", NamedKey::Down},
    {"ArrowLeft", NamedKey::Left},
    {"ArrowRight", NamedKey::Right},
    {"Delete", NamedKey::Delete},
    {"F7", NamedKey::F7},
    {"F8", NamedKey::F8},
    {"Enter", NamedKey::Enter},
    {"Escape", NamedKey::Escape},
    {"Backspace", NamedKey::Backspace},
}};

// One character, in UTF-8: the key's name is what it types.
bool isOneCharacter(std::string_view key) {
    if (key.empty()) return false;
    const auto lead = static_cast<unsigned char>(key.front());
    // The sequence length is read from the lead byte. For example "ç" is the two bytes C3 A7, so
    // lead 0xC3 gives 2 and it counts as one character, while "Tab" has length 3 against 1 and is
    // refused.
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return key.size() == length;
}

}  // namespace

std::vector<int> codesForDomKey(const DomKey& event) {
    // This check comes first, so Ctrl+Z never reaches the typed-text path.
    if (event.ctrl && !event.alt && event.key.size() == 1) return codesForControlLetter(event.key.front(), event.shift);
    for (const auto& [name, named] : KeyNames)
        if (name == event.key) return codesForNamedKey(named);
    if (event.ctrl || event.alt || event.meta || !isOneCharacter(event.key)) return {};
    return codesForText(event.key);
}

}  // namespace tirenka::platform
