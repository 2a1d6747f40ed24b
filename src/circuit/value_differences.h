#pragma once
// What one circuit's values have that another's do not, component by component of the
// same name: what a held curve names in its legend.
#include <string>
#include <vector>

#include "circuit/element.h"

namespace tirenka {

struct ValueDifference {
    std::string name;       // the component's
    int parameter = 1;      // 1..4
    std::string text;       // the parameter's text in the first circuit; empty when only one circuit has the component
};

// The parameters of `from`'s components whose values differ from those of `to`'s
// component of the same name (the first of that name with the first, and so on), and a difference without
// a text for each component that only one of them has.
std::vector<ValueDifference> valueDifferences(const std::vector<Element>& from, const std::vector<Element>& to);

}  // namespace tirenka
