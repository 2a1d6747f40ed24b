#pragma once
// The table entries the editor shows; shell/context_texts.h looks them up in the
// current language.
#include "shell/context_texts.h"

namespace tirenka {

namespace labelEntry {
inline constexpr int Error = 2;
inline constexpr int Transistors = 23;
inline constexpr int Sources = 24;
inline constexpr int Connections = 25;
inline constexpr int Elements = 26;
inline constexpr int Name = 27;
inline constexpr int Copy = 28;
inline constexpr int Delete = 29;
inline constexpr int Reflect = 30;
inline constexpr int Invert = 31;
inline constexpr int Ok = 32;
inline constexpr int SignalType = 33;
}  // namespace labelEntry

namespace messageEntry {
inline constexpr int TooManyNodes = 3;
inline constexpr int NumberingNodes = 8;
inline constexpr int InvalidParameter = 9;
inline constexpr int TooManyElements = 12;
}  // namespace messageEntry

namespace captionEntry {
inline constexpr int Reflect = 13;
inline constexpr int Invert = 14;
inline constexpr int Vertical = 15;
inline constexpr int Horizontal = 16;
inline constexpr int Nodes = 20;
}  // namespace captionEntry

}  // namespace tirenka
