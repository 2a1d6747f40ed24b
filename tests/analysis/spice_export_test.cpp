/*
 * Checks the text exportSpice writes from a Netlist: a one-line title, each entry behind a comment
 * line with its name, elements renamed by entry position, and the .ac analysis of the sweep form.
 * The control block then prints the plotted quantity, per analysis when a list makes several.
 * Entries the export refuses become comment notes instead of element lines.
 */
#include "analysis/spice_export.h"

#include <gtest/gtest.h>

#include "analysis/test_circuits.h"

namespace tirenka {
namespace {

using namespace tirenka::test;

TEST(SpiceExport, NodesByNumberModelsByEntryAndTheSweepLast) {
    // The two R1 entries come out as R1 and R2, named by position. R0, with both ends on node 2,
    // gets only its comment line.
    const Netlist n = NetlistBuilder()
                          .add("R1", {1, 2}, {1000})
                          .add("R1", {2, 0}, {0.1})
                          .add("R0", {2, 2}, {0})
                          .add("A", {2, 0, 3}, {1e6, 0})
                          .add("V1", {1, 0}, {2.5})
                          .netlist();
    // Values are written to 17 significant digits, so 0.1 appears as 0.10000000000000001. The
    // op-amp, entry 4, becomes E4, V4 and F4 around an internal node a4. With no quantity given,
    // node 1's voltage is printed.
    EXPECT_EQ(exportSpice(n, SpiceSweep::decade(0.1, 1e9, 10), "rc"),
              "rc\n"
              "* R1\nR1 1 2 1000\n"
              "* R1\nR2 2 0 0.10000000000000001\n"
              "* R0\n"
              "* A\nE4 a4 0 2 0 1\nV4 a4 0 0\nF4 3 0 V4 1\n"
              "* V1\nV5 1 0 DC 0 AC 2.5\n"
              ".options noopac\n"
              ".ac dec 10 0.10000000000000001 1000000000\n"
              ".control\nset units=degrees\nset width=100\nrun\nprint vdb(1) vm(1) vp(1)\nquit\n.endc\n"
              ".end\n");
}

TEST(SpiceExport, SweepForms) {
    const Netlist n = NetlistBuilder().add("I", {0, 1}, {1}).netlist();
    // A linear sweep writes the point count before the bounds: lin 551 1 2.
    EXPECT_NE(exportSpice(n, SpiceSweep::linear(1, 2, 551), "t").find("\n.ac lin 551 1 2\n.control\n"),
              std::string::npos);
    // A list becomes one single-point lin analysis per frequency, in the given order.
    EXPECT_NE(exportSpice(n, SpiceSweep::list({5, 7}), "t").find("\n.ac lin 1 5 5\n.ac lin 1 7 7\n.control\n"),
              std::string::npos);
}

// Batch mode runs the deck and prints what the plot shows: each analysis of a list
// makes a plot of its own, and a ratio is made from its two voltages in each.
TEST(SpiceExport, ControlBlockPrintsTheQuantityOfEveryAnalysis) {
    const Netlist n = NetlistBuilder().add("V1", {1, 0}, {2}).add("R1", {1, 2}, {1e3}).add("R2", {2, 0}, {1e3}).netlist();
    struct Case {
        QuantityChoice choice;
        SpiceSweep sweep;
        const char* prints;
    };
    // An impedance choice prints its node's voltage. A ratio over a two-point list repeats
    // setplot, let and print for ac1 and ac2, one for each analysis.
    const Case cases[] = {
        {{PlotQuantity::voltage, 2, 1}, SpiceSweep::decade(1, 10, 1), "run\nprint vdb(2) vm(2) vp(2)\nquit\n"},
        {{PlotQuantity::impedance, 1, 1}, SpiceSweep::linear(1, 10, 3), "run\nprint vdb(1) vm(1) vp(1)\nquit\n"},
        {{PlotQuantity::ratio, 2, 1},
         SpiceSweep::list({5, 7}),
         "run\nsetplot ac1\nlet ratio = v(2) / v(1)\nprint db(ratio) mag(ratio) ph(ratio)\n"
         "setplot ac2\nlet ratio = v(2) / v(1)\nprint db(ratio) mag(ratio) ph(ratio)\nquit\n"},
    };
    for (const Case& c : cases) {
        const std::string deck = exportSpice(n, c.sweep, "t", c.choice);
        EXPECT_NE(deck.find(".control\nset units=degrees\nset width=100\n" + std::string(c.prints) + ".endc\n.end\n"),
                  std::string::npos)
            << deck;
    }
}

TEST(SpiceExport, ElementsTheEngineRefusesAreLeftOutWithANote) {
    const Netlist n = NetlistBuilder()
                          .add("Y", {1, 0, 2, 0}, {0})
                          .add("Q", {1, 2, 0}, {100, 0, 0, 0})
                          .add("N", {1, 0, 2, 0}, {1, 1, 1})
                          .netlist();
    // The newline inside the title is written as a space, keeping the title on the first line.
    const std::string deck = exportSpice(n, SpiceSweep::decade(1, 10, 1), "t\nx");
    EXPECT_EQ(deck.rfind("t x\n", 0), 0u) << "the title stays one line";
    EXPECT_NE(deck.find("* Rg = 0: not exported\n"), std::string::npos);
    EXPECT_NE(deck.find("* hie = 0: not exported\n"), std::string::npos);
    EXPECT_NE(deck.find("* invalid transformer: not exported\n"), std::string::npos);
}

}  // namespace
}  // namespace tirenka
