#include "analysis/spice_control.h"

namespace tirenka {

namespace {

std::string voltage(int node) { return "v(" + std::to_string(node) + ")"; }

// A ratio is no vector of the analysis: it is made in every plot before printing.
std::string printLines(const QuantityChoice& choice) {
    if (choice.quantity == PlotQuantity::ratio)
        return "let ratio = " + voltage(choice.node) + " / " + voltage(choice.reference) +
               "\nprint db(ratio) mag(ratio) ph(ratio)\n";
    const std::string n = std::to_string(choice.node);
    return "print vdb(" + n + ") vm(" + n + ") vp(" + n + ")\n";
}

}  // namespace

std::string spiceControlBlock(const QuantityChoice& choice, size_t analysisCount) {
    std::string block = ".control\nset units=degrees\nset width=100\nrun\n";
    if (analysisCount == 1) {
        block += printLines(choice);
    } else {
        for (size_t k = 1; k <= analysisCount; ++k) block += "setplot ac" + std::to_string(k) + "\n" + printLines(choice);
    }
    // Without it, batch mode goes on to say that it ran nothing, and fails.
    block += "quit\n.endc\n";
    return block;
}

}  // namespace tirenka
