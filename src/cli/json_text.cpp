/*
 * Formats numbers and objects for the batch tool's one-line JSON.
 */
#include "cli/json_text.h"

#include <charconv>
#include <cmath>

namespace tirenka::cli {

std::string jsonNumber(std::optional<double> value) {
    if (!value || !std::isfinite(*value)) return "null";
    char buffer[32];
    // to_chars without a format gives the shortest text that reads back as the same double, which
    // fits in 32 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *value);
    return std::string(buffer, result.ptr);
}

std::string jsonObject(JsonMembers members) {
    std::string text = "{";
    for (const auto& [name, value] : members) {
        // ", " goes before each member but the first, judged by the text being longer than "{".
        if (text.size() > 1) text += ", ";
        text += std::string("\"") + name + "\": " + value;
    }
    return text + "}";
}

}  // namespace tirenka::cli
