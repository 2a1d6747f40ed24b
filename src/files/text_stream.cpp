/*
 * Keeps a read position, the previous character and a count of line breaks. get is the only call
 * that advances the position and counts breaks. An LF right after a CR is not a line end, so CR LF
 * counts once.
 */
#include "files/text_stream.h"

namespace tirenka {

bool TextStream::atEnd() { return next_ >= data_.size() || data_[next_] == EndOfFileMark; }

bool TextStream::atLineEnd() {
    if (atEnd()) return false;
    const unsigned char next = peek();
    // For "A\r\nB", the CR is a line end, but the LF after it is not, because previous_ is then
    // CR.
    return next == CarriageReturn || (next == LineFeed && previous_ != CarriageReturn);
}

unsigned char TextStream::peek() { return static_cast<unsigned char>(data_[next_]); }

unsigned char TextStream::get() {
    // Tested before the position moves, since atLineEnd looks at the character about to be taken.
    const bool lineBreak = atLineEnd();
    const auto c = static_cast<unsigned char>(data_[next_++]);
    if (lineBreak) ++lineBreaks_;
    previous_ = c;
    return c;
}

void TextStream::skipBlanks() {
    while (!atEnd() && peek() <= ' ') get();
}

void TextStream::skipRestOfLine() {
    while (!atEnd() && !atLineEnd()) get();
}

}  // namespace tirenka
