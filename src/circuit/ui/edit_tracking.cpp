/*
 * Maps each kind of circuit edit to the state flags it sets or clears, then applies them to the
 * shared state and resets the analysis node when needed.
 */
#include "circuit/ui/edit_tracking.h"

#include "shell/toolbar_spinners.h"

namespace tirenka {

namespace {

// What one edit makes stale; each flag is applied separately by recordEdit.
struct EditEffects {
    bool changesCircuit;
    bool invalidatesResults;
    bool invalidatesNodes;
    bool resetsAnalysisNode;
};

EditEffects effectsOf(CircuitEdit edit) {
    switch (edit) {
        case CircuitEdit::placed:
        case CircuitEdit::deleted: return {true, true, true, true};
        case CircuitEdit::turned: return {true, true, true, false};
        case CircuitEdit::parameter: return {true, true, false, false};
        // A short change alters only the node numbering: the circuit is not marked changed and the
        // results flag is kept.
        case CircuitEdit::shortChanged: return {false, false, true, true};
        // A rename marks the circuit changed but keeps the results and the node numbers.
        case CircuitEdit::renamed: return {true, false, false, false};
    }
    // A value not listed above has no effect.
    return {};
}

}  // namespace

void recordEdit(Context& ctx, CircuitEdit edit) {
    const EditEffects effects = effectsOf(edit);
    if (effects.changesCircuit) ctx.state.circuitChanged = true;
    if (effects.invalidatesResults) ctx.state.resultsValid = false;
    if (effects.invalidatesNodes) ctx.state.nodesNumbered = false;
    if (effects.resetsAnalysisNode) resetAnalysisNode(ctx);
}

}  // namespace tirenka
