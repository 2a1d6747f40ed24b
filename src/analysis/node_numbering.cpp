#include "analysis/node_numbering.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/text_to_real.h"
#include "circuit/element_library.h"

namespace tirenka {

namespace {

// Net identifiers are wider than the node words so that a position read from a file
// outside the editor's rows can never pass for ground (0) or a jump mark (-1..-9).
using NetId = int32_t;
constexpr NetId GroundNet = 0;
constexpr NetId PositionBase = 0x10000;

NetId positionNet(GridPos p) { return PositionBase + p; }

// The node word a net identifier leaves behind: a position keeps its grid word.
int16_t nodeWord(NetId id) {
    return static_cast<int16_t>(id >= PositionBase ? static_cast<uint16_t>(id - PositionBase) : id);
}

class Nets {
public:
    explicit Nets(const Circuit& circuit) {
        for (const Element& e : circuit.elements()) {
            std::array<NetId, 4> ids{};
            for (size_t k = 0; k < 4; ++k) ids[k] = positionNet(e.terminals[k]);
            ids_.push_back(ids);
            terminalCounts_.push_back(elementType(e.type).terminalCount);
        }
    }

    NetId id(size_t element, int terminal) const { return ids_[element][static_cast<size_t>(terminal - 1)]; }
    int terminalCount(size_t element) const { return terminalCounts_[element]; }

    // Every terminal of every element on net `from` moves to net `to`.
    void replace(NetId from, NetId to) {
        for (size_t i = 0; i < ids_.size(); ++i)
            for (int k = 0; k < terminalCounts_[i]; ++k)
                if (ids_[i][static_cast<size_t>(k)] == from) ids_[i][static_cast<size_t>(k)] = to;
    }

private:
    std::vector<std::array<NetId, 4>> ids_;
    std::vector<int> terminalCounts_;
};

// A resistor or inductor of value zero shorts its ends; a text that is no number
// converts to 0 and so counts as a short too.
bool isZeroValued(const Element& e) { return textToReal(e.params[0]).value == 0; }

// A jump's far end takes the mark of its number, which every jump of that number shares.
void joinElement(Nets& nets, const Element& e, size_t i) {
    const auto id = [&](int k) { return nets.id(i, k); };
    using enum ElementKind;
    switch (e.type) {
        case Resistor:
        case Inductor:
            if (!isZeroValued(e)) return;
            if (id(1) == GroundNet)
                nets.replace(id(2), GroundNet);  // the ground net stays ground
            else
                nets.replace(id(1), id(2));
            return;
        case Capacitor:
        case Transformer:
        case Gyrator:
        case OpAmp:
        case NpnTransistor:
        case PnpTransistor:
        case NMosfet:
        case PMosfet:
        case VoltageSource:
        case CurrentSource:
        case Vcvs:
        case Vccs:
        case Ccvs:
        case Cccs: return;
        case Wire: nets.replace(id(2), id(1)); return;
        case Diagonal: nets.replace(id(3), id(2)); return;
        case Ground: nets.replace(id(2), GroundNet); return;
        case Cross:
            nets.replace(id(4), id(1));
            nets.replace(id(3), id(2));
            return;
        case Jump1:
        case Jump2:
        case Jump3:
        case Jump4:
        case Jump5:
        case Jump6:
        case Jump7:
        case Jump8:
        case Jump9: nets.replace(id(2), -(elementType(e.type).code - '0')); return;
    }
}

// Node m (1-based) is labels[m - 1]; numbers go by first appearance.
struct Labels {
    std::vector<NetId> labels;
    bool overflow = false;
};

Labels collectLabels(const Nets& nets, int componentCount) {
    Labels result;
    for (size_t i = 0; i < static_cast<size_t>(componentCount); ++i) {
        for (int k = 1; k <= nets.terminalCount(i); ++k) {
            const NetId x = nets.id(i, k);
            if (x == GroundNet || std::find(result.labels.begin(), result.labels.end(), x) != result.labels.end())
                continue;
            if (result.labels.size() == MaxNodes) {
                result.overflow = true;
                return result;
            }
            result.labels.push_back(x);
        }
    }
    return result;
}

int16_t nodeNumber(const std::vector<NetId>& labels, NetId id) {
    if (id == GroundNet) return 0;
    const auto at = std::find(labels.begin(), labels.end(), id);
    return static_cast<int16_t>(at - labels.begin() + 1);
}

// Node words take the nets; with `labels`, the components' words take node numbers.
void writeNodeWords(Circuit& circuit, const Nets& nets, const std::vector<NetId>* labels) {
    for (size_t i = 0; i < circuit.elements().size(); ++i) {
        Element& e = circuit.elements()[i];
        const bool numbered = labels != nullptr && static_cast<int>(i) < circuit.componentCount;
        for (int k = 1; k <= 4; ++k) {
            int16_t& word = e.nodes[static_cast<size_t>(k - 1)];
            if (k > nets.terminalCount(i))
                word = nodeWord(positionNet(e.terminals[static_cast<size_t>(k - 1)]));
            else
                word = numbered ? nodeNumber(*labels, nets.id(i, k)) : nodeWord(nets.id(i, k));
        }
    }
}

bool sortsBefore(const Element& a, const Element& b) {
    return std::pair{elementType(a.type).role, a.type} < std::pair{elementType(b.type).role, b.type};
}

}  // namespace

void sortCircuitByType(Circuit& circuit) {
    auto& elements = circuit.elements();
    for (size_t i = 0; i + 1 < elements.size(); ++i)
        for (size_t j = i + 1; j < elements.size(); ++j)
            if (sortsBefore(elements[j], elements[i])) std::swap(elements[i], elements[j]);
}

std::optional<NodeNumbering> numberNodes(Circuit& circuit) {
    if (circuit.elementCount() == 0) return std::nullopt;
    sortCircuitByType(circuit);
    const auto& elements = circuit.elements();
    circuit.componentCount = static_cast<int>(
        std::count_if(elements.begin(), elements.end(), [](const Element& e) { return isComponentType(e.type); }));

    Nets nets(circuit);
    for (size_t i = elements.size(); i-- > 0;) joinElement(nets, elements[i], i);

    const Labels labels = collectLabels(nets, circuit.componentCount);
    if (labels.overflow) {
        circuit.nodeCount = MaxNodes + 1;
        writeNodeWords(circuit, nets, nullptr);
        return NodeNumbering{.nodesNumbered = false, .tooManyNodes = true};
    }
    circuit.nodeCount = static_cast<int>(labels.labels.size());
    writeNodeWords(circuit, nets, &labels.labels);
    return NodeNumbering{.nodesNumbered = true, .tooManyNodes = false};
}

}  // namespace tirenka
