#pragma once
// Pieces of the text files the program writes.
#include <string>
#include <string_view>

namespace tirenka {

inline constexpr std::string_view LineEnd = "\r\n";
inline constexpr std::string_view FieldEnd = "  ";  // after every field of an element line

inline void writeField(std::string& out, std::string_view field) {
    out += field;
    out += FieldEnd;
}

}  // namespace tirenka
