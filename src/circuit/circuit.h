#pragma once
// The store of placed elements, indices 1..elementCount in the order they were added.
#include <vector>

#include "circuit/element.h"

namespace tirenka {

class Circuit {
public:
    static constexpr int Capacity = 700;

    Circuit() { elements_.reserve(Capacity); }

    int elementCount() const { return static_cast<int>(elements_.size()); }
    bool full() const { return elementCount() >= Capacity; }
    Element& element(int i) { return elements_.at(static_cast<size_t>(i - 1)); }  // 1-based
    const Element& element(int i) const { return elements_.at(static_cast<size_t>(i - 1)); }
    bool append(const Element& element);  // false when full
    void remove(int i);                   // later elements move down one place
    void clear();

    // Whole-store access for node numbering's sort.
    std::vector<Element>& elements() { return elements_; }
    const std::vector<Element>& elements() const { return elements_; }

    // Written by node numbering; valid while the store is unchanged since then.
    int componentCount = 0;
    int nodeCount = 0;

private:
    std::vector<Element> elements_;
};

}  // namespace tirenka
