#pragma once
// The editor's picture buttons on the toolbar: the editor button, the analysis button,
// and the current-element button with the four orientation buttons beside it.
#include "program/context.h"

namespace tirenka {

// Each ends by waiting for the buttons to be released.
void drawEditorButton(Context& ctx, bool pressed);
void drawAnalysisButton(Context& ctx, bool pressed);

// The current-element button showing `kind` as a click would place it, and "Ref",
// "Inv", "Ver", "Hor" in their states. For a two-terminal type "Inv" is switched off and
// "Ver", "Hor", "Inv" are drawn with light captions: they do nothing then.
void showCurrentElement(Context& ctx, ElementKind kind, bool pressed);

// As the main screen draws them.
void drawRaisedEditorButton(Context& ctx);
void drawRaisedAnalysisButton(Context& ctx);
void drawRaisedCurrentElement(Context& ctx);

}  // namespace tirenka
