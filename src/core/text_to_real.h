#pragma once
// The standard decimal conversion of parameter and setting texts: leading spaces, an
// optional sign, digits with an optional point and fraction, an optional exponent; the
// whole text used up. A value a double cannot hold (1e400, 1e-400) fails as well.
#include <string_view>

namespace tirenka {

struct RealConversion {
    double value = 0;  // 0 when the conversion failed
    bool ok = false;
};

RealConversion textToReal(std::string_view text);

}  // namespace tirenka
