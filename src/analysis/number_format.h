#pragma once
// Number to text in the forms the files, dialogs and plot labels use.
#include <string>

namespace tirenka {

std::string formatScientific17(double value);  // " 1.0000000000E+03"
std::string formatScientific13(double value);  // " 1.000000E+03"
std::string formatScientific10(double value);  // " 1.000E+03"
std::string formatFixed(double value, int width, int decimals);  // left-padded with spaces
long long roundHalfAway(double value);

}  // namespace tirenka
