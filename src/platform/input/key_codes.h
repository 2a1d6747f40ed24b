#pragma once
// The codes of the keyboard queue, whatever display the keys come from: extended keys
// as 0 and then the scan code, other keys as their code page 860 byte.
#include <string_view>
#include <vector>

namespace tirenka::platform {

enum class NamedKey { Up, Down, Left, Right, Delete, F7, F8, Enter, Escape, Backspace };

std::vector<int> codesForNamedKey(NamedKey key);

// A letter typed with Ctrl: Z gives 26 (undo), Y and Shift+Z give 25 (redo); other
// letters nothing.
std::vector<int> codesForControlLetter(char letter, bool shift);

// Codes of typed UTF-8 text; control characters and characters outside code page 860
// are dropped, except the Greek letter mu, which comes as the micro sign.
std::vector<int> codesForText(std::string_view utf8);

}  // namespace tirenka::platform
