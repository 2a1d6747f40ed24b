#pragma once
// The three bilingual text tables. Every text the program shows is looked up here at
// the moment it is drawn, in the current language, so a language switch needs only a
// redraw. Texts are code page 860 bytes; leading and trailing blanks are part of them.
#include <string>
#include <string_view>

#include "core/language.h"

namespace tirenka {

enum class TextTableId { Message, Label, Caption };

// Longest text of each table and of a language name, in code page 860 characters.
inline constexpr int MessageTextMaxLength = 18;
inline constexpr int LabelTextMaxLength = 12;
inline constexpr int CaptionTextMaxLength = 3;
inline constexpr int LanguageNameMaxLength = 9;

// Entries are numbered from 1 to entryCount.
int entryCount(TextTableId table);
int maxTextLength(TextTableId table);

// Any value but Portuguese, even one cast from a stray number, reads as English. An entry outside the
// table gives an empty text. The view stays valid for the whole run.
std::string_view text(TextTableId table, int entry, Language language);

// A label as a text of its own, for building longer texts.
inline std::string labelText(int entry, Language language) { return std::string(text(TextTableId::Label, entry, language)); }

// The language dialog's choices: "Português" for 1, "English" otherwise.
std::string_view languageName(Language language);

}  // namespace tirenka
