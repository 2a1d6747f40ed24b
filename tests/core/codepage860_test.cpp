/*
 * Checks the conversions between code page 860 bytes and UTF-8. Every one of the 256 codes must
 * survive a round trip, alone and all together, and map to a code point of its own. Sampled table
 * entries are checked in both directions. Encoding must drop characters the page lacks and
 * malformed UTF-8 bytes while keeping the bytes around them.
 */
#include "core/codepage860.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tirenka {
namespace {

// Holds the bytes 0 to 255 in order; push_back keeps the NUL at code 0 inside the string.
std::string allCodes() {
    std::string codes;
    for (int c = 0; c < 256; ++c) codes.push_back(static_cast<char>(c));
    return codes;
}

TEST(Codepage860, EveryCodeSurvivesTheRoundTrip) {
    const std::string codes = allCodes();
    // The whole table is converted in one string first, then byte by byte, so a failure names its
    // code.
    EXPECT_EQ(utf8ToCp860(cp860ToUtf8(codes)), codes);
    for (int c = 0; c < 256; ++c) {
        const std::string one(1, static_cast<char>(c));
        EXPECT_EQ(utf8ToCp860(cp860ToUtf8(one)), one) << "code " << c;
    }
}

TEST(Codepage860, EveryCodeHasItsOwnCharacter) {
    std::set<char32_t> seen;
    // The unsigned char cast keeps codes above 127 from going negative; 256 distinct results mean
    // no two codes share a character, which the round trip relies on.
    for (int c = 0; c < 256; ++c) seen.insert(cp860ToCodePoint(static_cast<unsigned char>(c)));
    EXPECT_EQ(seen.size(), 256u);
}

struct KnownCode {
    unsigned char code;
    // A std::string rather than a C string, so the NUL entry keeps its single zero byte.
    std::string utf8;
};

// Points spread over the table, the Portuguese letters where code page 437 differs,
// and the codes below 32 that texts and files carry.
const KnownCode KnownCodes[] = {
    {0x00, std::string(1, '\0')},
    {0x0A, "\n"}, {0x0D, "\r"}, {0x10, "\u25BA"}, {0x41, "A"}, {0x7E, "~"}, {0x7F, "\x7F"},
    {0x80, "Ç"}, {0x84, "ã"}, {0x86, "Á"}, {0x87, "ç"}, {0x8C, "Ô"}, {0x8E, "Ã"},
    {0x8F, "Â"}, {0x91, "À"}, {0x94, "õ"}, {0x99, "Õ"}, {0x9E, "₧"}, {0x9F, "Ó"},
    {0xA0, "á"}, {0xA2, "ó"}, {0xB0, "░"}, {0xC5, "┼"}, {0xDB, "█"}, {0xE0, "α"},
    {0xE1, "ß"}, {0xEC, "∞"}, {0xF8, "°"}, {0xFE, "■"}, {0xFF, "\u00A0"},
};

TEST(Codepage860, KnownCodesDecodeToTheirCharacters) {
    for (const KnownCode& k : KnownCodes) {
        const std::string code(1, static_cast<char>(k.code));
        EXPECT_EQ(cp860ToUtf8(code), k.utf8) << "code " << int(k.code);
        EXPECT_EQ(utf8ToCp860(k.utf8), code) << "code " << int(k.code);
    }
}

TEST(Codepage860, AccentedWordEncodesLetterByLetter) {
    // Each two-byte UTF-8 letter becomes one byte: ç is 0x87 and ã is 0x84.
    EXPECT_EQ(utf8ToCp860("Atenção"), "Aten\x87\x84o");
    EXPECT_EQ(cp860ToUtf8("Aten\x87\x84o"), "Atenção");
}

struct DroppedCase {
    const char* name;
    std::string utf8;
    std::string cp860;
};

// String literals such as "a\x80" "b" are split so the hex escape does not swallow the b. In the
// broken-sequence case, the first \xC3 is dropped and the valid pair \xC3\xA7 still decodes to ç,
// that is 0x87.
const DroppedCase DroppedCases[] = {
    // Characters the code page lacks.
    {"euro sign", "a€b", "ab"},
    {"a-umlaut of code page 437", "aäb", "ab"},
    {"y-diaeresis", "aÿb", "ab"},
    {"four-byte character", "a\U0001F600b", "ab"},
    // Bytes that are not UTF-8.
    {"lone continuation byte", "a\x80" "b", "ab"},
    {"byte never used", "a\xFF" "b", "ab"},
    {"lead byte at the end", "ab\xC3", "ab"},
    {"lead byte before ASCII", "a\xC3" "b", "ab"},
    {"three-byte sequence cut short", "a\xE2\x96" "b", "ab"},
    {"overlong slash", "a\xC0\xAF" "b", "ab"},
    {"overlong three-byte NUL", "a\xE0\x80\x80" "b", "ab"},
    {"surrogate half", "a\xED\xA0\x80" "b", "ab"},
    {"beyond U+10FFFF", "a\xF4\x90\x80\x80" "b", "ab"},
    {"broken sequence before a valid letter", "\xC3\xC3\xA7", "\x87"},
    {"only invalid bytes", "\x80\xBF\xFE", ""},
};

TEST(Codepage860, DropsWhatItCannotEncode) {
    for (const DroppedCase& c : DroppedCases) EXPECT_EQ(utf8ToCp860(c.utf8), c.cp860) << c.name;
}

TEST(Codepage860, TriangleAndItsControlBothBecomeCode16) {
    // Code 16 decodes to U+25BA, and that character encodes back to 16.
    EXPECT_EQ(utf8ToCp860("\u25BA"), "\x10");
    // The raw control byte 16 also encodes to 16, so two inputs share one code.
    EXPECT_EQ(utf8ToCp860(std::string(1, '\x10')), "\x10");
}

}  // namespace
}  // namespace tirenka
