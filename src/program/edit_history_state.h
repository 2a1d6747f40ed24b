#pragma once
// The circuits an undo or a redo returns to. Only the elements are kept: what follows
// from them (numbering, results) is made out of date on the way back, as by any edit.
#include <vector>

#include "circuit/element.h"

namespace tirenka {

struct EditHistory {
    std::vector<std::vector<Element>> undo;  // before each edit, the latest last
    std::vector<std::vector<Element>> redo;  // after each undone edit, the latest undone last
};

}  // namespace tirenka
