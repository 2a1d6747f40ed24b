#pragma once
#include "shell/context.h"

namespace tirenka {

// Restart or leave, with the unsaved-circuit notice before leaving.
void exitDialog(Context& ctx);

// Leaving, as "Back to DOS" asks it: the notice when the circuit changed, then the
// confirmation decides.
void confirmLeaving(Context& ctx);

}  // namespace tirenka
