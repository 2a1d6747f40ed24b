/*
 * Keeps elements in a 1-based store: appending refuses once Capacity is reached, removing ignores
 * indices out of range, and clearing also zeroes the numbering counts.
 */
#include "circuit/circuit.h"

namespace tirenka {

bool Circuit::append(const Element& element) {
    if (full()) return false;
    elements_.push_back(element);
    return true;
}

void Circuit::remove(int i) {
    if (i < 1 || i > elementCount()) return;
    elements_.erase(elements_.begin() + (i - 1));
}

void Circuit::clear() {
    elements_.clear();
    componentCount = 0;
    nodeCount = 0;
}

}  // namespace tirenka
