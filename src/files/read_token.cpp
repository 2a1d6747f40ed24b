/*
 * Reads tokens a byte at a time, keeping at most TokenMax characters of each but consuming the
 * whole run.
 */
#include "files/read_token.h"

namespace tirenka {

namespace {

bool isSeparator(unsigned char c) { return c == ' ' || c == CarriageReturn || c == LineFeed; }

}  // namespace

std::string readToken(TextStream& in) {
    std::string text;
    bool taken = false;
    while (!in.atEnd()) {
        const unsigned char c = in.get();
        if (!isSeparator(c)) {
            if (text.size() < TokenMax) text += static_cast<char>(c);
            taken = true;
        } else if (taken) {
            return text;
        }
        // Returning as soon as a line end comes next is what leaves it unread.
        if (in.atLineEnd() || in.atEnd()) return text;
    }
    return text;
}

}  // namespace tirenka
