// "plot": the plot the analysis button draws, as an SVG picture.
#include "cli/batch_screen.h"
#include "cli/commands.h"
#include "cli/program_messages.h"
#include "core/text_entries.h"
#include "files/atomic_file.h"
#include "plot/plot_picture.h"

namespace tirenka::cli {

ExitStatus runPlot(BatchCircuit& batch, const CliArguments& arguments) {
    const std::optional<Netlist> netlist = analysisNetlist(batch);
    if (!netlist) return ExitStatus::analysisFailed;
    BatchScreen batchScreen;
    batchScreen.take(batch, arguments.circuitPath);
    const std::optional<PlotDocument> document = plotDocument(batchScreen.ctx, *netlist);
    if (!document) return analysisFailure(messageText(messageEntry::InvalidData));
    // The picture as the screen shows it, up to a point without an answer, which is then named.
    if (!writeFileAtomically(arguments.picturePath, document->svg)) {
        printMessage(messageText(messageEntry::SaveError) + " : " + arguments.picturePath);
        return ExitStatus::outputFailed;
    }
    if (!document->outcome.solved()) return analysisFailure(analysisMessage(document->outcome));
    return ExitStatus::done;
}

}  // namespace tirenka::cli
