/*
 * Builds the text of a circuit file: every element of the Circuit in its order, each as its name,
 * terminal numbers and parameter texts with two spaces after every field, and then the settings
 * block of language, choice, number and quantity lines. Both pieces append to the one string that
 * circuitFileText creates and returns.
 */
#include "files/circuit_writer.h"

#include "core/number_format.h"
#include "circuit/element_library.h"
#include "files/file_text.h"
#include "files/settings_keywords.h"

namespace tirenka {

namespace {

void writeLine(std::string& out, std::string_view text) {
    out += text;
    out += LineEnd;
}

}  // namespace

void writeElementLine(std::string& out, const Element& element) {
    const ElementType& type = elementType(element.type);
    writeField(out, element.name);
    // The type's terminal and parameter counts bound both loops, so slots of the element beyond
    // them are never written.
    for (int i = 0; i < type.terminalCount; ++i) writeField(out, std::to_string(element.terminals[i]));
    for (int i = 0; i < type.paramCount; ++i) writeField(out, element.params[i]);
    out += LineEnd;
}

void writeSettingsBlock(std::string& out, const Settings& settings) {
    writeLine(out, std::string(LanguageKeyword) + " " + std::to_string(static_cast<int>(settings.language)));
    for (const ChoiceKeywords& choice : ChoiceKeywordTable) {
        writeLine(out, choice.isSet(settings) ? choice.whenSet : choice.whenClear);
    }
    for (const NumberKeyword& number : NumberKeywordTable) {
        writeLine(out, std::string(number.keyword) + " " + settingValueText(settings.*number.field, number.form));
    }
    for (const std::string& token : quantityTokens(settings)) writeLine(out, token);
}

std::string circuitFileText(const Circuit& circuit, const Settings& settings) {
    std::string out;
    for (const Element& element : circuit.elements()) writeElementLine(out, element);
    writeSettingsBlock(out, settings);
    return out;
}

}  // namespace tirenka
