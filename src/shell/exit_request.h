#pragma once
#include "program/context.h"

namespace tirenka {

// The window's close button: the program ends at once when nothing would be lost.
void closeWindow(Context& ctx);

}  // namespace tirenka
