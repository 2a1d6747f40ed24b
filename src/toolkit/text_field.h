#pragma once
// The one-line text field through which all typed input passes.
#include <string>
#include <string_view>

#include "toolkit/char_set.h"
#include "toolkit/graphics.h"

namespace tirenka {

// How the text stands when the field opens: selected, so that typing replaces it as a new
// value, or with typing going on at its end, as for a path.
enum class FieldStart { selected, atEnd };

// Opens a field at (x, y) showing text and edits it from the keyboard. With
// FieldStart::selected the text after the first protectedLength characters opens
// selected (drawn inverted): the first character typed replaces it, and Backspace or any
// extended key other than Delete (an arrow, End) keeps it to be added to. Characters of the allowed set are appended up to
// maxLength (any other character, or one beyond maxLength, beeps and is left out),
// Backspace removes the last one but never the first protectedLength characters, Delete
// goes back to those protected characters of the initial text. Enter stores the edited
// text, Escape leaves text as it was. The pointer is confined to the field while it is
// open. True when Enter ended it.
bool editTextField(Graphics& g, int x, int y, std::string_view title, std::string& text, int protectedLength,
                   int maxLength, const CharSet& allowed, FieldStart start = FieldStart::selected);

}  // namespace tirenka
