#pragma once
// A set of character codes 0..255: the characters a text field accepts.
#include <bitset>
#include <string_view>

namespace tirenka {

class CharSet {
public:
    CharSet() = default;
    static CharSet of(std::string_view characters);
    static CharSet range(unsigned char first, unsigned char last);

    CharSet operator|(const CharSet& other) const;
    bool contains(int code) const { return code >= 0 && code < 256 && bits_.test(static_cast<std::size_t>(code)); }

private:
    std::bitset<256> bits_;
};

CharSet digitChars();      // "0".."9"
CharSet letterChars();     // "A".."Z", "a".."z"
CharSet fileNameChars();   // letters, digits, "$", "-", "_"
CharSet directoryChars();  // a file name's, with ":", "\", "/" and "."
CharSet valueChars();      // every printable code: value fields judge the whole text at Enter

}  // namespace tirenka
