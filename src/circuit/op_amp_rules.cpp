/*
 * Reads an op-amp's GB and Rout texts as numbers and applies the header's model rules to them;
 * other element types pass both checks.
 */
#include "circuit/op_amp_rules.h"

#include "circuit/element_library.h"
#include "core/text_to_real.h"

namespace tirenka {

namespace {

// Zero-based indices into params: GB is template field 1 and Rout is field 2.
constexpr std::size_t GainBandwidthField = 0;
constexpr std::size_t OutputResistanceField = 1;

bool isOpAmp(const Element& element) { return element.type == ElementKind::OpAmp; }

}  // namespace

bool shownIdealOpAmp(const Element& element) {
    if (!isOpAmp(element)) return false;
    const RealConversion rout = textToReal(element.params[OutputResistanceField]);
    return rout.ok && opAmpIdeal(rout.value);
}

bool elementValuesUsable(const Element& element) {
    if (!isOpAmp(element)) return true;
    const RealConversion gb = textToReal(element.params[GainBandwidthField]);
    const RealConversion rout = textToReal(element.params[OutputResistanceField]);
    // A text that is not a number counts as usable here and is left to its own check.
    return !gb.ok || !rout.ok || opAmpValuesUsable(gb.value, rout.value);
}

}  // namespace tirenka
