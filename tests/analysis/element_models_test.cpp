// The role column against the analysis: every component reaches the netlist, in type
// order, and has a model in the stamps and the SPICE export; no connection reaches it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/element_stamps.h"
#include "analysis/node_numbering.h"
#include "analysis/spice_export.h"
#include "circuit/element_library.h"
#include "core/text_to_real.h"

namespace tirenka {
namespace {

// The component types, each with its kind.
std::vector<std::pair<ElementKind, ComponentKind>> componentTypes() {
    std::vector<std::pair<ElementKind, ComponentKind>> types;
    for (ElementKind type : ElementKinds)
        if (const std::optional<ComponentKind> kind = componentKind(type)) types.emplace_back(type, *kind);
    return types;
}

// An entry of the type's kind on nodes 1..k with the type's default values.
Netlist defaultEntry(ElementKind type, ComponentKind kind) {
    const ElementType& row = elementType(type);
    NetEntry e;
    e.kind = kind;
    e.name = std::string(1, row.code);
    for (int k = 1; k <= row.terminalCount; ++k) e.node[static_cast<size_t>(k - 1)] = static_cast<int16_t>(k);
    for (int k = 1; k <= row.paramCount; ++k)
        e.value[static_cast<size_t>(k - 1)] = textToReal(parseTemplateField(type, k).defaultText).value;
    return Netlist{{e}, row.terminalCount};
}

bool anyTerm(const ComplexMatrix& m) {
    for (int r = 0; r <= m.unknownCount(); ++r)
        for (int c = 0; c <= m.unknownCount(); ++c)
            if (isNonZero(m.at(r, c))) return true;
    return false;
}

TEST(ElementModels, EveryComponentKindIsStamped) {
    for (const auto& [type, kind] : componentTypes()) {
        ComplexMatrix m;
        ASSERT_TRUE(assembleMatrix(defaultEntry(type, kind), 1e3, m).solved()) << elementType(type).nameEn;
        EXPECT_TRUE(anyTerm(m)) << elementType(type).nameEn;
    }
}

TEST(ElementModels, EveryComponentKindIsExported) {
    for (const auto& [type, kind] : componentTypes()) {
        const std::string deck = exportSpice(defaultEntry(type, kind), SpiceSweep::decade(1, 10, 1), "t");
        EXPECT_EQ(deck.find("no model"), std::string::npos) << elementType(type).nameEn;
    }
}

// One element of every type, drawn from the last type to the first, each in a cell of
// its own.
TEST(ElementModels, TheNetlistHoldsExactlyTheComponentsInTypeOrder) {
    Circuit c;
    for (auto type = ElementKinds.rbegin(); type != ElementKinds.rend(); ++type) {
        Element e = newElement(*type);
        const GridPos p = makeGridPos(3 * typeNumber(*type), 10);
        e.terminals = {p, static_cast<GridPos>(p + 256), static_cast<GridPos>(p + 1), static_cast<GridPos>(p + 257)};
        completeTerminals(e);
        c.append(e);
    }
    ASSERT_TRUE(numberNodes(c));
    std::vector<ComponentKind> expected;
    for (const auto& [type, kind] : componentTypes()) expected.push_back(kind);
    std::vector<ComponentKind> reached;
    for (const NetEntry& e : buildNetlist(c).entries) reached.push_back(e.kind);
    EXPECT_EQ(reached, expected);
}

}  // namespace
}  // namespace tirenka
