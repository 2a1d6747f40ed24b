/*
 * Parses the "!"-separated dialog scripts into DialogItems. For each piece, its first two
 * characters are read as a number for the code and the rest, cut to 32 characters, becomes the
 * text. itemCode reads leading blanks, a sign and a "$" hexadecimal form, and gives 0 for anything
 * else, which makes a separator. codeText writes those two characters for codes 1 to 99.
 */
#include "toolkit/dialog_script.h"

namespace tirenka {

namespace {

int digitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    // A digit must be below the base, so 'A' gives -1 in base 10.
    return value < base ? value : -1;
}

DialogItem parseItem(std::string_view item) {
    // A piece shorter than two characters becomes a separator with no text.
    if (item.size() < 2) return {};
    return {itemCode(item.substr(0, 2)), std::string(item.substr(2, MaxItemTextLength))};
}

}  // namespace

uint8_t itemCode(std::string_view s) {
    std::size_t at = 0;
    while (at < s.size() && s[at] == ' ') ++at;
    bool negative = false;
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) negative = s[at++] == '-';
    int base = 10;
    if (at < s.size() && s[at] == '$') base = 16, ++at;
    // Only prefixes and no digits, as in "--" or "  ", gives 0.
    if (at == s.size()) return 0;
    int value = 0;
    for (; at < s.size(); ++at) {
        int digit = digitValue(s[at], base);
        if (digit < 0) return 0;
        value = value * base + digit;
    }
    // Only the low 8 bits are kept: "-1" gives 255, and "$F" gives 15.
    return static_cast<uint8_t>(negative ? -value : value);
}

std::vector<DialogItem> parseDialogScript(DialogScript script) {
    std::vector<DialogItem> items;
    // The script is read as if a "!" ended it: every "!" closes one item.
    for (;;) {
        std::size_t bang = script.find('!');
        items.push_back(parseItem(script.substr(0, bang)));
        // A script ending in "!" yields a final empty separator, because the empty rest is still
        // parsed. Parsing stops at 100 items.
        if (bang == DialogScript::npos || items.size() == MaxDialogItems) return items;
        script.remove_prefix(bang + 1);
    }
}

// 7 becomes "07"; 10 to 99 need no padding.
std::string codeText(int code) { return (code < 10 ? "0" : "") + std::to_string(code); }

}  // namespace tirenka
