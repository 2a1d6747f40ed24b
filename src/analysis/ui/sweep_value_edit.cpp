#include "analysis/ui/sweep_value_edit.h"

#include "core/number_format.h"
#include "core/text_to_real.h"
#include "core/typed_value.h"
#include "toolkit/text_field.h"
#include "toolkit/dialog_places.h"

namespace tirenka {

bool editSweepValue(Context& ctx, double& value, std::string& text, std::string_view prompt) {
    // Read whole however long: the value is then rounded to the digits shown, never cut.
    editTextField(ctx.gfx, NestedDialogPlace.x, NestedDialogPlace.y, prompt, text, 0, static_cast<int>(TypedTextMax),
                  valueChars());
    const TypedNumber typed = readTypedNumber(text);
    value = typed.value;
    ctx.state.lastConversionOk = typed.ok;
    if (!typed.ok) return false;
    text = formatScientific13(value);
    value = textToReal(text).value;
    return true;
}

}  // namespace tirenka
