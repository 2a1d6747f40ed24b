#include "program/node_following.h"

#include "analysis/analysis_setup.h"
#include "analysis/node_place.h"
#include "core/number_format.h"

namespace tirenka {

namespace {

AnalysisNodeChange moveToPlace(Context& ctx, const NodePlace& place) {
    const std::optional<int> node = nodeAtPlace(ctx.circuit, place);
    if (!node) return resetAnalysisNode(ctx.settings);
    ctx.settings.analysisNode = *node;
    return AnalysisNodeChange::Redrawn;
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

AnalysisNodeChange resetAnalysisNode(Settings& settings) {
    if (settings.analysisNode == 1) return AnalysisNodeChange::Redrawn;
    settings.analysisNode = 1;
    return AnalysisNodeChange::Reset;
}

Renumbering renumberNodes(Context& ctx) {
    Renumbering r{numberCircuitNodes(ctx.circuit, ctx.state)};
    r.node = followAnalysisNode(ctx, r.numbering);
    return r;
}

AnalysisNodeChange followAnalysisNode(Context& ctx, const std::optional<NodeNumbering>& numbering) {
    std::optional<NodePlace>& place = ctx.analysis.analysisNodePlace;
    if (!place) return AnalysisNodeChange::Untouched;
    // Too many nodes leave no numbers to find the place by; the next numbering tries again.
    if (numbering && !numbering->nodesNumbered) return AnalysisNodeChange::Untouched;
    const NodePlace kept = *place;
    place.reset();
    if (!numbering) return resetAnalysisNode(ctx.settings);  // every element is gone
    return moveToPlace(ctx, kept);
}

}  // namespace tirenka
