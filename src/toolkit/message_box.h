#pragma once
// The small dialog forms every command reports through: a message box that beeps and waits
// for a click, the report of a failed file operation, yes/no questions, and the wait box
// shown during long operations. Texts come from the tables in the given language.
#include <string_view>

#include "core/language.h"
#include "toolkit/dialog_script.h"
#include "toolkit/graphics.h"

namespace tirenka {

// Beeps and waits for a press of any button (or Enter or Space) with the pointer held
// inside the box. Centred, x is chosen so that the box is centred for the script's width.
void showMessage(Graphics& g, int x, int y, std::string_view title, DialogScript script, bool centred);

// "Parâmetro inválido : <text>" / "Invalid parameter : <text>" in an "Erro"/"Error" box at
// (x, y): a typed text the field cannot take.
void showInvalidParameter(Graphics& g, Language language, int x, int y, std::string_view typed);

// The same with another message of the MessageTable: "Nome inválido : R9".
void showRefusal(Graphics& g, Language language, int x, int y, int message, std::string_view typed);

// After a failed file operation shows the message (a messageEntry) with the file's
// name and returns true; after a successful one does nothing and returns false.
bool reportIoError(Graphics& g, Language language, bool operationFailed, std::string_view name,
                   std::string_view extension, int message);

// The item codes of the questions' answers.
namespace answer {
inline constexpr int No = 1;
inline constexpr int Yes = 2;
}  // namespace answer

// "Confirm <question> ?" with No and Yes; true only for Yes.
bool confirm(Graphics& g, Language language, std::string_view question);

// "Continue ?" with No and Yes at (x, y); true only for Yes.
bool askContinue(Graphics& g, Language language, int x, int y);

// Shows the wait box with the text over g.dialogs.waitBox; closeWaitBox removes it.
void showWaitBox(Graphics& g, Language language, std::string_view text);
void closeWaitBox(Graphics& g);

}  // namespace tirenka
