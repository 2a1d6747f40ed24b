#pragma once
// Which elements lie under the last left click in the work area (clickPoints c1..c4).
#include <optional>

#include "program/context.h"

namespace tirenka {

// One of the element's edges (t1,t2), (t1,t3), (t2,t4), (t3,t4) equals one of the click's
// pairs (c1,c2), (c1,c3), (c2,c4), (c3,c4), either way round. Negative positions never
// match, nor do the zero points of a two-terminal click.
bool elementMatchesClick(const Element& element, const std::array<GridPos, 4>& clickPoints);
bool elementMatchesClick(const Context& ctx, int i);

// Lowest and highest matching index: dialogs open the first, deleting takes the last.
std::optional<int> findFirstElementAtClick(const Context& ctx);
std::optional<int> findLastElementAtClick(const Context& ctx);

}  // namespace tirenka
