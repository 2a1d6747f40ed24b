#pragma once
// The file selector: the files of one extension in a directory, sorted by name, in two
// columns of eight names paged one column at a time, from which the user picks one.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/language.h"
#include "toolkit/graphics.h"

namespace tirenka {

inline constexpr std::size_t MaxListedFiles = 100;
inline constexpr std::size_t FileNameMaxLength = 8;  // what the file dialog's name field takes
inline constexpr int SelectorHeight = 160;           // H: eight rows of names and the buttons below
inline constexpr std::string_view NoFileFound = "?";

// W: the width of 19 blanks in the default text style.
int selectorWidth(Graphics& g);

// True for a name the file dialog's name field could have typed (1 to 8 letters, digits,
// "$", "-", "_"), so that every listed file can be opened by its listed name.
bool isListableName(std::string_view stem);

// A directory as the dialogs show it: code page 860, and, when longer than `limit`
// characters, "... " followed by its last `kept` characters.
std::string shownDirectory(std::string_view directory, std::size_t limit, std::size_t kept);

// Lists the directory's files of the extension (letter case ignored), the first
// MaxListedFiles in name order with the count of the others below them ("+19900 more"),
// and lets the user pick one. Returns the picked name without its extension, the empty
// text when the user left with "ESC", or NoFileFound, with nothing drawn, when no file
// can be listed. The list is left in the dialog item arrays: item k, of code k, is the
// k-th name in sorted order.
std::string selectFile(Graphics& g, Language language, int x, int y, const std::string& directory,
                       std::string_view extension);

}  // namespace tirenka
