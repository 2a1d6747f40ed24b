#pragma once
// The "!" keyword lines of the circuit file, shared by its reader and its writer and
// listed in the order the writer emits them.
#include <array>
#include <string_view>

#include "files/circuit_read_host.h"
#include "core/settings.h"

namespace tirenka {

inline constexpr std::string_view LanguageKeyword = "!Idioma";

// A two-valued choice or flag, one keyword for each value.
struct ChoiceKeywords {
    std::string_view whenSet;    // the keyword of the value `isSet` tells
    std::string_view whenClear;  // the keyword of the other value
    bool (*isSet)(const Settings&);
    void (*select)(Settings&, CircuitReadHost&, bool set);
};

enum class ValueForm { fixed, scientific };

struct NumberKeyword {
    std::string_view keyword;
    double Settings::*field;
    ValueForm form;
    double (*keptOnReading)(double);  // the value stored when read; nullptr: as read
};

extern const std::array<ChoiceKeywords, 6> ChoiceKeywordTable;
extern const std::array<NumberKeyword, 8> NumberKeywordTable;

}  // namespace tirenka
