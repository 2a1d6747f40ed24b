#pragma once
// The fixed library of the 29 element types.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "circuit/element.h"
#include "circuit/element_kind.h"
#include "core/language.h"

namespace tirenka {

struct ElementType {
    ElementKind kind;
    char code;
    ElementRole role;
    PaletteGroup group;
    std::string_view namePt;  // code page 860
    std::string_view nameEn;
    uint8_t terminalCount;
    uint8_t paramCount;
    std::string_view templateText;  // "name=default!" fields
    std::array<uint16_t, 16> icon;  // row i; bit 15 is column 0
};

const ElementType& elementType(ElementKind kind);
std::string_view elementTypeName(ElementKind kind, Language language);
inline bool isComponentType(ElementKind kind) { return elementType(kind).role == ElementRole::Component; }

struct TemplateField {
    std::string name;  // keeps its padding spaces
    std::string defaultText;
};
TemplateField parseTemplateField(ElementKind kind, int field);  // field in 1..paramCount

std::optional<ElementKind> findTypeByCode(char code);  // lowest type with that code letter

bool checkParamText(std::string_view text);           // an acceptable numeric parameter
bool checkSignalTypeText(std::string_view text);      // "AC" or "ac"
bool isSignalTypeField(ElementKind kind, int field);  // the template field is named "Type"

Element newElement(ElementKind kind);      // name = code, params = defaults cut to 9
void completeTerminals(Element& element);  // from t1..tk of its terminal count

}  // namespace tirenka
