#pragma once
// Reading circuit-file bytes into a fresh program state, with a host that records what
// the reader asked.
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "circuit/element_library.h"
#include "files/circuit_reader.h"

namespace tirenka::test {

class RecordingHost : public SettingsReadHost {
public:
    RecordingHost(Settings& settings, ProgramState& state) : SettingsReadHost(settings, state) {}

    InvalidDataChoice onInvalidData(const InvalidDataReport& report) override {
        reports.push_back(report);
        const bool abort = abortAtReport != 0 && static_cast<int>(reports.size()) == abortAtReport;
        return abort ? InvalidDataChoice::abortReading : InvalidDataChoice::continueReading;
    }

    std::vector<InvalidDataReport> reports;
    int abortAtReport = 0;  // 1-based report answered with abort; 0: always continue
};

struct Loaded {
    Circuit circuit;
    Settings settings;
    ProgramState state;
    RecordingHost host{settings, state};
    LoadResult result;

    // Reads `bytes` over whatever the state holds already, as a load does.
    void read(const std::string& bytes) {
        const FileBytes file{bytes};
        result = readCircuit(file, circuit, settings, state, host);
    }
};

// Every field, to compare whole Settings.
inline auto settingsFields(const Settings& s) {
    return std::tuple(s.frequencyUnit, s.frequencyAxis, s.moduleUnit, s.showGrid, s.showElementNames, s.showPhase,
                      s.initialFrequency, s.finalFrequency, s.frequencyStep, s.specificFrequency, s.upperGain,
                      s.lowerGain, s.analysisNode, s.resolution, s.language, s.quantity, s.referenceNode,
                      s.phaseGraph);
}

// Each element as "type name t1 t2 t3 t4 |" followed by the parameters its type has.
inline std::vector<std::string> describeAll(const Circuit& circuit) {
    std::vector<std::string> all;
    for (const Element& e : circuit.elements()) {
        std::string text = std::to_string(typeNumber(e.type)) + " " + e.name;
        for (GridPos p : e.terminals) text += " " + std::to_string(p);
        text += " |";
        for (int i = 0; i < elementType(e.type).paramCount; ++i) text += " " + e.params[i];
        all.push_back(text);
    }
    return all;
}

inline std::vector<std::string> elementNames(const Circuit& circuit) {
    std::vector<std::string> names;
    for (const Element& e : circuit.elements()) names.push_back(e.name);
    return names;
}

}  // namespace tirenka::test
