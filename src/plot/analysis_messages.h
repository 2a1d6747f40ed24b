#pragma once
// The one place where what became of an analysis turns into the program's messages,
// all in an "Erro"/"Error" box with a beep.
#include <string_view>

#include "analysis/analysis_outcome.h"
#include "core/language.h"
#include "toolkit/graphics.h"

namespace tirenka {

// "Muitos nós"/"Too many nodes", centred.
void showTooManyNodes(Graphics& g, Language language);

// "Sistema singular"/"Singular system" at the main dialog place; every other failure
// centred there: "Sem fonte"/"No source", "Sem terra"/"No ground", or a text naming
// the element after " : " ("Invalid Trafo", "Invalid parameter", "Floating node",
// "Source loop", "Shorted source"). Nothing for a solved point.
void showAnalysisFailure(Graphics& g, Language language, const AnalysisOutcome& outcome);

// "Dado inválido"/"Invalid data": a setting that cannot be used.
void showInvalidData(Graphics& g, Language language, int x, int y, bool centred);

// Poles and zeros that cannot be shown, centred: "Polos e zeros imprecisos"/"Poles and
// zeros inexact" where the solver does not confirm them, "Grandeza nula"/"Quantity is
// zero" where there is nothing to factor.
void showPoleZerosInexact(Graphics& g, Language language);
void showQuantityIsZero(Graphics& g, Language language);

}  // namespace tirenka
