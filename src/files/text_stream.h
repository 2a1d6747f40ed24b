#pragma once
// Character-by-character reading of a circuit file, with the file's notions of line
// end and end of file.
#include <istream>
#include <string>

namespace tirenka {

inline constexpr char CarriageReturn = 13;
inline constexpr char LineFeed = 10;
inline constexpr char EndOfFileMark = 26;  // Ctrl-Z ends the file wherever it stands

class TextStream {
public:
    explicit TextStream(std::istream& in) : in_(in) {}

    // No character is left: the end of the data, a byte 26, or a read error.
    bool atEnd();
    // The next character ends a line: a CR, or a LF that does not follow a CR.
    bool atLineEnd();
    // Both need !atEnd().
    unsigned char peek();
    unsigned char get();

    // The data could not be read to its end.
    bool readError() const { return in_.bad(); }
    // 1-based line of the next unread character.
    int lineNumber() const { return lineBreaks_ + 1; }

    void skipBlanks();      // characters of code 32 or less
    void skipRestOfLine();  // up to, not including, the next line end

private:
    std::istream& in_;
    int previous_ = -1;  // the last character taken, -1 before the first
    int lineBreaks_ = 0;
};

}  // namespace tirenka
