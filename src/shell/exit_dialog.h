#pragma once
#include "program/context.h"

namespace tirenka {

namespace exitChoice {
inline constexpr int Restart = 1;
inline constexpr int Leave = 2;  // "Back to DOS"
}  // namespace exitChoice

// Restart or leave, with the unsaved-circuit notice before leaving.
void exitDialog(Context& ctx);

// Leaving, as "Back to DOS" asks it: the notice when the circuit changed, then the
// confirmation decides.
void confirmLeaving(Context& ctx);

// "Circuit changed": the notice before anything replaces unsaved work.
void showCircuitChangedNotice(Context& ctx);

}  // namespace tirenka
