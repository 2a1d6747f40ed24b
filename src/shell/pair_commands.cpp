/*
 * Applies a press on a pair side to the settings, redraws that pair, and redraws a shown plot only
 * when the choice reports that it should.
 */
#include "shell/pair_commands.h"

#include "plot/sweep_and_plot.h"
#include "toolbar/setting_pairs.h"

namespace tirenka {

void pressPairSide(Context& ctx, Control side) {
    const PairChoice choice = pressSettingPair(ctx.settings, side);
    drawSettingPair(ctx, side);
    if (choice.redrawsPlot) redrawShownPlot(ctx);
}

}  // namespace tirenka
