#include "files/whole_number.h"

namespace tirenka {

std::optional<uint16_t> plainWholeNumberLow16(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Unsigned arithmetic wraps, so any number of digits keeps exactly its low bits.
    uint16_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = static_cast<uint16_t>(value * 10u + static_cast<unsigned>(c - '0'));
    }
    return negative ? static_cast<uint16_t>(0u - value) : value;
}

}  // namespace tirenka
