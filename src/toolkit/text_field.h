#pragma once
// The one-line text field through which all typed input passes.
#include <string>
#include <string_view>

#include "toolkit/char_set.h"
#include "toolkit/graphics.h"

namespace tirenka {

// Opens a field at (x, y) showing text and edits it from the keyboard: characters of
// the allowed set are appended up to maxLength (any other character, or one beyond
// maxLength, beeps and is left out), Backspace removes the last one but never the first
// protectedLength characters, Delete goes back to those protected characters of the
// initial text. Enter stores the edited text, Escape leaves text as it was. The pointer
// is confined to the field while it is open. True when Enter ended it.
bool editTextField(Graphics& g, int x, int y, std::string_view title, std::string& text, int protectedLength,
                   int maxLength, const CharSet& allowed);

}  // namespace tirenka
