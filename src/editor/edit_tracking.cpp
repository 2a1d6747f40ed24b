/*
 * Maps each kind of edit to the state flags it touches. recordEdit marks the circuit changed and
 * the results stale where that applies. For edits that may move nodes, it remembers the analysis
 * node's place before marking the numbering stale.
 */
#include "editor/edit_tracking.h"

#include "program/node_following.h"

namespace tirenka {

namespace {

struct EditEffects {
    bool changesCircuit;
    bool invalidatesResults;
    bool invalidatesNodes;
};

EditEffects effectsOf(CircuitEdit edit) {
    switch (edit) {
        case CircuitEdit::placed:
        case CircuitEdit::deleted:
        case CircuitEdit::turned: return {true, true, true};
        case CircuitEdit::parameter: return {true, true, false};
        case CircuitEdit::shortChanged: return {false, false, true};
        case CircuitEdit::renamed: return {true, false, false};
    }
    // A value outside the listed cases changes nothing.
    return {};
}

}  // namespace

void recordEdit(Context& ctx, CircuitEdit edit) {
    const EditEffects effects = effectsOf(edit);
    if (effects.changesCircuit) ctx.state.circuitChanged = true;
    if (effects.invalidatesResults) ctx.state.resultsValid = false;
    if (effects.invalidatesNodes) {
        rememberAnalysisNodePlace(ctx);
        ctx.state.nodesNumbered = false;
    }
}

}  // namespace tirenka
