#include "toolkit/spinner.h"

#include <cmath>

#include "core/number_format.h"
#include "core/typed_value.h"
#include "toolkit/panels.h"
#include "toolkit/text_field.h"
#include "toolkit/pen_scope.h"
#include "toolkit/pointer_hidden.h"
#include "toolkit/message_box.h"

namespace tirenka {

namespace {

constexpr int TypedMaxLength = 10;

struct SpinnerLayout {
    int middleX;  // the captioned value
    int rightX;   // ">"
};

SpinnerLayout layout(Graphics& g, const Spinner& s, const std::string& label) {
    const int gap = captionButtonWidth(g, " ") + 3;
    const int mid = captionButtonWidth(g, label) + 3;
    return {s.x + gap, s.x + gap + mid};
}

// The spinner holds whole numbers: a typed 1,5 is refused, not rounded.
bool wholeWithin(const Spinner& s, double typed) {
    return typed == std::trunc(typed) && typed >= s.minimum && typed <= s.maximum;
}

SpinnerOutcome typeValue(Graphics& g, const Spinner& s, int middleX, const std::string& label, std::string valueText,
                         double& value) {
    drawCaptionButton(g, middleX, s.y, label, true);
    editTextField(g, s.x, s.y, s.title, valueText, 0, TypedMaxLength, s.allowed);
    const TypedNumber typed = readTypedNumber(valueText);
    if (typed.ok && wholeWithin(s, typed.value)) value = typed.value;
    if (!typed.ok && !valueText.empty()) showInvalidParameter(g, s.language, s.x, s.y, valueText);
    return {true, typed.ok};
}

SpinnerOutcome answerClick(Graphics& g, const Spinner& s, int pointerX, double& value) {
    const std::string valueText = spinnerValueText(value);
    const std::string label = std::string(s.caption) + valueText;
    const SpinnerLayout at = layout(g, s, label);
    SpinnerOutcome outcome;
    if (pointerX < at.middleX) {
        clickCaptionButton(g, s.x, s.y, "<");
        if (value - s.step >= s.minimum) value -= s.step;
    } else if (pointerX > at.rightX) {
        clickCaptionButton(g, at.rightX, s.y, ">");
        if (value + s.step <= s.maximum) value += s.step;
    } else {
        outcome = typeValue(g, s, at.middleX, label, valueText, value);
    }
    // Only the value is redrawn; the arrows keep the places the old text gave them.
    drawCaptionButton(g, at.middleX, s.y, std::string(s.caption) + spinnerValueText(value), false);
    return outcome;
}

}  // namespace

std::string spinnerValueText(double value) {
    std::string text = formatFixed(value, 0, 0);
    return text.size() == 1 ? "0" + text : text;
}

SpinnerOutcome runSpinner(Graphics& g, const Spinner& spinner, int pointerX, double& value, bool displayOnly) {
    PointerHidden hidden(g);
    const PenScope pen(g, platform::TextDirection::Horizontal);
    SpinnerOutcome outcome;
    if (displayOnly) {
        const std::string label = std::string(spinner.caption) + spinnerValueText(value);
        const SpinnerLayout at = layout(g, spinner, label);
        drawCaptionButton(g, spinner.x, spinner.y, "<", false);
        drawCaptionButton(g, at.middleX, spinner.y, label, false);
        drawCaptionButton(g, at.rightX, spinner.y, ">", false);
    } else {
        outcome = answerClick(g, spinner, pointerX, value);
    }
    return outcome;
}

}  // namespace tirenka
