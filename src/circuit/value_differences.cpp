/*
 * Compares the components of two circuits name by name. Both element lists are grouped by name
 * (only component types), and the i-th component of a name in `from` is paired with the i-th of
 * that name in `to`. Paired components of different types give one textless difference on
 * parameter 1; otherwise each parameter whose value differs is reported with `from`'s text.
 * Components of a name beyond the paired count, on either side, each give one textless difference
 * on parameter 1.
 */
#include "circuit/value_differences.h"

#include <map>

#include "circuit/element_library.h"
#include "core/text_to_real.h"

namespace tirenka {

namespace {

using ByName = std::map<std::string, std::vector<const Element*>>;

// The pointers point into `elements`, so the map is only valid while that vector lives unchanged;
// std::map keeps the names sorted, so the output comes in name order.
ByName componentsByName(const std::vector<Element>& elements) {
    ByName byName;
    for (const Element& e : elements)
        if (isComponentType(e.type)) byName[e.name].push_back(&e);
    return byName;
}

// Texts of one value ("1e3", "1000") are the same parameter.
bool sameParameter(const std::string& a, const std::string& b) {
    // When both texts parse, the numbers are compared, so "1e3" and "1000" are the same; when
    // either fails to parse, the texts must match exactly.
    const RealConversion x = textToReal(a), y = textToReal(b);
    return x.ok && y.ok ? x.value == y.value : a == b;
}

void compare(const Element& a, const Element& b, std::vector<ValueDifference>& out) {
    // Different types have no comparable parameters, so the pair counts as one change with no
    // text.
    if (a.type != b.type) {
        out.push_back({a.name, 1, {}});
        return;
    }
    // j counts from 1 to match ValueDifference::parameter; k is the matching 0-based index into
    // params. Both elements have the same type here, so they share paramCount.
    for (int j = 1; j <= elementType(a.type).paramCount; ++j) {
        const auto k = static_cast<std::size_t>(j - 1);
        if (!sameParameter(a.params[k], b.params[k])) out.push_back({a.name, j, a.params[k]});
    }
}

}  // namespace

std::vector<ValueDifference> valueDifferences(const std::vector<Element>& from, const std::vector<Element>& to) {
    const ByName a = componentsByName(from), b = componentsByName(to);
    std::vector<ValueDifference> found;
    for (const auto& [name, elements] : a) {
        const auto other = b.find(name);
        // E.g. three R1 in `from` and two in `to`: the first two pairs are compared and the third
        // R1 is reported unpaired. A name missing from `to` pairs nothing.
        const std::size_t paired = other == b.end() ? 0 : std::min(elements.size(), other->second.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (i < paired) compare(*elements[i], *other->second[i], found);
            else found.push_back({name, 1, {}});
        }
    }
    for (const auto& [name, elements] : b) {
        const auto other = a.find(name);
        // The first `from`-count elements of each name were handled above, so only `to`'s extras
        // are reported here: three R1 in `to` against one in `from` gives two differences, and
        // more in `from` gives none.
        const std::size_t paired = other == a.end() ? 0 : other->second.size();
        for (std::size_t i = paired; i < elements.size(); ++i) found.push_back({name, 1, {}});
    }
    return found;
}

}  // namespace tirenka
