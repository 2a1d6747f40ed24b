#pragma once
// Node numbers over the schematic: each component terminal gets a small box with its
// node's number, an ellipse on the analysis node, a red "G" box on ground.
#include <optional>

#include "program/context.h"

namespace tirenka {

// Hotspot 27: numbers the nodes (reporting too many) and draws the overlay over a fresh
// schematic. Only flashes the button for an empty circuit or in plot mode.
void showNodeNumbers(Context& ctx);

// The overlay from the components' current node words, in the small font the caller
// has set; nothing after a numbering that met too many nodes.
void drawNodeNumbers(Context& ctx);

// The schematic and its overlay drawn again when the overlay is shown, so that the mark
// stands on the analysis node the user has just chosen.
void redrawNodeNumbers(Context& ctx);

// The node whose number box on the shown overlay holds the pixel; a click there chooses
// it as the analysis node.
std::optional<int> nodeLabelAt(const Context& ctx, int x, int y);

}  // namespace tirenka
