#pragma once
// A browser's key events (KeyboardEvent.key and its modifiers) as the codes of the
// keyboard queue: the names of the keys the program uses, letters with Ctrl, and the
// characters a key types.
#include <string_view>
#include <vector>

namespace tirenka::platform {

struct DomKey {
    std::string_view key;  // "ArrowUp", "Enter", "a", "ç", " ", ...
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;
};

// Nothing for keys the program does not read, which the browser then keeps.
std::vector<int> codesForDomKey(const DomKey& event);

}  // namespace tirenka::platform
