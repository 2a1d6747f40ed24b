#pragma once
// The texts of the pole-zero view, in code page 860 and the language: the title, the
// list beside the s-plane (K, H(s) in factored form, the roots with their frequency and
// Q, or the real part) and the values of the root under the cursor.
#include <string>
#include <vector>

#include "core/language.h"
#include "core/settings.h"
#include "plot/s_plane_layout.h"

namespace tirenka {

// "Polos e zeros : V(4)".
std::string poleZeroTitle(const QuantityChoice& choice, Language language);

// Lines of at most `width` characters. A complex pair is one line, "x f = ...  Q = ...",
// with f in the frequency unit ("w =" in rad/s); a real root "x s = ..." in rad/s. H(s)
// is K N(s) / D(s), each a product of s, (s - a) and (s^2 + b s + c) factors, a repeated
// factor raised to its power.
std::vector<std::string> poleZeroListLines(const PoleZeros& roots, FrequencyUnit unit, Language language,
                                           std::size_t width);

// The root under the cursor: s, |s| as a frequency in the unit and, for a complex root,
// Q; how often it repeats when more than once.
std::vector<std::string> rootReadoutLines(const RootMark& mark, FrequencyUnit unit, Language language);

}  // namespace tirenka
