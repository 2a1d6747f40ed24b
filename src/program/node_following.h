#pragma once
// The analysis node follows its wire through edits. Before the node numbers go out of
// date its place is remembered; the next numbering gives it the number now found there,
// silently. Only when nothing of the old node remains does it go back to 1, with the
// "Nodes changed" notice. These functions change the node and say what they did; the
// command that called them shows it (showAnalysisNodeChange).
#include <cstdint>
#include <optional>

#include "analysis/node_numbering.h"
#include "program/context.h"

namespace tirenka {

// What became of the analysis node.
enum class AnalysisNodeChange : uint8_t {
    Untouched,  // as it was: nothing to show
    Redrawn,    // set again (to its place's number, or to 1 where it was 1): the spinner to redraw
    Reset,      // back to 1 from another node: the spinner, after the "Nodes changed" notice
};

// Called as an edit makes the numbers out of date; the first such edit after a
// numbering is the one whose numbers tell where the node was.
void rememberAnalysisNodePlace(Context& ctx);
// A load or a restart: the old node means nothing in the new circuit.
void forgetAnalysisNodePlace(Context& ctx);
// The user chose the analysis node: while the numbers are out of date, the node chosen is
// the one followed to the next numbering, in place of the one remembered at the edit; the
// results are out of date.
void analysisNodeChosen(Context& ctx);

// After the nodes changed: back to node 1.
AnalysisNodeChange resetAnalysisNode(Settings& settings);

struct Renumbering {
    std::optional<NodeNumbering> numbering;
    AnalysisNodeChange node = AnalysisNodeChange::Untouched;
};
// Numbers the nodes (as numberCircuitNodes) and moves the analysis node to its place.
Renumbering renumberNodes(Context& ctx);
// The second half of renumberNodes, for a caller that shows a wait box while numbering
// and must close it before the notice may appear (numberNodesWithWaitBox).
AnalysisNodeChange followAnalysisNode(Context& ctx, const std::optional<NodeNumbering>& numbering);

}  // namespace tirenka
