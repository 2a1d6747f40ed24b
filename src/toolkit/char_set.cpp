#include "toolkit/char_set.h"

namespace tirenka {

CharSet CharSet::of(std::string_view characters) {
    CharSet set;
    for (unsigned char c : characters) set.bits_.set(c);
    return set;
}

CharSet CharSet::range(unsigned char first, unsigned char last) {
    CharSet set;
    for (unsigned c = first; c <= last; ++c) set.bits_.set(c);
    return set;
}

CharSet CharSet::operator|(const CharSet& other) const {
    CharSet set;
    set.bits_ = bits_ | other.bits_;
    return set;
}

CharSet digitChars() { return CharSet::range('0', '9'); }

CharSet letterChars() { return CharSet::range('A', 'Z') | CharSet::range('a', 'z'); }

CharSet fileNameChars() { return letterChars() | digitChars() | CharSet::of("$-_"); }

CharSet directoryChars() { return fileNameChars() | CharSet::of(":\\/."); }

// Whatever is typed shows in the field and reaches the value's reader, which rejects a
// text that is no number as a whole: a character left out could turn "10K" into 10.
CharSet valueChars() { return CharSet::range(' ', '~') | CharSet::range(0x80, 0xFF); }

}  // namespace tirenka
