#include <string>

#include "circuit/element_library.h"
#include "circuit/element_value.h"
#include "circuit/op_amp_rules.h"
#include "core/text_entries.h"
#include "core/text_to_real.h"
#include "core/typed_value.h"
#include "editor/edit_tracking.h"
#include "editor/properties_dialog.h"
#include "program/context_texts.h"
#include "toolkit/message_box.h"
#include "toolkit/text_field.h"

namespace tirenka {

namespace {

constexpr int FieldShift = 50;  // the text field opens this far right of the pointer

CharSet nameChars() { return CharSet::of("$-_") | CharSet::range('0', '9') | letterChars(); }

void editName(Context& ctx, Element& element, const PointerReading& at) {
    std::string edited = element.name;
    // The first character, the type's code letter, cannot be erased.
    editTextField(ctx.gfx, at.x + FieldShift, at.y, labelText(ctx, labelEntry::Name) + " : ", edited, 1,
                  static_cast<int>(ElementNameMax), nameChars());
    edited = edited.substr(0, ElementNameMax);
    if (edited == element.name) return;
    element.name = edited;
    recordEdit(ctx, CircuitEdit::renamed);
}

struct ParameterPrompt {
    std::string title;
    CharSet allowed;
    bool signalType;
};

ParameterPrompt promptFor(const Context& ctx, ElementKind kind, int j) {
    if (isSignalTypeField(kind, j))
        return {"   " + labelText(ctx, labelEntry::Type) + " :   ", letterChars(), true};
    return {"   " + parseTemplateField(kind, j).name + " :   ", valueChars(), false};
}

// Notes the check of the text, which the element holds, in the state flags; true when
// it passes, alone (in the field's length: a longer text is never cut to fit) and with
// the element's other values.
bool checkValue(Context& ctx, const Element& element, const std::string& param, const ParameterPrompt& prompt) {
    const bool ok = param.size() <= ParamTextMax &&
                    (prompt.signalType ? checkSignalTypeText(param) : checkParamText(param)) &&
                    elementValuesUsable(element);
    if (!prompt.signalType) ctx.state.lastConversionOk = textToReal(param).ok;
    ctx.state.invalidData = !ok;
    return ok;
}

// A value as typed in any of its forms becomes the plain decimal text the circuit file
// holds; a text that is no acceptable value stays as typed, to be mended.
std::string storedText(const std::string& edited, const ParameterPrompt& prompt) {
    if (prompt.signalType) return edited;
    const TypedValue typed = readTypedValue(edited, ParamTextMax);
    return typed.ok && checkParamText(typed.text) ? typed.text : edited;
}

// Asks until the text is acceptable; the element holds each rejected text meanwhile, and
// the field offers it for mending. Escape gives up the edit: the element gets back the
// text it had before, the last one accepted.
void askValue(Context& ctx, const Element& element, std::string& param, const ParameterPrompt& prompt,
              const PointerReading& at) {
    const std::string accepted = param;
    for (;;) {
        std::string edited = param;
        if (!editTextField(ctx.gfx, at.x + FieldShift, at.y, prompt.title, edited, 0, static_cast<int>(TypedTextMax),
                           prompt.allowed)) {
            param = accepted;
            checkValue(ctx, element, param, prompt);
            return;
        }
        param = storedText(edited, prompt);
        if (checkValue(ctx, element, param, prompt)) return;
        showInvalidParameter(ctx.gfx, ctx.settings.language, at.x + FieldShift, at.y, edited);
    }
}

void editParameter(Context& ctx, Element& element, int j, const PointerReading& at) {
    std::string& param = element.params[static_cast<size_t>(j - 1)];
    const std::string old = param;
    const double oldValue = textToReal(old).value;
    const ParameterPrompt prompt = promptFor(ctx, element.type, j);
    askValue(ctx, element, param, prompt, at);
    const double newValue = prompt.signalType ? oldValue : textToReal(param).value;
    if (shortChanges(element.type, oldValue, newValue)) recordEdit(ctx, CircuitEdit::shortChanged);
    if (param != old) recordEdit(ctx, CircuitEdit::parameter);
}

}  // namespace

void editElementField(Context& ctx, int i, int code) {
    // Where the user chose the line: the field opens beside it.
    const PointerReading at = ctx.gfx.pollPointer();
    Element& element = ctx.circuit.element(i);
    if (code == propertyCode::Name)
        editName(ctx, element, at);
    else if (code >= 1 && code <= elementType(element.type).paramCount)
        editParameter(ctx, element, code, at);
}

}  // namespace tirenka
