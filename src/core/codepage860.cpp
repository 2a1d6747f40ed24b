#include "core/codepage860.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tirenka {

namespace {

constexpr unsigned char TriangleCode = 16;
constexpr char32_t Triangle = U'\u25BA';

// Codes 128 to 255: accented letters, box drawing, Greek and mathematical signs.
constexpr std::array<char16_t, 128> UpperHalf = {
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E3', u'\u00E0', u'\u00C1', u'\u00E7',  // 80
    u'\u00EA', u'\u00CA', u'\u00E8', u'\u00CD', u'\u00D4', u'\u00EC', u'\u00C3', u'\u00C2',  // 88
    u'\u00C9', u'\u00C0', u'\u00C8', u'\u00F4', u'\u00F5', u'\u00F2', u'\u00DA', u'\u00F9',  // 90
    u'\u00CC', u'\u00D5', u'\u00DC', u'\u00A2', u'\u00A3', u'\u00D9', u'\u20A7', u'\u00D3',  // 98
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA',  // A0
    u'\u00BF', u'\u00D2', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB',  // A8
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562', u'\u2556',  // B0
    u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B', u'\u2510',  // B8
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u255E', u'\u255F',  // C0
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u2567',  // C8
    u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B',  // D0
    u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580',  // D8
    u'\u03B1', u'\u00DF', u'\u0393', u'\u03C0', u'\u03A3', u'\u03C3', u'\u00B5', u'\u03C4',  // E0
    u'\u03A6', u'\u0398', u'\u03A9', u'\u03B4', u'\u221E', u'\u03C6', u'\u03B5', u'\u2229',  // E8
    u'\u2261', u'\u00B1', u'\u2265', u'\u2264', u'\u2320', u'\u2321', u'\u00F7', u'\u2248',  // F0
    u'\u00B0', u'\u2219', u'\u00B7', u'\u221A', u'\u207F', u'\u00B2', u'\u25A0', u'\u00A0',  // F8
};

// The control U+0010 also reads as code 16, so control text passes through unchanged.
std::optional<unsigned char> codeOf(char32_t c) {
    if (c == Triangle) return TriangleCode;
    if (c < 0x80) return static_cast<unsigned char>(c);
    auto at = std::find(UpperHalf.begin(), UpperHalf.end(), c);
    if (at == UpperHalf.end()) return std::nullopt;
    return static_cast<unsigned char>(0x80 + (at - UpperHalf.begin()));
}

void appendUtf8(std::string& out, char32_t c) {
    auto put = [&out](unsigned v) { out.push_back(static_cast<char>(v)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else {
        // Every character of the code page lies in the basic plane.
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

struct Decoded {
    std::optional<char32_t> character;  // empty: the bytes were not valid UTF-8
    std::size_t length = 1;             // bytes consumed
};

// Reads one character at the front of a non-empty text. An invalid sequence consumes
// only its first byte, so a valid character right after a broken one survives.
Decoded decodeUtf8(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || s.size() < length) return {};
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[i]);
        if ((next & 0xC0) != 0x80) return {};
        c = (c << 6) | (next & 0x3F);
    }
    constexpr std::array<char32_t, 5> Smallest = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = c < Smallest[length];
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (overlong || surrogate || c > 0x10FFFF) return {};
    return {c, length};
}

}  // namespace

char32_t cp860ToCodePoint(unsigned char code) {
    if (code == TriangleCode) return Triangle;
    if (code < 0x80) return code;
    return UpperHalf[code - 0x80];
}

std::string cp860ToUtf8(std::string_view cp860) {
    std::string out;
    out.reserve(cp860.size());
    for (char byte : cp860) appendUtf8(out, cp860ToCodePoint(static_cast<unsigned char>(byte)));
    return out;
}

std::string utf8ToCp860(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        const Decoded d = decodeUtf8(utf8);
        utf8.remove_prefix(d.length);
        if (!d.character) continue;
        if (auto code = codeOf(*d.character)) out.push_back(static_cast<char>(*code));
    }
    return out;
}

}  // namespace tirenka
