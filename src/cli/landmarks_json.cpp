/*
 * Writes landmarks as one line of JSON: the node, the quantity's name, the frequency unit, a peak
 * object, a half-power object and arrays of unity-gain and phase crossings. Every number goes
 * through jsonNumber, so a missing or non-finite value becomes null. The line ends with a newline,
 * which measureSteps removes when it joins several objects into one array.
 */
#include "cli/landmarks_json.h"

#include "analysis/solver/quantity_solve.h"
#include "cli/json_text.h"

namespace tirenka::cli {

std::string landmarksJson(const Landmarks& l, int node, PlotQuantity quantity, FrequencyUnit unit) {
    const HalfPowerBand& h = l.halfPower;
    return jsonObject({
               {"node", std::to_string(node)},
               {"quantity", "\"" + std::string(quantityName(quantity)) + "\""},
               {"frequency_unit", unit == FrequencyUnit::hertz ? "\"Hz\"" : "\"rad/s\""},
               {"peak", jsonObject({{"frequency", jsonNumber(l.peak.frequency)},
                                    {"module", jsonNumber(l.peak.module)},
                                    {"db", jsonNumber(l.peak.db)},
                                    {"phase", jsonNumber(l.peak.phase)}})},
               {"half_power", jsonObject({{"low", jsonNumber(h.low)},
                                          {"high", jsonNumber(h.high)},
                                          {"bandwidth", jsonNumber(h.bandwidth)},
                                          {"center", jsonNumber(h.center)},
                                          {"q", jsonNumber(h.q)}})},
               {"unity_gain", jsonArray(l.unityGain,
                                        [](const UnityGainCrossing& u) {
                                            return jsonObject({{"frequency", jsonNumber(u.frequency)},
                                                               {"phase", jsonNumber(u.phase)},
                                                               {"phase_margin", jsonNumber(u.phaseMargin)}});
                                        })},
               {"phase_crossover", jsonArray(l.phaseCrossover,
                                             [](const PhaseCrossover& c) {
                                                 return jsonObject({{"frequency", jsonNumber(c.frequency)},
                                                                    {"module", jsonNumber(c.module)},
                                                                    {"db", jsonNumber(c.db)},
                                                                    {"gain_margin", jsonNumber(c.gainMargin)}});
                                             })},
           }) +
           "\n";
}

}  // namespace tirenka::cli
