#include "files/text_stream.h"

namespace tirenka {

bool TextStream::atEnd() {
    const auto next = in_.peek();
    return next == std::istream::traits_type::eof() || next == EndOfFileMark;
}

bool TextStream::atLineEnd() {
    if (atEnd()) return false;
    const unsigned char next = peek();
    return next == CarriageReturn || (next == LineFeed && previous_ != CarriageReturn);
}

unsigned char TextStream::peek() { return static_cast<unsigned char>(in_.peek()); }

unsigned char TextStream::get() {
    const bool lineBreak = atLineEnd();
    const auto c = static_cast<unsigned char>(in_.get());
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
