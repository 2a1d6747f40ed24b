#pragma once
// What an element type is, for the code that treats the types differently. Such code
// switches over the kind with every kind listed and no default, so that a type added to
// the library does not compile until each of those switches says what it does.
#include <cstdint>
#include <optional>

namespace tirenka {

// One per row of the element library, in row order: the value is the type number.
enum class ElementKind : uint8_t {
    Resistor = 1,
    Inductor,
    Capacitor,
    Transformer,
    Gyrator,
    OpAmp,
    NpnTransistor,
    PnpTransistor,
    NMosfet,
    PMosfet,
    VoltageSource,
    CurrentSource,
    Vcvs,  // voltage-controlled voltage source
    Vccs,  // voltage-controlled current source
    Ccvs,  // current-controlled voltage source: drawn apart, modelled as Vcvs
    Cccs,  // current-controlled current source: drawn apart, modelled as Vccs
    Ground,
    Wire,
    Diagonal,
    Cross,
    Jump1,
    Jump2,
    Jump3,
    Jump4,
    Jump5,
    Jump6,
    Jump7,
    Jump8,
    Jump9,  // the last kind: ElementTypeCount counts up to it
};

inline constexpr int ElementTypeCount = static_cast<int>(ElementKind::Jump9);
inline constexpr int WireType = static_cast<int>(ElementKind::Wire);  // what wire mode places

// Components reach the analysis; connections only join nets. The numbering puts every
// component before every connection.
enum class ElementRole : uint8_t { Component, Connection };

// The kinds that reach the analysis, with their type numbers: the engine's switches list
// these, and no connection, which never reaches a netlist.
enum class ComponentKind : uint8_t {
    Resistor = static_cast<uint8_t>(ElementKind::Resistor),
    Inductor,
    Capacitor,
    Transformer,
    Gyrator,
    OpAmp,
    NpnTransistor,
    PnpTransistor,
    NMosfet,
    PMosfet,
    VoltageSource,
    CurrentSource,
    Vcvs,
    Vccs,
    Ccvs,
    Cccs,  // the last component
};

static_assert(static_cast<int>(ComponentKind::Cccs) == static_cast<int>(ElementKind::Cccs),
              "a component kind keeps its element kind's number");

// The component kind of a component; none for a connection.
constexpr std::optional<ComponentKind> componentKind(ElementKind kind) {
    if (kind > ElementKind::Cccs) return std::nullopt;
    return static_cast<ComponentKind>(kind);
}

// The palette lists the basic components itself and the others behind three group items.
enum class PaletteGroup : uint8_t { Basic, Transistors, Sources, Connections };

}  // namespace tirenka
