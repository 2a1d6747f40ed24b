#pragma once
// The toolbar controls that change one setting each: five toggle pairs, the wire-mode
// toggle and the two spinners.
#include "shell/context.h"

namespace tirenka {

// mode < 0: back to node 1 with the "Nodes changed" notice when it was elsewhere, then
// drawn; mode 0: drawn; mode > 0: answers a click at the pointer's x.
void showAnalysisNode(Context& ctx, int mode);
// Always invalidates the results. mode 1: drawn; mode 0: answers a click.
void showResolution(Context& ctx, int mode);

void selectShift(Context& ctx);
void selectZoom(Context& ctx);
void selectVolt(Context& ctx);
void selectDecibel(Context& ctx);
void selectLogarithmic(Context& ctx);
void selectLinear(Context& ctx);
void selectRadians(Context& ctx);
void selectHertz(Context& ctx);
void selectInclude(Context& ctx);
void selectDelete(Context& ctx);
void toggleWireMode(Context& ctx);

// The five pairs drawn as the settings stand, through their handlers.
void showSettingPairs(Context& ctx);

// Hotspots 2 and 3.
void analysisNodeClicked(Context& ctx);
void resolutionClicked(Context& ctx);

}  // namespace tirenka
