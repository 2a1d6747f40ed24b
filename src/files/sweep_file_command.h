#pragma once
// What every file of the response written from the analysis dialog goes through: the
// nodes numbered for the node the user sees, a file of nothing but zeros refused before
// it is named, the name asked through the file dialog beside the circuit, the file
// written under the wait box, and what became of it told in one way for all of them.
#include <functional>
#include <string>
#include <string_view>

#include "analysis/analysis_setup.h"
#include "files/results_file.h"
#include "program/context.h"

namespace tirenka {

struct SweepFile {
    std::string_view extension;  // ".RES", ".CSV", ".SVG"
    // Asked before the file is named; false writes nothing. Empty: always true.
    std::function<bool()> accepted;
    // Writes the file at the path named.
    std::function<ResultsOutcome(const std::string& path)> write;
};

void saveSweepFile(Context& ctx, const SweepFile& file);

// What the start of a sweep gives a file's outcome to tell.
ResultsOutcome outcomeOfStart(const SweepStart& start);

}  // namespace tirenka
