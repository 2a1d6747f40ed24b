/*
 * Lists the landmarks for a dialog or a file. Each line is a label padded or cut to 16 characters,
 * then " : ", then the value, or a blank and the "none" text. LandmarkDigits picks the
 * 13-character form for the dialog and the 17-character form otherwise. Unlike the other listing,
 * frequencies carry no unit on their lines; the unit appears once, in landmarksTitle, and the
 * module's unit follows the plotted quantity. stepTitle names a stepped component and its value.
 */
#include "analysis_views/landmark_lines.h"

#include <optional>

#include "core/number_format.h"
#include "core/text_entries.h"
#include "core/text_tables.h"

namespace tirenka {

namespace {

// "Largura de banda", the longest label; with the 13-character value a line fills the
// 32 characters of a dialog row.
constexpr std::size_t LabelWidth = 16;

class LineList {
public:
    // The digits are fixed for the whole listing, so every value of one list has the same form.
    LineList(Language language, LandmarkDigits digits) : language_(language), digits_(digits) {}

    // A message word, alone.
    void word(int entry, std::optional<double> value) { add(text(TextTableId::Message, entry, language_), value); }
    // A label word with a unit label: "Module (dB)".
    void measure(int entry, int unit, double value) {
        // The label word and the unit label are joined directly, so any space between them must
        // come from the texts themselves.
        add(labelText(entry, language_) + labelText(unit, language_), value);
    }

    std::vector<std::string> take() { return std::move(lines_); }

private:
    // A label longer than 16 characters is cut, and a shorter one is padded with blanks, so every
    // " : " lines up.
    void add(std::string_view label, std::optional<double> value) {
        std::string line(label);
        line.resize(LabelWidth, ' ');
        line += " : ";
        // An absent value gives " " plus the NoLandmark text in place of a number.
        if (!value) line += " " + std::string(text(TextTableId::Message, messageEntry::NoLandmark, language_));
        else line += digits_ == LandmarkDigits::dialog ? formatScientific13(*value) : formatScientific17(*value);
        lines_.push_back(line);
    }

    Language language_;
    LandmarkDigits digits_;
    std::vector<std::string> lines_;
};

}  // namespace

// The frequency unit's label follows the Landmarks word directly, then " : ", the AnalysisNode
// word, a blank and the node number; node 3 ends the title in "3".
std::string landmarksTitle(int node, FrequencyUnit unit, Language language) {
    return std::string(text(TextTableId::Message, messageEntry::Landmarks, language)) +
           labelText(labelEntry::frequencyUnitLabel(unit == FrequencyUnit::hertz), language) + " : " +
           std::string(text(TextTableId::Message, messageEntry::AnalysisNode, language)) + " " + std::to_string(node);
}

// For a component "R1" with value text "1e3", this gives the Step word followed by " R1 = 1e3".
std::string stepTitle(std::string_view name, std::string_view value, Language language) {
    std::string title(text(TextTableId::Message, messageEntry::Step, language));
    title.append(" ").append(name).append(" = ").append(value);
    return title;
}

std::vector<std::string> landmarkLines(const Landmarks& l, PlotQuantity quantity, Language language,
                                       LandmarkDigits digits) {
    namespace m = messageEntry;
    namespace label = labelEntry;
    LineList lines(language, digits);
    lines.word(m::Peak, l.peak.frequency);
    lines.measure(label::Module, label::DecibelUnit, l.peak.db);
    // The module's unit depends on the plotted quantity, while the dB line always uses the decibel
    // label.
    lines.measure(label::Module, label::moduleUnitLabel(quantity), l.peak.module);
    lines.measure(label::Phase, label::DegreeUnit, l.peak.phase);
    lines.word(m::HalfPowerLow, l.halfPower.low);
    lines.word(m::HalfPowerHigh, l.halfPower.high);
    lines.word(m::Bandwidth, l.halfPower.bandwidth);
    lines.word(m::Center, l.halfPower.center);
    lines.word(m::QualityFactor, l.halfPower.q);
    // An empty list still gives one UnityGain line reading "none".
    if (l.unityGain.empty()) lines.word(m::UnityGain, std::nullopt);
    for (const UnityGainCrossing& u : l.unityGain) {
        lines.word(m::UnityGain, u.frequency);
        lines.measure(label::Phase, label::DegreeUnit, u.phase);
        // The phase margin is listed by its word alone, with no degree label.
        lines.word(m::PhaseMargin, u.phaseMargin);
    }
    // Likewise a single "none" line when no phase crossover was found.
    if (l.phaseCrossover.empty()) lines.word(m::PhaseCrossover, std::nullopt);
    for (const PhaseCrossover& c : l.phaseCrossover) {
        lines.word(m::PhaseCrossover, c.frequency);
        lines.measure(label::Module, label::DecibelUnit, c.db);
        // The gain margin is listed by its word alone, with no decibel label.
        lines.word(m::GainMargin, c.gainMargin);
    }
    return lines.take();
}

}  // namespace tirenka
