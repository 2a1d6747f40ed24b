#pragma once
// The program's screen without a display, for the commands that make pictures.
#include <string>

#include "cli/batch_circuit.h"
#include "platform/headless_backend.h"
#include "program/context.h"

namespace tirenka::cli {

struct BatchScreen {
    platform::Screen screen;
    platform::HeadlessBackend backend;
    Context ctx{screen, backend};

    // Graphics started as the program starts them: the palette and the default text style.
    BatchScreen();

    // The file's circuit and settings, under the name the program gives a loaded file.
    void take(const BatchCircuit& batch, const std::string& path);
};

}  // namespace tirenka::cli
