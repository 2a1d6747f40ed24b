// The 29 element types, their templates, and the small operations the editor, the
// circuit file and the analysis share over them.
#include "circuit/element_library.h"

#include "core/text_to_real.h"

namespace tirenka {
namespace {

using enum ElementKind;
using enum ElementRole;
using enum PaletteGroup;

// Type t is row t - 1: kind, code letter, role, palette group, names, terminal and
// parameter counts, template, icon. Names are code page 860 bytes; icon word i is row i,
// bit 15 is column 0.
constexpr std::array<ElementType, ElementTypeCount> Library{{
    {Resistor, 'R', Component, Basic, "Resistor", "Resistor", 2, 1, "R=1!",
     {0x0000, 0x0080, 0x0080, 0x0080, 0x0080, 0x0300, 0x0080, 0x0060,
      0x0080, 0x0300, 0x0080, 0x0060, 0x0080, 0x0080, 0x0080, 0x0080}},
    {Inductor, 'L', Component, Basic, "Indutor", "Inductor", 2, 1, "L=1!",
     {0x0000, 0x0080, 0x0080, 0x00E0, 0x0010, 0x0010, 0x03D0, 0x0420,
      0x0420, 0x03D0, 0x0010, 0x0010, 0x00E0, 0x0080, 0x0080, 0x0080}},
    {Capacitor, 'C', Component, Basic, "Capacitor", "Capacitor", 2, 1, "C=1!",
     {0x0000, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x03E0, 0x0000,
      0x0000, 0x03E0, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080}},
    {Transformer, 'N', Component, Basic, "Trafo", "Trafo", 4, 3, "L1 =1!L2 =1!M  =0.9!",
     {0x0001, 0x8001, 0x8811, 0x8001, 0xF24F, 0x0A50, 0x0A50, 0x724E,
      0x8A51, 0x724E, 0x0A50, 0x0A50, 0xF24F, 0x8001, 0x8001, 0x8001}},
    {Gyrator, 'Y', Component, Basic, "Girador", "Girator", 4, 1, "Rg=1!",
     {0x0001, 0x8001, 0x8001, 0x8001, 0x8081, 0xF3CF, 0x8891, 0x8421,
      0x8421, 0x8421, 0x8811, 0xF00F, 0x8001, 0x8001, 0x8001, 0x8001}},
    {OpAmp, 'A', Component, Basic, "Amp. Op.", "Op. Amp.", 3, 2, "GB (Hz)=1e6!Rout   =75!",
     {0x0001, 0x8001, 0xB001, 0xAC01, 0xA301, 0xA0C1, 0xEE31, 0x200D,
      0x2003, 0x240C, 0xEE30, 0xA4C0, 0xA300, 0xAC00, 0xB000, 0x8000}},
    {NpnTransistor, 'Q', Component, Transistors, "Bjt-npn", "Bjt-npn", 3, 4, "hfe=100!hie=1!hre=0!hoe=0!",
     {0x6003, 0x27F2, 0x280A, 0x1004, 0x283A, 0x4419, 0x4229, 0x4141,
      0x5FFD, 0x4081, 0x2082, 0x1084, 0x0888, 0x07F0, 0x0080, 0xFF80}},
    {PnpTransistor, 'q', Component, Transistors, "Bjt-pnp", "Bjt-pnp", 3, 4, "hfe=100!hie=1!hre=0!hoe=0!",
     {0x6003, 0x27F2, 0x280A, 0x1004, 0x282A, 0x4431, 0x4239, 0x4141,
      0x5FFD, 0x4081, 0x2082, 0x1084, 0x0888, 0x07F0, 0x0080, 0xFF80}},
    {NMosfet, 'M', Component, Transistors, "Mosfet-n", "Mosfet-n", 3, 2, "gm =1!gds=0!",
     {0x0000, 0x701F, 0x1010, 0x1010, 0x1010, 0x1010, 0x1038, 0x107C,
      0x1010, 0x3FF8, 0x0000, 0x3FF8, 0x0100, 0x0100, 0x3F00, 0x4000}},
    {PMosfet, 'm', Component, Transistors, "Mosfet-p", "Mosfet-p", 3, 2, "gm =1!gds=0!",
     {0x0000, 0x701F, 0x1010, 0x1010, 0x1010, 0x1010, 0x107C, 0x1038,
      0x1010, 0x3FF8, 0x0000, 0x3FF8, 0x0100, 0x0100, 0x3F00, 0x4000}},
    {VoltageSource, 'V', Component, Sources, "Tens\x84o", "Voltage", 2, 2, "V   =1!Type=AC!",  // Tensão
     {0x0000, 0x0080, 0x0080, 0x0080, 0x03E0, 0x0410, 0x0888, 0x09C8,
      0x0888, 0x0808, 0x09C8, 0x0410, 0x03E0, 0x0080, 0x0080, 0x0080}},
    {CurrentSource, 'I', Component, Sources, "Corrente", "Current", 2, 2, "I   =1!Type=AC!",
     {0x0000, 0x0080, 0x0080, 0x0080, 0x03E0, 0x0410, 0x0888, 0x0888,
      0x0888, 0x09C8, 0x0888, 0x0410, 0x03E0, 0x0080, 0x0080, 0x0080}},
    {Vcvs, 'E', Component, Sources, "FTCT", "VSVC", 4, 1, "A=1!",
     {0x0000, 0x8001, 0xFC11, 0x0439, 0x0A10, 0x1500, 0x2E80, 0x4440,
      0x8020, 0x4040, 0x2E80, 0x1100, 0x0A00, 0x0439, 0xFC01, 0x8001}},
    {Vccs, 'G', Component, Sources, "FCCT", "CSVC", 4, 1, "gm=1!",
     {0x0000, 0x8001, 0xFC11, 0x0439, 0x0A10, 0x1100, 0x2480, 0x4440,
      0x9F20, 0x4E40, 0x2480, 0x1100, 0x0A00, 0x0439, 0xFC01, 0x8001}},
    {Ccvs, 'E', Component, Sources, "FTCC", "VSCC", 4, 1, "A=1!",
     {0x0000, 0x8001, 0xFC11, 0x0439, 0x0A10, 0x1500, 0x2E80, 0x4440,
      0x8020, 0x4040, 0x2E80, 0x1100, 0x0A00, 0x0439, 0xFC01, 0x8001}},
    {Cccs, 'G', Component, Sources, "FCCC", "CSCC", 4, 1, "gm=1!",
     {0x0000, 0x8001, 0xFC11, 0x0439, 0x0A10, 0x1100, 0x2480, 0x4440,
      0x9F20, 0x4E40, 0x2480, 0x1100, 0x0A00, 0x0439, 0xFC01, 0x8001}},
    {Ground, '=', Connection, Connections, "Terra", "Ground", 2, 0, "",
     {0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
      0x0000, 0x01C0, 0x0000, 0x03E0, 0x0080, 0x0080, 0x0080, 0x0080}},
    {Wire, '-', Connection, Connections, "Fio", "wire", 2, 0, "",
     {0x0000, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080,
      0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080}},
    {Diagonal, '\\', Connection, Connections, "Diagonal", "Diagonal", 3, 0, "",
     {0x0001, 0x0002, 0x0004, 0x0008, 0x0010, 0x0020, 0x0040, 0x0080,
      0x0100, 0x0200, 0x0400, 0x0800, 0x1000, 0x2000, 0x4000, 0x8000}},
    {Cross, '+', Connection, Connections, "Cruzada", "Cross", 4, 0, "",
     {0x0001, 0x4002, 0x2004, 0x1008, 0x0810, 0x0420, 0x0240, 0x0480,
      0x0400, 0x0240, 0x01A0, 0x0810, 0x1008, 0x2004, 0x4002, 0x8001}},
    {Jump1, '1', Connection, Connections, "Jump 1", "Jump 1", 2, 0, "",
     {0x0000, 0x0000, 0x0000, 0x0000, 0x03E0, 0x0410, 0x09C8, 0x0888,
      0x0888, 0x0988, 0x0888, 0x0410, 0x03E0, 0x0080, 0x0080, 0x0080}},
    {Jump2, '2', Connection, Connections, "Jump 2", "Jump 2", 2, 0, "",
     {0x0000, 0x0000, 0x0000, 0x0000, 0x03E0, 0x0410, 0x09C8, 0x0888,
      0x0848, 0x0848, 0x0988, 0x0410, 0x03E0, 0x0080, 0x0080, 0x0080}},
    {Jump3, '3', Connection, Connections, "Jump 3", "Jump 3", 2, 0, "",
     {0x0000, 0x0000, 0x0000, 0x0000, 0x03E0, 0x0410, 0x09C8, 0x0848,
      0x08C8, 0x0848, 0x09C8, 0x0410, 0x03E0, 0x0080, 0x0080, 0x0080}},
    {Jump4, '4', Connection, Connections, "Jump 4", "Jump 4", 2, 0, "",
     {0x0000, 0x0000, 0x0000, 0x0000, 0x03E0, 0x0410, 0x0848, 0x0848,
      0x09C8, 0x0948, 0x0948, 0x0410, 0x03E0, 0x0080, 0x0080, 0x0080}},
    {Jump5, '5', Connection, Connections, "Jump 5", "Jump 5", 2, 0, "",
     {0x0000, 0x0000, 0x0000, 0x0000, 0x03E0, 0x0410, 0x0988, 0x0848,
      0x0988, 0x0908, 0x09C8, 0x0410, 0x03E0, 0x0080, 0x0080, 0x0080}},
    {Jump6, '6', Connection, Connections, "Jump 6", "Jump 6", 2, 0, "",
     {0x0000, 0x0000, 0x0000, 0x0000, 0x03E0, 0x0410, 0x0888, 0x0948,
      0x0988, 0x0908, 0x08C8, 0x0410, 0x03E0, 0x0080, 0x0080, 0x0080}},
    {Jump7, '7', Connection, Connections, "Jump 7", "Jump 7", 2, 0, "",
     {0x0000, 0x0000, 0x0000, 0x0000, 0x03E0, 0x0410, 0x0888, 0x0888,
      0x0888, 0x0848, 0x09C8, 0x0410, 0x03E0, 0x0080, 0x0080, 0x0080}},
    {Jump8, '8', Connection, Connections, "Jump 8", "Jump 8", 2, 0, "",
     {0x0000, 0x0000, 0x0000, 0x0000, 0x03E0, 0x0410, 0x0888, 0x0948,
      0x0888, 0x0948, 0x0888, 0x0410, 0x03E0, 0x0080, 0x0080, 0x0080}},
    {Jump9, '9', Connection, Connections, "Jump 9", "Jump 9", 2, 0, "",
     {0x0000, 0x0000, 0x0000, 0x0000, 0x03E0, 0x0410, 0x0988, 0x0848,
      0x08C8, 0x0948, 0x0888, 0x0410, 0x03E0, 0x0080, 0x0080, 0x0080}},
}};

// Rows missing at the end would be left zero, and rows out of place would give a type
// another kind's behaviour.
constexpr bool everyRowHasItsKind() {
    // This check runs at compile time, so a misplaced row stops the build: row 0 must hold type 1
    // (Resistor) and row 28 must hold type 29 (Jump9).
    for (size_t row = 0; row < Library.size(); ++row)
        if (static_cast<size_t>(typeNumber(Library[row].kind)) != row + 1) return false;
    return true;
}
static_assert(everyRowHasItsKind(), "row t - 1 of the library must be the type of kind t");

// The name is compared exactly, padding included, so it matches only a field written as "Type=",
// as in the source templates' "Type=AC!".
constexpr std::string_view SignalTypeFieldName = "Type";

// The fields of a template in order; stops after field `last`.
TemplateField scanTemplate(std::string_view text, int last) {
    // Stays empty when the template has fewer than `last` fields.
    TemplateField field;
    size_t start = 0;
    // Each pass overwrites `field`, so only field `last` is returned; for a `last` of 0 or less
    // the loop never runs and the field comes back empty.
    for (int n = 1; n <= last; ++n) {
        const size_t equals = text.find('=', start);
        // The '!' is searched for after the '=', so a default text never ends before its name
        // does.
        const size_t bang = text.find('!', equals == std::string_view::npos ? start : equals);
        // A missing '=' or '!' means the template is shorter than asked, and the whole result is
        // empty rather than a partial field.
        if (equals == std::string_view::npos || bang == std::string_view::npos) return {};
        // The name keeps everything after the previous '!': in "GB (Hz)=1e6!Rout   =75!", field 2
        // has the name "Rout   " and the default "75".
        field.name = text.substr(start, equals - start);
        field.defaultText = text.substr(equals + 1, bang - equals - 1);
        // The next field starts just past this field's '!'.
        start = bang + 1;
    }
    return field;
}

}  // namespace

// Row typeNumber(kind) - 1; .at() throws std::out_of_range for a kind outside 1..29 instead of
// reading past the table.
const ElementType& elementType(ElementKind kind) { return Library.at(static_cast<size_t>(typeNumber(kind) - 1)); }

std::string_view elementTypeName(ElementKind kind, Language language) {
    const ElementType& row = elementType(kind);
    // Every language other than Portuguese gets the English name; the Portuguese name comes back
    // as code page 860 bytes.
    return language == Language::Portuguese ? row.namePt : row.nameEn;
}

TemplateField parseTemplateField(ElementKind kind, int field) {
    // Fields outside 1..paramCount give an empty field, so connections, which have paramCount 0,
    // never scan their empty templates.
    if (field < 1 || field > elementType(kind).paramCount) return {};
    // The template is scanned from its start on every call: field 3 of Transformer passes L1 and
    // L2, then returns the name "M  " with the default "0.9".
    return scanTemplate(elementType(kind).templateText, field);
}

std::optional<ElementKind> findTypeByCode(char code) {
    // The search runs in type order and stops at the first match, so shared letters resolve to the
    // lower type: 'E' gives Vcvs (13), never Ccvs (15), and 'G' gives Vccs (14), never Cccs (16).
    for (ElementKind kind : ElementKinds) {
        if (elementType(kind).code == code) return kind;
    }
    // A letter no type uses, such as 'r', gives none.
    return std::nullopt;
}

bool checkParamText(std::string_view text) {
    constexpr double largest = 1e9;
    constexpr double smallest = 1e-12;
    // Text that textToReal cannot read fails at once.
    const RealConversion c = textToReal(text);
    if (!c.ok) return false;
    // Negative values are measured by their size, so one bound serves both signs.
    const double magnitude = c.value < 0 ? -c.value : c.value;
    // Zero passes despite the lower bound, and so do magnitudes from 1e-12 to 1e9: 1e-13 and 2e9
    // are refused, while -5 and 0 are accepted.
    return magnitude <= largest && (magnitude == 0 || magnitude >= smallest);
}

// Only these two spellings pass; "Ac" or " AC" are refused.
bool checkSignalTypeText(std::string_view text) { return text == "AC" || text == "ac"; }

bool isSignalTypeField(ElementKind kind, int field) {
    // Field names keep their padding, so a field counts only when its name is exactly "Type"; a
    // field number out of range gives an empty name, and so false.
    return parseTemplateField(kind, field).name == SignalTypeFieldName;
}

Element newElement(ElementKind kind) {
    const ElementType& row = elementType(kind);
    Element element(kind);
    // Each new element of a type gets the same name, its bare code letter, such as "R" for every
    // resistor.
    element.name = std::string(1, row.code);
    // Only params 0..paramCount-1 are filled; any further params are left as the Element
    // constructor set them.
    for (int n = 1; n <= row.paramCount; ++n) {
        // Defaults longer than ParamTextMax are cut, so a new parameter never exceeds the length
        // an edited one is allowed.
        element.params[static_cast<size_t>(n - 1)] =
            parseTemplateField(kind, n).defaultText.substr(0, ParamTextMax);
    }
    return element;
}

void completeTerminals(Element& element) {
    auto& t = element.terminals;
    // Terminals that the type does not set are derived from the ones it does; counts other than 2
    // and 3, four-terminal types among them, are left untouched.
    switch (elementType(element.type).terminalCount) {
        case 2:
            // The unused positions repeat the two real ends, so code that reads all four terminals
            // still sees only those two ends.
            t[2] = t[0];
            t[3] = t[1];
            break;
        // With t[0] = 10, t[1] = 11 and t[2] = 266, t[3] becomes 266 + 11 - 10 = 267.
        case 3:
            // The corner opposite t1 of the cell; plain addition, as grid positions allow.
            t[3] = static_cast<GridPos>(t[2] + t[1] - t[0]);
            break;
        default:
            break;
    }
}

}  // namespace tirenka
