#pragma once
// The element palette behind the current-element button: the six basic elements and
// three groups (transistors, sources, connections) from which the type to place is
// chosen.
#include <string>

#include "circuit/element_kind.h"
#include "program/context.h"

namespace tirenka {

// Hotspot 18. Wire mode goes off and "Inc" on, whatever is chosen; a click outside
// keeps the current type.
void openElementPalette(Context& ctx);

// Dialog items for the kinds first..last: the type number right-aligned in two characters
// as the code, then the type's name in the language; joined by "!".
std::string buildTypeList(Language language, ElementKind first, ElementKind last);

// The same items for the types of one palette group, in type order.
std::string buildGroupList(Language language, PaletteGroup group);

}  // namespace tirenka
