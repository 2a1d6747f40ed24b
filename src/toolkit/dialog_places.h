#pragma once
// Where the program's dialogs stand (their top-left corner before they are fitted to the
// screen): menus, notices and questions in one place, and the second level opened from
// one of them (a palette group, a value being typed, an abort question) beside it, so
// the first stays readable underneath.
namespace tirenka {

struct DialogPlace {
    int x, y;
};

inline constexpr DialogPlace MainDialogPlace{220, 200};
inline constexpr DialogPlace NestedDialogPlace{350, 230};

}  // namespace tirenka
