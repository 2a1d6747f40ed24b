/*
 * Turns the circuit into the text of a circuit file or of a netlist and writes it in one atomic
 * step. Numbering always runs first, and only a successful write of the circuit file clears
 * circuitChanged.
 */
#include "files/circuit_file_save.h"

#include "analysis/analysis_setup.h"
#include "files/atomic_file.h"
#include "files/circuit_writer.h"
#include "files/netlist_writer.h"

namespace tirenka {

std::optional<std::string> savedFileText(SavedFile kind, Circuit& circuit, const Settings& settings,
                                         ProgramState& state) {
    const std::optional<NodeNumbering> numbering = numberCircuitNodes(circuit, state);
    // A circuit file is written even when the numbering found too many nodes; that check applies
    // only to the netlist.
    if (kind == SavedFile::circuit) return circuitFileText(circuit, settings);
    // A numbering that returned nothing does not hold the netlist back.
    if (numbering && numbering->tooManyNodes) return std::nullopt;
    return netlistFileText(circuit);
}

SaveOutcome saveCircuitFile(const std::string& path, SavedFile kind, Circuit& circuit,
                            const Settings& settings, ProgramState& state) {
    const std::optional<std::string> text = savedFileText(kind, circuit, settings, state);
    if (!text) return SaveOutcome::TooManyNodes;
    // A failed write returns before circuitChanged is touched, so the work still counts as
    // unsaved.
    if (!writeFileAtomically(path, *text)) return SaveOutcome::WriteFailed;
    // A netlist cannot be loaded back, so only the circuit file saves the work.
    if (kind == SavedFile::circuit) state.circuitChanged = false;
    return SaveOutcome::Saved;
}

}  // namespace tirenka
