#pragma once
// A value as engineers write it: the number before one of the suffixes p n u m k M G T,
// as in 1k, 2.5k, 10m, 1M. Beyond those suffixes, the scientific form ("1E+15").
#include <string>

namespace tirenka {

// With as many digits as a grid of `step` needs (at least one): 1000 -> "1k",
// 2500 -> "2.5k", 0.01 -> "10m", 1e6 -> "1M".
std::string engineeringText(double value, double step);

// With up to four significant digits and no zeros after the last one that counts:
// 4700 -> "4.7k", 1778.279 -> "1.778k", 1e-7 -> "100n".
std::string shortEngineeringText(double value);

}  // namespace tirenka
