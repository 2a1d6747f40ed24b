/*
 * Builds the element a click places from the click points, the copy state and the orientation
 * toggles, and applies placing, deleting, inverting and reflecting to the circuit. Each change
 * draws or erases the affected element itself and ends with recordEdit. Placing and deleting also
 * drop the node overlay, whose numbers may no longer fit.
 */
#include "editor/edit_operations.h"

#include <array>
#include <utility>

#include "circuit/element_kind.h"
#include "circuit/element_library.h"
#include "editor/click_match.h"
#include "editor/edit_tracking.h"
#include "editor/element_label.h"
#include "editor/grid_view.h"
#include "editor/schematic_drawing.h"

namespace tirenka {

namespace {

ElementKind typeToPlace(const Context& ctx, std::optional<int> copy) {
    // A pending copy fixes the type, ahead of both wire mode and the current type.
    if (copy) return ctx.circuit.element(*copy).type;
    return ctx.settings.wireMode ? ElementKind::Wire : ctx.editor.currentType;
}

void invertTerminals(std::array<GridPos, 4>& t) {
    std::swap(t[0], t[2]);
    std::swap(t[1], t[3]);
}

void reflectTerminals(std::array<GridPos, 4>& t) {
    std::swap(t[0], t[1]);
    std::swap(t[2], t[3]);
}

Element elementOnClick(const Context& ctx, std::optional<int> copy) {
    const ElementKind type = typeToPlace(ctx, copy);
    Element element = newElement(type);
    if (copy) {
        const Element& source = ctx.circuit.element(*copy);
        // Only the name and parameter texts come from the source; the terminals are set from the
        // click below, and the rest keeps newElement's defaults.
        element.name = source.name;
        element.params = source.params;
    }
    const auto& c = ctx.editor.clickPoints;
    // A two-terminal element gets offset 0 for its third and fourth terminals. A larger one's
    // third terminal uses the same gridOffset call that setClickPoints gives c[2] for the same
    // placeVertical.
    const int across = elementType(type).terminalCount == 2 ? 0 : ctx.editor.placeVertical ? 1 : 256;
    element.terminals = {c[0], c[1], gridOffset(c[0], across), gridOffset(c[1], across)};
    return element;
}

// Placing and deleting change what the overlay's numbers stand for.
void removeNodeOverlay(Context& ctx) {
    if (!ctx.editor.nodeOverlayShown) return;
    // The schematic is redrawn without the overlay before the flag is cleared.
    redrawSchematic(ctx);
    ctx.editor.nodeOverlayShown = false;
}

template <typename Exchange>
void turnElement(Context& ctx, int i, Exchange exchange) {
    // The drawing is erased while the element still has its old terminals, then redrawn at the
    // exchanged ones.
    eraseElement(ctx, i);
    exchange(ctx.circuit.element(i).terminals);
    drawElement(ctx, i, schematic::ElementColour);
    recordEdit(ctx, CircuitEdit::turned);
}

}  // namespace

std::optional<int> pendingCopySource(const Context& ctx) {
    const int source = ctx.editor.copySource;
    // Indexes run from 1 to elementCount; a copySource outside that range gives nothing even with
    // a copy pending.
    if (!ctx.editor.copyPending || source < 1 || source > ctx.circuit.elementCount()) return std::nullopt;
    return source;
}

Element elementToPlace(const Context& ctx) {
    Element element = elementOnClick(ctx, pendingCopySource(ctx));
    // Invert is skipped for two-terminal elements, while reflect applies to every type.
    if (ctx.editor.placeInvert && elementType(element.type).terminalCount > 2) invertTerminals(element.terminals);
    if (ctx.editor.placeReflect) reflectTerminals(element.terminals);
    return element;
}

void placeElement(Context& ctx) {
    // When the store is full, append fails and nothing is drawn or recorded.
    if (!ctx.circuit.append(elementToPlace(ctx))) return;
    removeNodeOverlay(ctx);
    // The appended element is the one at index elementCount.
    drawElement(ctx, ctx.circuit.elementCount(), schematic::ElementColour);
    recordEdit(ctx, CircuitEdit::placed);
}

void deleteElement(Context& ctx, int i) {
    // The label is painted over and the drawing erased while i still names the element, before it
    // leaves the store.
    drawElementLabel(ctx, i, schematic::Background);
    eraseElement(ctx, i);
    ctx.circuit.remove(i);
    removeNodeOverlay(ctx);
    recordEdit(ctx, CircuitEdit::deleted);
}

void invertElement(Context& ctx, int i) {
    // Returns before turnElement, so no edit is recorded.
    if (elementType(ctx.circuit.element(i).type).terminalCount == 2) return;
    turnElement(ctx, i, invertTerminals);
}

void reflectElement(Context& ctx, int i) {
    turnElement(ctx, i, reflectTerminals);
}

void deleteElementAtClick(Context& ctx) {
    // The last match has the highest index, and placeElement gives that index to the newest
    // element.
    if (auto i = findLastElementAtClick(ctx)) deleteElement(ctx, *i);
}

void invertElementAtClick(Context& ctx) {
    if (auto i = findLastElementAtClick(ctx)) invertElement(ctx, *i);
}

void reflectElementAtClick(Context& ctx) {
    if (auto i = findLastElementAtClick(ctx)) reflectElement(ctx, *i);
}

}  // namespace tirenka
