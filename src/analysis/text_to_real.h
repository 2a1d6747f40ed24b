#pragma once
// The standard decimal conversion of parameter and setting texts.
#include <string_view>

namespace tirenka {

struct RealConversion {
    double value = 0;  // 0 when the conversion failed
    bool ok = false;
};

RealConversion textToReal(std::string_view text);

}  // namespace tirenka
