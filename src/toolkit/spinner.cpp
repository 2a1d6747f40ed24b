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

// The characters a typed value holds: one whose digits need more is refused, not cut.
constexpr std::size_t TypedMaxLength = 10;
constexpr std::string_view OverflowText = "##";

struct SpinnerLayout {
    int middleX;  // the captioned value
    int rightX;   // ">"
};

int arrowRoom(Graphics& g) { return captionButtonWidth(g, " ") + 3; }

SpinnerLayout layout(Graphics& g, const Spinner& s, const std::string& label) {
    const int middleX = s.x + arrowRoom(g);
    return {middleX, middleX + captionButtonWidth(g, label) + 3};
}

// A value far outside its range (a file may hold one) must not spread over the toolbar.
// Measured without captionButtonWidth, which wraps at 256 pixels.
std::string shownValueText(Graphics& g, const Spinner& spinner, double value) {
    std::string text = spinnerValueText(value);
    const int labelEnd = spinner.x + arrowRoom(g) + g.painter().textWidth(std::string(spinner.caption) + text) + 8;
    if (labelEnd + 3 + captionButtonWidth(g, ">") <= spinner.right) return text;
    return std::string(OverflowText);
}

std::string shownLabel(Graphics& g, const Spinner& s, double value) {
    return std::string(s.caption) + shownValueText(g, s, value);
}

// The spinner holds whole numbers: a typed 1,5 is refused, not rounded.
bool wholeWithin(const Spinner& s, double typed) {
    return typed == std::trunc(typed) && typed >= s.minimum && typed <= s.maximum;
}

SpinnerOutcome typeValue(Graphics& g, const Spinner& s, int middleX, const std::string& label, std::string valueText,
                         double& value) {
    drawCaptionButton(g, middleX, s.y, label, true);
    {
        // The field writes in its own style; the value shown after it is measured in ours.
        const PenScope ours(g.painter());
        editTextField(g, s.x, s.y, s.title, valueText, 0, static_cast<int>(TypedTextMax), s.allowed);
    }
    const TypedValue typed = readTypedValue(valueText, TypedMaxLength);
    if (typed.ok && wholeWithin(s, typed.value)) value = typed.value;
    if (!typed.ok && !valueText.empty()) showInvalidParameter(g, s.language, s.x, s.y, valueText);
    return {true, typed.ok};
}

SpinnerOutcome answerClick(Graphics& g, const Spinner& s, int pointerX, double& value) {
    const std::string valueText = shownValueText(g, s, value);
    const std::string label = std::string(s.caption) + valueText;
    const std::string typedStart = valueText == OverflowText ? std::string() : valueText;
    const SpinnerLayout at = layout(g, s, label);
    SpinnerOutcome outcome;
    if (pointerX < at.middleX) {
        clickCaptionButton(g, s.x, s.y, "<");
        if (value - s.step >= s.minimum) value -= s.step;
    } else if (pointerX > at.rightX) {
        clickCaptionButton(g, at.rightX, s.y, ">");
        if (value + s.step <= s.maximum) value += s.step;
    } else {
        outcome = typeValue(g, s, at.middleX, label, typedStart, value);
    }
    // Only the value is redrawn; the arrows keep the places the old text gave them.
    drawCaptionButton(g, at.middleX, s.y, shownLabel(g, s, value), false);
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
        const std::string label = shownLabel(g, spinner, value);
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
