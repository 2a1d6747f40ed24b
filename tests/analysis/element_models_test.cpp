// The role column against the analysis: every component reaches the netlist and has a
// model in the stamps and the SPICE export; no connection does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/element_stamps.h"
#include "analysis/node_numbering.h"
#include "analysis/spice_export.h"
#include "circuit/element_library.h"
#include "core/text_to_real.h"

namespace tirenka {
namespace {

// An entry of the type's kind on nodes 1..k with the type's default values.
Netlist defaultEntry(int type) {
    const ElementType& row = elementType(type);
    NetEntry e;
    e.kind = row.kind;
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

TEST(ElementModels, EveryComponentKindAndNoConnectionKindIsStamped) {
    for (int type = 1; type <= ElementTypeCount; ++type) {
        ComplexMatrix m;
        ASSERT_TRUE(assembleMatrix(defaultEntry(type), 1e3, m).solved()) << elementType(type).nameEn;
        EXPECT_EQ(anyTerm(m), isComponentType(type)) << elementType(type).nameEn;
    }
}

TEST(ElementModels, EveryComponentKindAndNoConnectionKindIsExported) {
    for (int type = 1; type <= ElementTypeCount; ++type) {
        const std::string deck = exportSpice(defaultEntry(type), SpiceSweep::decade(1, 10, 1), "t");
        EXPECT_EQ(deck.find("no model") == std::string::npos, isComponentType(type)) << elementType(type).nameEn;
    }
}

// One element of every type, drawn from the last type to the first, each in a cell of
// its own.
TEST(ElementModels, TheNetlistHoldsExactlyTheComponentsInTypeOrder) {
    Circuit c;
    for (int type = ElementTypeCount; type >= 1; --type) {
        Element e = newElement(type);
        const GridPos p = makeGridPos(3 * type, 10);
        e.terminals = {p, static_cast<GridPos>(p + 256), static_cast<GridPos>(p + 1), static_cast<GridPos>(p + 257)};
        completeTerminals(e);
        c.append(e);
    }
    ASSERT_TRUE(numberNodes(c));
    std::vector<ElementKind> expected;
    for (int type = 1; type <= ElementTypeCount; ++type)
        if (isComponentType(type)) expected.push_back(elementKind(type));
    std::vector<ElementKind> reached;
    for (const NetEntry& e : buildNetlist(c).entries) reached.push_back(e.kind);
    EXPECT_EQ(reached, expected);
}

}  // namespace
}  // namespace tirenka
