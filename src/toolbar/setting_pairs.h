#pragma once
// The five toolbar pairs that choose one setting each ("M"/"Z", "Inc"/"Del", "Rd"/"Hz",
// "Vt"/"dB", "Lg"/"Ln"): which two controls form a pair, the setting each side stands
// for, the side each starts on, and how a pair is drawn with one side down.
#include "program/context.h"
#include "toolbar/toolbar.h"

namespace tirenka {

// What choosing `side` did to the settings.
struct PairChoice {
    bool changed = false;      // the other side was chosen before
    bool redrawsPlot = false;  // a plot on the screen must be drawn again in the new setting
};

// Chooses `side`'s value as a press does: a change of "Vt"/"dB" first carries A-MAX and
// A-MIN into the new unit. Nothing drawn.
PairChoice pressSettingPair(Settings& settings, Control side);
// Sets `side`'s value, carrying nothing (a file's keyword or a start value).
void chooseSide(Settings& settings, Control side);
// Each pair on its start side (zoom, include, Hz, dB, logarithmic).
void chooseStartSides(Settings& settings);

// The pair of `side` drawn with that side down.
void drawSettingPair(Context& ctx, Control side);
// Every pair drawn as the settings stand.
void showSettingPairs(Context& ctx);

}  // namespace tirenka
