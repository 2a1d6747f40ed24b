#pragma once
// The operations that change the circuit from the schematic: placing a new element, a
// wire or a copy on the last click, and deleting, inverting and reflecting an element.
#include <optional>

#include "program/context.h"

namespace tirenka {

// The element a pending copy takes its contents from; nothing when no copy is pending
// or its index no longer names an element.
std::optional<int> pendingCopySource(const Context& ctx);

// What a click on the click points places: the copy source's type and texts when a copy
// is pending, else a wire in wire mode, else the current type with its defaults; then
// inverted when "Inv" is on (not a two-terminal element) and reflected when "Ref" is.
Element elementToPlace(const Context& ctx);

// Appends elementToPlace and draws it. Nothing when the store is full.
void placeElement(Context& ctx);

// Element i: its name painted black, the element erased, removed from the store.
void deleteElement(Context& ctx, int i);
// Exchanges t1 with t3 and t2 with t4; nothing for a two-terminal element.
void invertElement(Context& ctx, int i);
// Exchanges t1 with t2 and t3 with t4: the element runs the other way.
void reflectElement(Context& ctx, int i);

// The same on the last element under the click; nothing when there is none.
void deleteElementAtClick(Context& ctx);
void invertElementAtClick(Context& ctx);
void reflectElementAtClick(Context& ctx);

}  // namespace tirenka
