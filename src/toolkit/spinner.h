#pragma once
// The value spinner of the toolbar: "<", a captioned whole-number value and ">". The
// arrows step the value within its range; a click on the value opens a text field for
// typing a new one.
#include <string>
#include <string_view>

#include "core/language.h"
#include "toolkit/char_set.h"
#include "toolkit/graphics.h"

namespace tirenka {

struct Spinner {
    int x = 0;
    int y = 0;
    std::string_view caption;  // drawn in front of the value
    std::string_view title;    // of the text field for a typed value
    double minimum = 0;
    double maximum = 0;
    double step = 1;
    CharSet allowed = valueChars();
    Language language = Language::English;  // of the message for a text that is no number
    int right = 639;  // the field's right edge, which the spinner never draws past
};

// What a click did with typed text. The conversion status is the program's last
// conversion status when a number was typed.
struct SpinnerOutcome {
    bool typed = false;
    bool conversionOk = true;
};

// Draws the spinner (displayOnly) or answers a click at pointerX: a step refused whole
// when it would leave the range, a typed value (in any form of readTypedNumber) kept
// only when it is a whole number within it.
SpinnerOutcome runSpinner(Graphics& g, const Spinner& spinner, int pointerX, double& value, bool displayOnly);

// The value rounded to a whole number, at least two characters: 5 shows as "05". A value
// whose text would take the spinner past its field shows as "##".
std::string spinnerValueText(double value);

}  // namespace tirenka
