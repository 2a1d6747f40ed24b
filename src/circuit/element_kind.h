#pragma once
// What an element type is, for the code that treats the types differently. Such code
// switches over the kind with every kind listed and no default, so that a type added to
// the library does not compile until each of those switches says what it does.
#include <array>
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

// The type number of a kind: its row of the library counted from 1, and its item code in
// the element palette.
constexpr int typeNumber(ElementKind kind) { return static_cast<int>(kind); }

// The kind a type number names; none for a number out of range, so that no unchecked
// number becomes a kind.
constexpr std::optional<ElementKind> kindOfTypeNumber(int number) {
    if (number < 1 || number > ElementTypeCount) return std::nullopt;
    return static_cast<ElementKind>(number);
}

// Every kind in type order, for going through the whole library.
inline constexpr std::array<ElementKind, ElementTypeCount> ElementKinds = [] {
    std::array<ElementKind, ElementTypeCount> kinds{};
    for (int n = 1; n <= ElementTypeCount; ++n) kinds[static_cast<size_t>(n - 1)] = *kindOfTypeNumber(n);
    return kinds;
}();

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

// The element kind of a component kind, which has its type number.
constexpr ElementKind elementKind(ComponentKind kind) { return static_cast<ElementKind>(kind); }

// The palette lists the basic components itself and the others behind three group items.
enum class PaletteGroup : uint8_t { Basic, Transistors, Sources, Connections };

}  // namespace tirenka
