/*
 * Turns the program's arguments into a circuit to open: none or one non-option path is accepted,
 * the path is split into an absolute directory and a name without its .CIR ending, and the
 * directory becomes the working one before the name is loaded.
 */
#include "shell/command_line.h"

#include <filesystem>
#include <system_error>

#include "files/circuit_file_commands.h"
#include "platform/directory_listing.h"
#include "shell/files_menu.h"

namespace tirenka {

namespace {
constexpr std::string_view CircuitExtension = ".CIR";
}  // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return CommandLine{};
    if (arguments.size() > 1 || arguments.front().starts_with('-')) return std::nullopt;
    return CommandLine{arguments.front()};
}

CircuitLocation locateCircuit(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path absolute = fs::absolute(fs::path(path), error);
    fs::path whole = (error ? fs::path(path) : absolute).lexically_normal();
    std::string name = whole.filename().string();
    // "AMP.cir" gives stem 3 and becomes "AMP"; a name shorter than the ending gives stem 0 and is
    // kept whole.
    const std::size_t stem = name.size() - std::min(name.size(), CircuitExtension.size());
    if (platform::equalIgnoringCase(std::string_view(name).substr(stem), CircuitExtension)) name.resize(stem);
    return CircuitLocation{whole.parent_path().string(), name};
}

void openCircuitFromCommandLine(Context& ctx, const std::string& path) {
    CircuitLocation location = locateCircuit(path);
    ctx.state.workingDirectory = location.directory;
    afterLoad(ctx, loadNamedCircuit(ctx, location.name));
}

}  // namespace tirenka
