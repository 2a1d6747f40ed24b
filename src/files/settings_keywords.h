#pragma once
// The "!" keyword lines of the circuit file, shared by its reader and its writer and
// listed in the order the writer emits them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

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

// What the plot shows, after the fifteen lines and only when it is not the voltage and
// its phase: each a single token ("!REF=3", "!IMPEDANCE", "!PHASE=CONT",
// "!PHASE=DELAY"), so that a reader that does not know it skips it whole.
std::vector<std::string> quantityTokens(const Settings& settings);

// True when the whole token is one of those; the settings then hold its choice. A
// reference that is no number reads as 0, as every settings value does, and is refused
// where it would be used.
bool readQuantityToken(std::string_view token, Settings& settings);

// A file without the tokens shows the voltage and its phase.
void resetQuantity(Settings& settings);

// A settings value as its line writes it.
std::string settingValueText(double value, ValueForm form);

extern const std::array<ChoiceKeywords, 6> ChoiceKeywordTable;
extern const std::array<NumberKeyword, 8> NumberKeywordTable;

}  // namespace tirenka
