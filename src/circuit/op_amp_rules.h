#pragma once
// The op-amp's two models. With Rout = 0 it is ideal: its inputs stand at one voltage and
// its output takes whatever current it needs, whatever GB says. Otherwise its gain is the
// single pole GB / (j f) behind the output resistance Rout, which a GB of 0 would leave
// with no gain at all: those values are refused rather than giving a dead op-amp.
#include "circuit/element.h"

namespace tirenka {

inline bool opAmpIdeal(double outputResistance) { return outputResistance == 0; }

inline bool opAmpValuesUsable(double gainBandwidth, double outputResistance) {
    return gainBandwidth != 0 || opAmpIdeal(outputResistance);
}

// An op-amp whose Rout text reads as 0.
bool shownIdealOpAmp(const Element& element);

// False for an op-amp whose value texts read as a GB of 0 with a nonzero Rout; texts that
// are no numbers are left to the check of each text.
bool elementValuesUsable(const Element& element);

}  // namespace tirenka
