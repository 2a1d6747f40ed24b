#pragma once
// One placed element of the schematic, and its grid positions.
#include <array>
#include <cstdint>
#include <string>

#include "circuit/element_kind.h"

namespace tirenka {

// Low byte the column, high byte the row (rows count upward on the screen), so the
// right neighbour is +1 and the one above is +256.
using GridPos = uint16_t;

inline constexpr int gridColumn(GridPos p) { return p & 0xFF; }
inline constexpr int gridRow(GridPos p) { return p >> 8; }
inline constexpr GridPos makeGridPos(int column, int row) {
    return static_cast<GridPos>(((row & 0xFF) << 8) | (column & 0xFF));
}

inline constexpr size_t ElementNameMax = 5;
inline constexpr size_t ParamTextMax = 9;

// Made with its kind: there is no element of no type.
struct Element {
    explicit Element(ElementKind kind) : type(kind) {}

    ElementKind type;                    // its row of the element library
    std::array<GridPos, 4> terminals{};  // t1..t4
    std::array<int16_t, 4> nodes{};      // node words, filled by node numbering
    std::string name;                    // at most 5 characters, first is the type's code
    std::array<std::string, 4> params;   // at most 9 characters each

    bool operator==(const Element&) const = default;
};

}  // namespace tirenka
