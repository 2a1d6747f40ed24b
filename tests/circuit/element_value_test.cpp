/*
 * Tests lookup and checking of component values. findValuedElement returns the index of the first
 * component whose name matches exactly, case included, and skips connections. valueAccepted
 * applies the field limits and depends on the element's other parameters. shortChanges and
 * valueSteppable refuse a resistor or inductor step that goes to or from zero. valueDifferences
 * compares two element lists by component name, regardless of order and ignoring wires.
 */
#include "circuit/element_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "circuit/element_library.h"
#include "circuit/value_differences.h"

namespace tirenka {
namespace {

Element element(ElementKind kind, const std::string& name, std::vector<std::string> params = {}) {
    Element e = newElement(kind);
    e.name = name;
    for (std::size_t k = 0; k < params.size(); ++k) e.params[k] = params[k];
    return e;
}

Circuit circuitOf(const std::vector<Element>& elements) {
    Circuit c;
    for (const Element& e : elements) c.append(e);
    return c;
}

TEST(ElementValue, AComponentIsFoundByItsWholeNameInItsOwnLetterCase) {
    const Circuit c = circuitOf({element(ElementKind::Wire, "-"), element(ElementKind::Resistor, "R1"),
                                 element(ElementKind::Resistor, "R12"), element(ElementKind::NMosfet, "M1"),
                                 element(ElementKind::PMosfet, "m1"), element(ElementKind::Resistor, "R1")});
    // Two elements share the name R1, and the lower index, 2, is returned. Partial names, the
    // wrong letter case and a wire's name find nothing.
    EXPECT_EQ(findValuedElement(c, "R1"), 2);  // the first of two
    EXPECT_EQ(findValuedElement(c, "R12"), 3);
    EXPECT_EQ(findValuedElement(c, "m1"), 5);
    EXPECT_EQ(findValuedElement(c, "M1"), 4);
    for (const char* absent : {"R", "r1", "-", "", "R123"}) EXPECT_FALSE(findValuedElement(c, absent)) << absent;
}

TEST(ElementValue, AValueIsAcceptedAsAFieldOfTheFileTakesItAndAsTheOtherValuesAllow) {
    const Element r = element(ElementKind::Resistor, "R1", {"1000"});
    const Element amp = element(ElementKind::OpAmp, "A1", {"1e6", "75"});
    const Element ideal = element(ElementKind::OpAmp, "A2", {"1e6", "0"});
    const struct {
        const Element& e;
        const char* text;
        bool accepted;
    } cases[] = {
        {r, "4700", true},     {r, "-4700", true},   {r, "0", true},           {r, "1E9", true},
        {r, "2E9", false},     {r, "1E-13", false},  {r, "1234567890", false}, {r, "4k7", false},
        {amp, "0", false},     {ideal, "0", true},   {amp, "2E6", true},
    };
    for (const auto& c : cases) EXPECT_EQ(valueAccepted(c.e, c.text), c.accepted) << c.e.name << " " << c.text;
    EXPECT_FALSE(valueAccepted(element(ElementKind::Ground, "="), "1"));
}

TEST(ElementValue, AResistorOrInductorPassingThroughZeroChangesTheNodesAndIsNoStep) {
    EXPECT_TRUE(shortChanges(ElementKind::Resistor, 0, 1));
    EXPECT_TRUE(shortChanges(ElementKind::Inductor, 1e-3, 0));
    EXPECT_FALSE(shortChanges(ElementKind::Resistor, 1, 2));
    EXPECT_FALSE(shortChanges(ElementKind::Capacitor, 0, 1));
    // A resistor step is refused when either the old or the new value is zero. A capacitor may
    // step to zero.
    EXPECT_FALSE(valueSteppable(element(ElementKind::Resistor, "R1", {"1000"}), "0"));
    EXPECT_FALSE(valueSteppable(element(ElementKind::Resistor, "R1", {"0"}), "1000"));
    EXPECT_TRUE(valueSteppable(element(ElementKind::Capacitor, "C1", {"1E-6"}), "0"));
    EXPECT_TRUE(valueSteppable(element(ElementKind::Resistor, "R1", {"1000"}), "2200"));
}

TEST(ValueDifferences, NamesEachParameterThatDiffersAndEachComponentOnlyOneCircuitHas) {
    const std::vector<Element> held{element(ElementKind::Resistor, "R1", {"1000"}),
                                    element(ElementKind::OpAmp, "A1", {"1e6", "75"}),
                                    element(ElementKind::Capacitor, "C1", {"1E-6"}), element(ElementKind::Wire, "-")};
    const struct {
        const char* what;
        std::vector<Element> live;
        // Each difference is recorded as name:parameter=text, with parameters numbered from 1. The
        // text is the held value, or empty when the component is missing from one of the two
        // lists.
        std::vector<std::string> named;  // name:parameter=text
    } cases[] = {
        {"same", held, {}},
        {"one value", {element(ElementKind::Resistor, "R1", {"2200"}), held[1], held[2]}, {"R1:1=1000"}},
        {"a second parameter",
         {held[0], element(ElementKind::OpAmp, "A1", {"1e6", "0"}), held[2]},
         {"A1:2=75"}},
        {"order and wires do not count", {held[2], held[1], held[0]}, {}},
        {"a value written otherwise", {element(ElementKind::Resistor, "R1", {"1e3"}), held[1], held[2]}, {}},
        {"one more", {held[0], held[1], held[2], element(ElementKind::Resistor, "R9", {"1"})}, {"R9:1="}},
        {"one less", {held[0], held[1]}, {"C1:1="}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> named;
        for (const ValueDifference& d : valueDifferences(held, c.live))
            named.push_back(d.name + ":" + std::to_string(d.parameter) + "=" + d.text);
        EXPECT_EQ(named, c.named) << c.what;
    }
}

}  // namespace
}  // namespace tirenka
