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

}  // namespace tirenka
