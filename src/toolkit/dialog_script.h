#pragma once
// The dialog layout language: items separated by "!", each a two-character code and a
// text. Code 0 (or no code at all) makes a separator.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/dialog_state.h"

namespace tirenka {

using DialogScript = std::string_view;

// At most 100 items; a longer script is cut there.
std::vector<DialogItem> parseDialogScript(DialogScript script);

// Two characters read as the number reader reads them (a leading blank, a sign, a "$"
// hexadecimal form), low 8 bits kept; 0 when they are not a number.
uint8_t itemCode(std::string_view twoCharacters);

// The two characters of code 1..99 at the head of an item: "01" for 1.
std::string codeText(int code);

}  // namespace tirenka
