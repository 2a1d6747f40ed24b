#pragma once
// The analysis node follows its wire through edits. Before the node numbers go out of
// date its place is remembered; the next numbering gives it the number now found there,
// silently. Only when nothing of the old node remains does it go back to 1, with the
// "Nodes changed" notice.
#include <optional>

#include "analysis/node_numbering.h"
#include "shell/context.h"

namespace tirenka {

// Called as an edit makes the numbers out of date; the first such edit after a
// numbering is the one whose numbers tell where the node was.
void rememberAnalysisNodePlace(Context& ctx);

// A load or a restart: the old node means nothing in the new circuit.
void forgetAnalysisNodePlace(Context& ctx);

// The user chose the analysis node: while the numbers are out of date, the node chosen is
// the one followed to the next numbering, in place of the one remembered at the edit; the
// results are out of date.
void analysisNodeChosen(Context& ctx);

// Numbers the nodes (as numberCircuitNodes) and moves the analysis node to its place.
std::optional<NodeNumbering> renumberNodes(Context& ctx);

// The second half of renumberNodes, for a caller that shows a wait box while numbering
// and must close it before the notice may appear.
void followAnalysisNode(Context& ctx, const std::optional<NodeNumbering>& numbering);

}  // namespace tirenka
