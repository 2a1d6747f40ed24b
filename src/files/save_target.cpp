#include "files/save_target.h"

#include <filesystem>

#include "files/file_command_texts.h"
#include "files/whole_file.h"
#include "platform/directory_listing.h"
#include "core/text_entries.h"
#include "toolkit/file_dialog.h"

namespace tirenka {

namespace {

// A file written anywhere else would vanish with the page while looking saved.
bool keptWhereWritten(const ProgramState& state, const std::string& path) {
    if (state.keptFolder.empty()) return true;
    std::error_code pathError, folderError;
    const std::filesystem::path written = std::filesystem::weakly_canonical(path, pathError);
    const std::filesystem::path kept = std::filesystem::weakly_canonical(state.keptFolder, folderError);
    return !pathError && !folderError && written.parent_path() == kept;
}

// Asks for a name until the file would be kept.
std::optional<std::string> askKeptPath(Context& ctx, std::string& name, std::string_view extension) {
    std::string& directory = ctx.state.workingDirectory;
    for (;;) {
        if (!askFileName(ctx.gfx, ctx.settings.language, labelText(ctx, labelEntry::Save), extension, directory,
                         name))
            return {};
        std::string path = platform::resolveFilePath(directory, name, extension);
        if (keptWhereWritten(ctx.state, path)) return path;
        showFileMessage(ctx, labelEntry::Error, messageText(ctx, messageEntry::SaveOnlyIn) + " : " + ctx.state.keptFolder);
        directory = ctx.state.keptFolder;
    }
}

// The circuit's own file, changed on disk by someone else since it was loaded or saved.
bool changedSinceKnown(const ProgramState& state, const std::string& path) {
    const KnownFile& known = state.circuitFile;
    return known.path == path && fileStamp(path) != std::optional(known.stamp);
}

}  // namespace

std::optional<std::string> chooseSaveTarget(Context& ctx, std::string& name, std::string_view extension) {
    const std::optional<std::string> path = askKeptPath(ctx, name, extension);
    if (!path) return {};
    ctx.state.filePath = *path;
    std::error_code error;
    if (!std::filesystem::exists(*path, error)) return path;
    if (!confirmReplace(ctx, name + std::string(extension), changedSinceKnown(ctx.state, *path))) return {};
    return path;
}

}  // namespace tirenka
