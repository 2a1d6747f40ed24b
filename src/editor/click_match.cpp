/*
 * Decides whether an element lies under a click by comparing the four sides of its terminal
 * quadrilateral with the four sides formed by the click points. The two searches walk the
 * circuit's 1-based indexes upward or downward and return the first match.
 */
#include "editor/click_match.h"

namespace tirenka {

namespace {

struct Edge {
    int from, to;  // indexes 0..3 of terminals or click points
};
// Each pair joins two corners of the quadrilateral; the diagonals 0–3 and 1–2 are not sides.
constexpr Edge Edges[] = {{0, 1}, {0, 2}, {1, 3}, {2, 3}};

// Zero and negative positions count as no position. Because a side is skipped unless both its ends
// pass, unset click points can never equal one.
bool isValid(GridPos p) { return static_cast<int16_t>(p) > 0; }

bool sameEdge(GridPos a, GridPos b, GridPos c, GridPos d) { return (a == c && b == d) || (a == d && b == c); }

}  // namespace

bool elementMatchesClick(const Element& element, const std::array<GridPos, 4>& clickPoints) {
    const auto& t = element.terminals;
    for (const Edge& e : Edges) {
        const GridPos a = t[static_cast<size_t>(e.from)], b = t[static_cast<size_t>(e.to)];
        if (!isValid(a) || !isValid(b)) continue;
        for (const Edge& c : Edges)
            if (sameEdge(a, b, clickPoints[static_cast<size_t>(c.from)], clickPoints[static_cast<size_t>(c.to)]))
                return true;
    }
    return false;
}

bool elementMatchesClick(const Context& ctx, int i) {
    return elementMatchesClick(ctx.circuit.element(i), ctx.editor.clickPoints);
}

std::optional<int> findFirstElementAtClick(const Context& ctx) {
    for (int i = 1; i <= ctx.circuit.elementCount(); ++i)
        if (elementMatchesClick(ctx, i)) return i;
    return std::nullopt;
}

std::optional<int> findLastElementAtClick(const Context& ctx) {
    for (int i = ctx.circuit.elementCount(); i >= 1; --i)
        if (elementMatchesClick(ctx, i)) return i;
    return std::nullopt;
}

}  // namespace tirenka
