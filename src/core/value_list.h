#pragma once
// A list of values as a user types it, for a stepped value: items apart by a separator
// (blanks in a dialog, commas on a command line), each a typed value (10k, 4k7, and 1,5
// where the comma separates nothing) or a range "A..B/N": N values from A to B evenly
// spaced on a logarithmic scale, A and B as typed and those between rounded to three
// significant digits (1k..10k/5 gives 1k, 1.78k, 3.16k, 5.62k and 10k).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/typed_value.h"

namespace tirenka {

// How many values a range may give.
inline constexpr int RangeCountMax = 1000;

struct ValueList {
    std::vector<TypedValue> values;  // in the order typed, each with its text for a field
    std::string refused;             // the first item that is no value or range; empty when all are

    bool ok() const { return refused.empty(); }
};

// Every item read for a field of maxLength characters; empty items (separators side by
// side) are skipped. A range needs A and B above 0 and N from 2 to RangeCountMax.
ValueList readValueList(std::string_view text, char separator, std::size_t maxLength);

}  // namespace tirenka
