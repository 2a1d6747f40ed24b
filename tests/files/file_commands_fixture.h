#pragma once
// The commands of the files menu and the analysis dialog that write or read files, driven
// through their dialogs in a folder of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "circuit/element_library.h"
#include "support/rig.h"
#include "support/ui/dialog_driver.h"
#include "toolkit/file_dialog.h"
#include "toolkit/message_box.h"

namespace tirenka::files_test {

namespace fs = std::filesystem;
using test::Rig;

// The file dialog driven from the keyboard alone.
inline void choose(Rig& rig, FileDialogChoice item) { test::chooseByKeys(rig, static_cast<int>(item)); }

inline void typeName(Rig& rig, const std::string& name) {
    choose(rig, FileDialogChoice::name);
    test::typeIntoField(rig, name);
}

struct FileCommands : ::testing::Test {
    Rig rig;
    fs::path dir = fs::temp_directory_path() / ("tirenka-commands-" + std::to_string(::getpid()));

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        rig.ctx.state.workingDirectory = dir.string();
    }
    void TearDown() override { fs::remove_all(dir); }

    void addResistor() {
        Element r = newElement(ElementKind::Resistor);
        r.terminals = {makeGridPos(70, 70), makeGridPos(70, 71), makeGridPos(70, 70), makeGridPos(70, 71)};
        r.name = "R1";
        r.params[0] = "1000";
        rig.ctx.circuit.append(r);
    }
};

// Script steps: wait for a message box, note its text, answer it.
inline void noteMessage(Rig& rig, std::vector<std::string>& into) {
    test::waitFor(
        rig,
        [&] {
            // The wait box behind it has no text in its first row.
            if (!test::Driver(rig).openDialog() || rig.ctx.gfx.dialogs.item(1).text.empty()) return false;
            into.push_back(rig.ctx.gfx.dialogs.item(1).text);
            return true;
        },
        "a message box");
    test::dismissMessage(rig);
}

// A voltage source across the resistor, and ground.
inline void addSourceAndGround(Rig& rig) {
    Element v = newElement(ElementKind::VoltageSource);
    v.terminals = {makeGridPos(70, 71), makeGridPos(70, 70), makeGridPos(70, 71), makeGridPos(70, 70)};
    rig.ctx.circuit.append(v);
    Element ground = newElement(ElementKind::Ground);
    ground.terminals = {makeGridPos(70, 69), makeGridPos(70, 70), makeGridPos(70, 69), makeGridPos(70, 70)};
    rig.ctx.circuit.append(ground);
}

}  // namespace tirenka::files_test
