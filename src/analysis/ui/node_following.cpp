#include "analysis/ui/node_following.h"

#include "analysis/analysis_setup.h"
#include "analysis/node_place.h"
#include "core/number_format.h"
#include "shell/toolbar_spinners.h"

namespace tirenka {

namespace {

void moveToPlace(Context& ctx, const NodePlace& place) {
    if (const std::optional<int> node = nodeAtPlace(ctx.circuit, place)) {
        ctx.settings.analysisNode = *node;
        showAnalysisNode(ctx, SpinnerMode::Draw);
    } else {
        resetAnalysisNode(ctx);
    }
}

// Where the analysis node lies by the numbers of the last numbering; nothing when it
// names no node.
std::optional<NodePlace> placeOfAnalysisNode(const Context& ctx) {
    if (!analysisNodeExists(ctx.settings.analysisNode, ctx.circuit.nodeCount)) return std::nullopt;
    return placeOfNode(ctx.circuit, static_cast<int>(roundHalfAway(ctx.settings.analysisNode)));
}

}  // namespace

void rememberAnalysisNodePlace(Context& ctx) {
    if (!ctx.state.nodesNumbered || ctx.analysis.analysisNodePlace) return;
    ctx.analysis.analysisNodePlace = placeOfAnalysisNode(ctx);
}

void forgetAnalysisNodePlace(Context& ctx) { ctx.analysis.analysisNodePlace.reset(); }

void analysisNodeChosen(Context& ctx) {
    ctx.state.resultsValid = false;
    std::optional<NodePlace>& place = ctx.analysis.analysisNodePlace;
    if (!place) return;
    // The user chose by the numbers of the last numbering, which the place was found by too.
    place = placeOfAnalysisNode(ctx);
    if (place && place->empty()) place.reset();
}

std::optional<NodeNumbering> renumberNodes(Context& ctx) {
    const std::optional<NodeNumbering> numbering = numberCircuitNodes(ctx.circuit, ctx.state);
    followAnalysisNode(ctx, numbering);
    return numbering;
}

void followAnalysisNode(Context& ctx, const std::optional<NodeNumbering>& numbering) {
    std::optional<NodePlace>& place = ctx.analysis.analysisNodePlace;
    if (!place) return;
    // Too many nodes leave no numbers to find the place by; the next numbering tries again.
    if (numbering && !numbering->nodesNumbered) return;
    const NodePlace kept = *place;
    place.reset();
    if (numbering)
        moveToPlace(ctx, kept);
    else
        resetAnalysisNode(ctx);  // every element is gone
}

}  // namespace tirenka
