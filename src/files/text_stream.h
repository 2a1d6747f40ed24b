#pragma once
// Character-by-character reading of a circuit file, with the file's notions of line
// end and end of file.
#include <string_view>

namespace tirenka {

inline constexpr char CarriageReturn = 13;
inline constexpr char LineFeed = 10;
inline constexpr char EndOfFileMark = 26;  // Ctrl-Z ends the file wherever it stands

class TextStream {
public:
    explicit TextStream(std::string_view data) : data_(data) {}

    // No character is left: the end of the data or a byte 26.
    bool atEnd();
    // The next character ends a line: a CR, or a LF that does not follow a CR.
    bool atLineEnd();
    // Both need !atEnd().
    unsigned char peek();
    unsigned char get();

    // 1-based line of the next unread character.
    int lineNumber() const { return lineBreaks_ + 1; }

    void skipBlanks();      // characters of code 32 or less
    void skipRestOfLine();  // up to, not including, the next line end

private:
    std::string_view data_;
    size_t next_ = 0;
    int previous_ = -1;  // the last character taken, -1 before the first
    int lineBreaks_ = 0;
};

}  // namespace tirenka
