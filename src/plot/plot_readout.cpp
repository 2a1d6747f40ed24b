#include "plot/plot_readout.h"

#include "analysis/continuous_phase.h"
#include "analysis/decibels.h"
#include "core/number_format.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "core/text_to_real.h"
#include "plot/analyse_point.h"
#include "plot/plot_layout.h"
#include "toolkit/message_box.h"

namespace tirenka {

namespace {

constexpr std::size_t LabelWidth = 14;
constexpr int Decimals = 11;

std::string line(int word, int unit, double value, Language language) {
    std::string name = labelText(word, language) + labelText(unit, language);
    name.resize(LabelWidth, ' ');
    // The value carries the eleven significant digits of the other number forms; the
    // decimals beyond them print as zeros.
    const double significant = textToReal(formatScientific17(value)).value;
    return name + " : " + formatFixed(significant, 0, Decimals);
}

}  // namespace

SweepColumn shownColumn(const Context& ctx, int x) {
    SweepColumn column = ctx.plot.columns[x];
    if (ctx.settings.phaseGraph != PhaseGraph::continuousPhase) return column;
    PhaseFollower follower;
    for (int c = PlotLayout{}.left; c < x; ++c)
        if (columnCurrent(ctx, c)) follower.next(ctx.plot.columns[c].phase);
    column.phase = follower.next(column.phase);
    return column;
}

ReadoutText readoutText(const SweepColumn& c, FrequencyUnit unit, Language language, ReadoutChoice choice) {
    const int unitLabel = labelEntry::frequencyUnitLabel(unit == FrequencyUnit::hertz);
    ReadoutText readout;
    // f is the frequency in hertz, w the angular frequency
    readout.title = (unit == FrequencyUnit::hertz ? "f =" : "w =") + formatScientific17(c.frequency) + labelText(unitLabel, language);
    readout.script = "01" + line(labelEntry::Module, labelEntry::DecibelUnit, moduleDecibels(c.module), language) +
                     "!02" + line(labelEntry::Module, labelEntry::moduleUnitLabel(choice.quantity), c.module, language) + "!03" +
                     (choice.groupDelay ? line(labelEntry::Delay, labelEntry::SecondUnit, c.delay, language)
                                        : line(labelEntry::Phase, labelEntry::DegreeUnit, c.phase, language));
    return readout;
}

void showReadout(Context& ctx, int x) {
    ctx.gfx.waitForRelease();
    if (ctx.pointer.buttons == 0) return;
    if (!SweepColumns::holds(x) || !ctx.plot.columns[x].valid) return;
    const ReadoutText readout = readoutText(shownColumn(ctx, x), ctx.settings.frequencyUnit, ctx.settings.language,
                                              ReadoutChoice::of(ctx.settings));
    showMessage(ctx.gfx, ctx.pointer.x, ctx.pointer.y, readout.title, readout.script, false);
    // The press has had its answer: a second look at the same poll (a movement and a
    // press seen together run the plot's handler twice) must not show the box again.
    ctx.pointer.buttons = 0;
}

}  // namespace tirenka
