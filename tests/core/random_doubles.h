#pragma once
// Finite, non-negative doubles from uniformly random bit patterns: every exponent,
// subnormals included, equally often. The seed is fixed so a failure repeats.
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace tirenka {

inline std::vector<double> randomDoubles(std::size_t count, std::uint64_t seed) {
    std::mt19937_64 bits(seed);
    std::vector<double> values;
    values.reserve(count);
    while (values.size() < count) {
        const double value = std::bit_cast<double>(bits() >> 1);  // sign bit clear
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

}  // namespace tirenka
