#pragma once
// The pieces of the batch tool's JSON: numbers that read back as the same double,
// objects and arrays on one line.
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tirenka::cli {

// The shortest text that reads back as the same double; null for nothing, since JSON
// has no infinity or NaN.
std::string jsonNumber(std::optional<double> value);

using JsonMembers = std::initializer_list<std::pair<const char*, std::string>>;

// {"name": value, ...}, the values already JSON.
std::string jsonObject(JsonMembers members);

// [item, ...], each item made JSON by `convert`.
template <typename Item, typename Convert>
std::string jsonArray(const std::vector<Item>& items, Convert convert) {
    std::string text = "[";
    for (const Item& item : items) text += (text.size() > 1 ? ", " : "") + convert(item);
    return text + "]";
}

}  // namespace tirenka::cli
