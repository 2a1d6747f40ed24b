#pragma once
#include "program/context.h"

namespace tirenka {

// "Save screen": the work area to a ".BMP" file named through the file dialog, with a
// progress display; Escape stops it and leaves any earlier file as it was.
void saveScreenBitmap(Context& ctx);

}  // namespace tirenka
