#include "analysis_views/sweep_value_edit.h"

#include "core/number_format.h"
#include "core/text_to_real.h"
#include "core/typed_value.h"
#include "toolkit/dialog_places.h"
#include "toolkit/text_field.h"

namespace tirenka {

SweepEdit editSweepValue(Context& ctx, double& value, std::string& text, std::string_view prompt) {
    // Read whole however long: the value is then rounded to the digits shown, never cut.
    if (!editTextField(ctx.gfx, NestedDialogPlace.x, NestedDialogPlace.y, prompt, text, 0,
                       static_cast<int>(TypedTextMax), valueChars()))
        return SweepEdit::escaped;
    const TypedNumber typed = readTypedNumber(text);
    value = typed.value;
    ctx.state.lastConversionOk = typed.ok;
    if (!typed.ok) return SweepEdit::noNumber;
    text = formatScientific13(value);
    value = textToReal(text).value;
    return SweepEdit::number;
}

}  // namespace tirenka
