#include "cli/landmarks_json.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "analysis/solver/quantity_solve.h"

namespace tirenka::cli {

namespace {

// The shortest text that reads back as the same double; JSON has no infinity or NaN.
std::string number(std::optional<double> value) {
    if (!value || !std::isfinite(*value)) return "null";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *value);
    return std::string(buffer, result.ptr);
}

using Members = std::initializer_list<std::pair<const char*, std::string>>;

std::string object(Members members) {
    std::string text = "{";
    for (const auto& [name, value] : members) {
        if (text.size() > 1) text += ", ";
        text += std::string("\"") + name + "\": " + value;
    }
    return text + "}";
}

template <typename Item, typename Convert>
std::string array(const std::vector<Item>& items, Convert convert) {
    std::string text = "[";
    for (const Item& item : items) text += (text.size() > 1 ? ", " : "") + convert(item);
    return text + "]";
}

}  // namespace

std::string landmarksJson(const Landmarks& l, int node, PlotQuantity quantity, FrequencyUnit unit) {
    const HalfPowerBand& h = l.halfPower;
    return object({
               {"node", std::to_string(node)},
               {"quantity", "\"" + std::string(quantityName(quantity)) + "\""},
               {"frequency_unit", unit == FrequencyUnit::hertz ? "\"Hz\"" : "\"rad/s\""},
               {"peak", object({{"frequency", number(l.peak.frequency)},
                                {"module", number(l.peak.module)},
                                {"db", number(l.peak.db)},
                                {"phase", number(l.peak.phase)}})},
               {"half_power", object({{"low", number(h.low)},
                                      {"high", number(h.high)},
                                      {"bandwidth", number(h.bandwidth)},
                                      {"center", number(h.center)},
                                      {"q", number(h.q)}})},
               {"unity_gain", array(l.unityGain,
                                    [](const UnityGainCrossing& u) {
                                        return object({{"frequency", number(u.frequency)},
                                                       {"phase", number(u.phase)},
                                                       {"phase_margin", number(u.phaseMargin)}});
                                    })},
               {"phase_crossover", array(l.phaseCrossover,
                                         [](const PhaseCrossover& c) {
                                             return object({{"frequency", number(c.frequency)},
                                                            {"module", number(c.module)},
                                                            {"db", number(c.db)},
                                                            {"gain_margin", number(c.gainMargin)}});
                                         })},
           }) +
           "\n";
}

}  // namespace tirenka::cli
