/*
 * Makes copies of a netlist in which one named component's first value differs, and runs the
 * landmark search on each copy with one shared SweepSolver.
 */
#include "analysis/stepped_netlist.h"

#include <algorithm>

namespace tirenka {

std::optional<Netlist> netlistWithValue(const Netlist& netlist, std::string_view name, double value) {
    const auto named = [&](const NetEntry& e) { return e.name == name; };
    const auto at = std::find_if(netlist.entries.begin(), netlist.entries.end(), named);
    if (at == netlist.entries.end()) return std::nullopt;
    Netlist changed = netlist;
    // The iterator's offset in the source gives the same entry's index in the copy.
    changed.entries[static_cast<std::size_t>(at - netlist.entries.begin())].value[0] = value;
    return changed;
}

std::vector<LandmarkSearch> steppedLandmarks(const Netlist& netlist, const Settings& settings, std::string_view name,
                                             const std::vector<double>& values) {
    std::vector<LandmarkSearch> found;
    SweepSolver solver;
    for (double value : values) {
        // Each value yields a different netlist, so a plan made for the previous one must not
        // serve it.
        solver.forget();
        const std::optional<Netlist> stepped = netlistWithValue(netlist, name, value);
        // An unknown name still gives one empty result per value.
        found.push_back(stepped ? findLandmarks(solver, *stepped, settings) : LandmarkSearch{});
    }
    return found;
}

}  // namespace tirenka
