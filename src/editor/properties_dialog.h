#pragma once
// The element properties dialog: the name and parameter values of the element under a
// click, each a line the user can edit, and the actions Copy, Delete, Invert, Reflect,
// Tune and Ok. It is shown again after every edit until Ok, Copy, Delete or Tune ends it.
#include <string>

#include "program/context.h"

namespace tirenka {

namespace propertyCode {
inline constexpr int Name = 90;
inline constexpr int Tune = 91;    // the value stepped with the keys, the plot following
inline constexpr int Extend = 92;  // a wire: a run of wires from it, carried by the pointer
inline constexpr int Move = 93;    // the element carried by the pointer
inline constexpr int Copy = 94;
inline constexpr int Delete = 95;
inline constexpr int Invert = 96;
inline constexpr int Reflect = 97;
inline constexpr int Ok = 98;
}  // namespace propertyCode

// Opens the dialog of element i at the pointer of the click that chose it.
void editElement(Context& ctx, int i);

// Edits the name (code 90) or parameter code (1..paramCount) of element i in a text
// field beside the pointer. A rejected value is reported and asked for again.
void editElementField(Context& ctx, int i, int code);

// The dialog's script from the element's current contents, in the current language.
std::string elementDialogScript(const Context& ctx, int i);

}  // namespace tirenka
