#pragma once
// Number to text in the forms the files, dialogs and plot labels use. Every form rounds
// the shortest decimal of the double half away from zero, so a typed 2.675 shows as
// 2.68. Zero, also negative zero, has no "-". Exponents beyond two digits get a third
// (" 1.0000000000E+100"); infinities and NaN show "INF", "-INF" or "NAN", padded to
// the form's width, and never read back as a number.
#include <string>

namespace tirenka {

std::string formatScientific17(double value);  // " 1.0000000000E+03"
std::string formatScientific13(double value);  // " 1.000000E+03"
std::string formatScientific10(double value);  // " 1.000E+03"
std::string formatFixed(double value, int width, int decimals);  // left-padded with spaces
long long roundHalfAway(double value);  // NaN gives 0; beyond long long, its limit

}  // namespace tirenka
