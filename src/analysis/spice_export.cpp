#include "analysis/spice_export.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "analysis/spice_control.h"
#include "analysis/test_current.h"
#include "circuit/op_amp_rules.h"

namespace tirenka {

namespace {

constexpr double TwoPi = 6.283185307179586;

// Round-trips every double.
std::string number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// Writes the lines of one netlist entry. SPICE names are the model letter, the entry's
// index and a suffix, so that equal element names never clash.
class EntryWriter {
public:
    EntryWriter(std::string& out, const NetEntry& entry, size_t index)
        : out_(out), e_(entry), index_(std::to_string(index)) {}

    double value(int k) const { return e_.value[static_cast<size_t>(k - 1)]; }

    std::string node(int terminal) const {
        const int n = e_.node[static_cast<size_t>(terminal - 1)];
        return n == GroundNode ? "0" : std::to_string(n);
    }
    std::string aux(char letter) const { return letter + index_; }
    std::string name(char model, std::string_view suffix = {}) const {
        return model + index_ + std::string(suffix);
    }

    void line(std::initializer_list<std::string> fields) {
        const char* gap = "";
        for (const std::string& f : fields) {
            out_ += gap;
            out_ += f;
            gap = " ";
        }
        out_ += '\n';
    }
    void comment(std::string_view text) {
        out_ += "* ";
        out_ += text;
        out_ += '\n';
    }

private:
    std::string& out_;
    const NetEntry& e_;
    std::string index_;
};

// Coupled inductors where a coupling coefficient in (-1, 1) exists; otherwise the
// exact admittance form: self inductances Delta/L2 and Delta/L1 and the mutual terms
// -M/(j omega Delta) as integrators (a 1 F capacitor fed by the controlling voltage).
void writeTransformer(EntryWriter& w) {
    const double l1 = w.value(1), l2 = w.value(2), m = w.value(3);
    const double delta = l1 * l2 - m * m;
    if (delta == 0) {
        w.comment("invalid transformer: not exported");
        return;
    }
    if (l1 > 0 && l2 > 0 && delta > 0) {
        w.line({w.name('L', "a"), w.node(1), w.node(2), number(l1)});
        w.line({w.name('L', "b"), w.node(3), w.node(4), number(l2)});
        w.line({w.name('K'), w.name('L', "a"), w.name('L', "b"), number(m / std::sqrt(l1 * l2))});
        return;
    }
    if (l2 != 0) w.line({w.name('L', "a"), w.node(1), w.node(2), number(delta / l2)});
    if (l1 != 0) w.line({w.name('L', "b"), w.node(3), w.node(4), number(delta / l1)});
    w.line({w.name('G', "a"), "0", w.aux('a'), w.node(3), w.node(4), "1"});
    w.line({w.name('C', "a"), w.aux('a'), "0", "1"});
    w.line({w.name('G', "b"), w.node(1), w.node(2), w.aux('a'), "0", number(-m / delta)});
    w.line({w.name('G', "c"), "0", w.aux('b'), w.node(1), w.node(2), "1"});
    w.line({w.name('C', "b"), w.aux('b'), "0", "1"});
    w.line({w.name('G', "d"), w.node(3), w.node(4), w.aux('b'), "0", number(-m / delta)});
}

// Ideal: a nullor. E and a 0 V source in parallel force V(1) = V(2) and leave one free
// current, which F delivers at the output. Finite: Rout to ground and a current
// (2 pi GB / Rout) (V(1) - V(2)) / (j omega) out of the output, the integral taken by
// a 1 F capacitor.
void writeOpAmp(EntryWriter& w) {
    const double gb = w.value(1), rout = w.value(2);
    if (opAmpIdeal(rout)) {
        w.line({w.name('E'), w.aux('a'), "0", w.node(1), w.node(2), "1"});
        w.line({w.name('V'), w.aux('a'), "0", "0"});
        w.line({w.name('F'), w.node(3), "0", w.name('V'), "1"});
        return;
    }
    w.line({w.name('R'), w.node(3), "0", number(rout)});
    w.line({w.name('G', "a"), "0", w.aux('a'), w.node(1), w.node(2), "1"});
    w.line({w.name('C'), w.aux('a'), "0", "1"});
    w.line({w.name('G', "b"), w.node(3), "0", w.aux('a'), "0", number(TwoPi * gb / rout)});
}

// Base: hre x Vce in series with hie, the base current sensed by a 0 V source;
// collector: hfe x ib beside the conductance hoe.
void writeTransistor(EntryWriter& w) {
    const double hfe = w.value(1), hie = w.value(2), hre = w.value(3), hoe = w.value(4);
    if (hie == 0) {
        w.comment("hie = 0: not exported");
        return;
    }
    w.line({w.name('E'), w.node(2), w.aux('b'), w.node(1), w.node(3), number(hre)});
    w.line({w.name('V'), w.aux('b'), w.aux('c'), "0"});
    w.line({w.name('R'), w.aux('c'), w.node(3), number(hie)});
    w.line({w.name('F'), w.node(1), w.node(3), w.name('V'), number(hfe)});
    w.line({w.name('G'), w.node(1), w.node(3), w.node(1), w.node(3), number(hoe)});
}

void writeEntry(EntryWriter& w, ComponentKind kind) {
    using enum ComponentKind;
    switch (kind) {
        case Resistor:
            if (w.value(1) != 0) w.line({w.name('R'), w.node(1), w.node(2), number(w.value(1))});
            return;
        case Inductor:
            if (w.value(1) != 0) w.line({w.name('L'), w.node(1), w.node(2), number(w.value(1))});
            return;
        case Capacitor:
            if (w.value(1) != 0) w.line({w.name('C'), w.node(1), w.node(2), number(w.value(1))});
            return;
        case Transformer: writeTransformer(w); return;
        case Gyrator:
            if (w.value(1) == 0) {
                w.comment("Rg = 0: not exported");
                return;
            }
            w.line({w.name('G', "a"), w.node(4), w.node(3), w.node(1), w.node(2), number(1 / w.value(1))});
            w.line({w.name('G', "b"), w.node(1), w.node(2), w.node(3), w.node(4), number(1 / w.value(1))});
            return;
        case OpAmp: writeOpAmp(w); return;
        case NpnTransistor:
        case PnpTransistor: writeTransistor(w); return;
        case NMosfet:
        case PMosfet:
            w.line({w.name('G', "a"), w.node(1), w.node(3), w.node(2), w.node(3), number(w.value(1))});
            w.line({w.name('G', "b"), w.node(1), w.node(3), w.node(1), w.node(3), number(w.value(2))});
            return;
        case VoltageSource: w.line({w.name('V'), w.node(1), w.node(2), "DC", "0", "AC", number(w.value(1))}); return;
        case CurrentSource: w.line({w.name('I'), w.node(1), w.node(2), "DC", "0", "AC", number(w.value(1))}); return;
        case Vcvs:
        case Ccvs: w.line({w.name('E'), w.node(1), w.node(2), w.node(3), w.node(4), number(w.value(1))}); return;
        case Vccs:
        case Cccs: w.line({w.name('G'), w.node(1), w.node(2), w.node(3), w.node(4), number(w.value(1))}); return;
    }
    w.comment("no model: not exported");
}

std::string sweepLines(const SpiceSweep& sweep) {
    switch (sweep.kind) {
        case SpiceSweep::Kind::decade:
            return ".ac dec " + std::to_string(sweep.points) + " " + number(sweep.start) + " " + number(sweep.stop) + "\n";
        case SpiceSweep::Kind::linear:
            return ".ac lin " + std::to_string(sweep.points) + " " + number(sweep.start) + " " + number(sweep.stop) + "\n";
        case SpiceSweep::Kind::list: break;
    }
    std::string lines;
    for (double f : sweep.frequencies) lines += ".ac lin 1 " + number(f) + " " + number(f) + "\n";
    return lines;
}

// Element names are the user's text: kept to one comment line.
std::string printable(std::string_view text) {
    std::string out;
    for (char c : text) out += (c == '\n' || c == '\r') ? ' ' : c;
    return out;
}

}  // namespace

std::string exportSpice(const Netlist& netlist, const SpiceSweep& sweep, std::string_view title) {
    return exportSpice(netlist, sweep, title, {});
}

std::string exportSpice(const Netlist& circuit, const SpiceSweep& sweep, std::string_view title,
                        const QuantityChoice& choice) {
    const bool impedance = choice.quantity == PlotQuantity::impedance;
    const Netlist netlist = impedance ? testCurrentNetlist(circuit, choice.node) : circuit;
    std::string out = printable(title) + "\n";
    for (size_t i = 0; i < netlist.entries.size(); ++i) {
        const NetEntry& e = netlist.entries[i];
        EntryWriter w(out, e, i + 1);
        w.comment(printable(e.name));
        writeEntry(w, e.kind);
    }
    // The circuit is linear: no operating point, which nodes fed only through
    // capacitors would make singular.
    out += ".options noopac\n";
    if (impedance) out += "* Z(" + std::to_string(choice.node) + ") in ohms: v(" + std::to_string(choice.node) + ")\n";
    if (choice.quantity == PlotQuantity::ratio) {
        const std::string n = "v(" + std::to_string(choice.node) + ")", r = "v(" + std::to_string(choice.reference) + ")";
        out += "* " + quantityLabel(choice) + " = " + n + " / " + r + "\n";
        out += ".save " + n + " " + r + "\n";
    }
    out += sweepLines(sweep);
    out += spiceControlBlock(choice, sweep.kind == SpiceSweep::Kind::list ? sweep.frequencies.size() : 1);
    out += ".end\n";
    return out;
}

}  // namespace tirenka
