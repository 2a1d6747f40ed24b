#pragma once
// Status flags, counters and file-name texts the program keeps by itself. Member
// initialisers are the start values. The element, component and node counts live in
// the Circuit store.
#include <string>

#include "core/file_stamp.h"

namespace tirenka {

struct ProgramState {
    bool quitRequested = false;
    bool editorMode = true;
    bool circuitChanged = false;
    bool nodesNumbered = false;
    bool tooManyNodes = false;
    bool resultsValid = false;
    bool singularSystem = false;
    bool invalidData = false;
    bool lastConversionOk = true;  // status of the last text-to-number conversion

    std::string workingDirectory;  // the whole path, however long
    std::string fileName;          // without directory and extension
    std::string filePath;          // of the last file opened or written
    KnownFile circuitFile;         // as loaded or saved, to warn before writing over a change
    // In the browser, the one folder whose files outlive the page; empty where every
    // folder keeps its files.
    std::string keptFolder;
};

// The pointer as last polled, with the position of the poll before.
struct PointerState {
    int x = 0;
    int y = 0;
    unsigned buttons = 0;  // bit 0 left, bit 1 right
    int previousX = 0;
    int previousY = 0;
    int key = 0;  // a key of the last poll that does not move or press (0: none)
};

}  // namespace tirenka
