/*
 * Tests the element store of a circuit. Elements are numbered from 1 in the order they were
 * appended, and at most Circuit::Capacity (700) can be held. Removing one shifts the later
 * elements down, while an index outside 1..count is ignored. clear empties the store and resets
 * the component and node counts.
 */
#include "circuit/circuit.h"

#include <gtest/gtest.h>

#include <string>

#include "circuit/element_library.h"

namespace tirenka {
namespace {

Element named(const std::string& name) {
    Element e = newElement(ElementKind::Resistor);
    e.name = name;
    return e;
}

std::string namesOf(const Circuit& c) {
    std::string names;
    for (int i = 1; i <= c.elementCount(); ++i) names += c.element(i).name + " ";
    return names;
}

TEST(Circuit, KeepsElementsInTheOrderAdded) {
    Circuit c;
    EXPECT_EQ(c.elementCount(), 0);
    for (const char* n : {"R1", "R2", "R3"}) EXPECT_TRUE(c.append(named(n)));
    EXPECT_EQ(namesOf(c), "R1 R2 R3 ");
    c.element(2).params[0] = "47";
    EXPECT_EQ(c.element(2).params[0], "47");
}

// A full store refuses the append and leaves element 700 unchanged. Removing one element frees the
// last slot for the next append.
TEST(Circuit, RefusesTheSevenHundredAndFirstElement) {
    Circuit c;
    for (int i = 0; i < Circuit::Capacity; ++i) ASSERT_TRUE(c.append(named("R")));
    EXPECT_TRUE(c.full());
    EXPECT_FALSE(c.append(named("C9")));
    EXPECT_EQ(c.elementCount(), 700);
    EXPECT_EQ(c.element(700).name, "R");
    c.remove(1);
    EXPECT_FALSE(c.full());
    EXPECT_TRUE(c.append(named("C9")));
    EXPECT_EQ(c.element(700).name, "C9");
}

TEST(Circuit, RemovingMovesLaterElementsDown) {
    struct Case {
        int index;
        std::string left;
    };
    // Indices 0, 5 and -1 fall outside 1..4, and each leaves all four elements in place.
    const Case cases[] = {{1, "B C D "}, {2, "A C D "}, {4, "A B C "},
                          {0, "A B C D "}, {5, "A B C D "}, {-1, "A B C D "}};
    for (const Case& k : cases) {
        Circuit c;
        for (const char* n : {"A", "B", "C", "D"}) c.append(named(n));
        c.remove(k.index);
        EXPECT_EQ(namesOf(c), k.left) << "remove " << k.index;
    }
}

TEST(Circuit, ClearEmptiesTheStoreAndItsNumbering) {
    Circuit c;
    c.append(named("R1"));
    // The counts are set by hand so the test can show that clear resets them together with the
    // elements.
    c.componentCount = 1;
    c.nodeCount = 2;
    c.clear();
    EXPECT_EQ(c.elementCount(), 0);
    EXPECT_EQ(c.componentCount, 0);
    EXPECT_EQ(c.nodeCount, 0);
    EXPECT_TRUE(c.append(named("R2")));
    EXPECT_EQ(namesOf(c), "R2 ");
}

}  // namespace
}  // namespace tirenka
