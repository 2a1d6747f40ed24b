/*
 * Lists the landmarks line by line. Each line is a label padded or cut to 24 characters, then " :
 * ", then the value in the 17-character form, or a blank and the "none" text when the value is
 * absent. landmarkLines feeds LineList the peak, the half-power values and the quality factor. It
 * then writes three lines for each unity-gain crossing and for each phase crossover, in the order
 * of their lists. landmarksTitle names the analysis node by its number.
 */
#include "analysis/ui/landmark_lines.h"

#include <optional>

#include "core/number_format.h"
#include "core/text_entries.h"
#include "core/text_tables.h"

namespace tirenka {

namespace {

// "Meia pot. superior rad/s", the longest label.
constexpr std::size_t LabelWidth = 24;

class LineList {
public:
    // The unit label is chosen once here, hertz or the other unit, and every frequency line uses
    // it.
    LineList(FrequencyUnit unit, Language language)
        : language_(language), frequencyUnit_(labelEntry::frequencyUnitLabel(unit == FrequencyUnit::hertz)) {}

    // A message word with the frequency unit.
    void frequency(int word, std::optional<double> value) { add(text(TextTableId::Message, word, language_), frequencyUnit_, value); }
    // A message word, or a label word, with a unit label (0 for none).
    void message(int word, int unit, std::optional<double> value) { add(text(TextTableId::Message, word, language_), unit, value); }
    // This takes a plain double, not an optional, so a label line always shows a number.
    void label(int word, int unit, double value) { add(text(TextTableId::Label, word, language_), unit, value); }

    // Moves the lines out, so it belongs once at the end of a listing.
    std::vector<std::string> take() { return std::move(lines_); }

private:
    void add(std::string_view word, int unit, std::optional<double> value) {
        std::string name(word);
        // Unit 0 means no unit label; otherwise the unit's label text follows the word with
        // nothing between.
        if (unit != 0) name += labelText(unit, language_);
        // resize both pads and cuts: a 30-character name keeps only its first 24 characters, so a
        // long word can lose its unit label.
        name.resize(LabelWidth, ' ');
        // With no value the line reads " " followed by the NoLandmark text.
        std::string shown = value ? formatScientific17(*value) : " ";
        if (!value) shown += text(TextTableId::Message, messageEntry::NoLandmark, language_);
        lines_.push_back(name + " : " + shown);
    }

    Language language_;
    int frequencyUnit_;
    std::vector<std::string> lines_;
};

}  // namespace

std::string landmarksTitle(int node, Language language) {
    return std::string(text(TextTableId::Message, messageEntry::Landmarks, language)) + " : " +
           std::string(text(TextTableId::Message, messageEntry::AnalysisNode, language)) + " " + std::to_string(node);
}

std::vector<std::string> landmarkLines(const Landmarks& l, FrequencyUnit unit, Language language) {
    namespace m = messageEntry;
    namespace label = labelEntry;
    LineList lines(unit, language);
    lines.frequency(m::Peak, l.peak.frequency);
    lines.label(label::Module, label::DecibelUnit, l.peak.db);
    lines.label(label::Module, label::VoltUnit, l.peak.module);
    lines.label(label::Phase, label::DegreeUnit, l.peak.phase);
    lines.frequency(m::HalfPowerLow, l.halfPower.low);
    lines.frequency(m::HalfPowerHigh, l.halfPower.high);
    lines.frequency(m::Bandwidth, l.halfPower.bandwidth);
    lines.frequency(m::Center, l.halfPower.center);
    // Unit 0: the quality factor has no unit.
    lines.message(m::QualityFactor, 0, l.halfPower.q);
    // An empty list still gives one UnityGain line, showing "none".
    if (l.unityGain.empty()) lines.frequency(m::UnityGain, std::nullopt);
    for (const UnityGainCrossing& u : l.unityGain) {
        lines.frequency(m::UnityGain, u.frequency);
        lines.label(label::Phase, label::DegreeUnit, u.phase);
        lines.message(m::PhaseMargin, label::DegreeUnit, u.phaseMargin);
    }
    // Likewise a single "none" line when no phase crossover was found.
    if (l.phaseCrossover.empty()) lines.frequency(m::PhaseCrossover, std::nullopt);
    for (const PhaseCrossover& c : l.phaseCrossover) {
        lines.frequency(m::PhaseCrossover, c.frequency);
        lines.label(label::Module, label::DecibelUnit, c.db);
        lines.message(m::GainMargin, label::DecibelUnit, c.gainMargin);
    }
    return lines.take();
}

}  // namespace tirenka
