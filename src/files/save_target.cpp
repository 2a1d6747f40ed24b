#include "files/save_target.h"

#include <filesystem>

#include "files/file_command_texts.h"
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

}  // namespace

std::optional<std::string> chooseSaveTarget(Context& ctx, std::string& name, std::string_view extension) {
    std::string& directory = ctx.state.workingDirectory;
    for (;;) {
        if (!askFileName(ctx.gfx, ctx.settings.language, labelText(ctx, labelEntry::Save), extension, directory,
                         name))
            return {};
        std::string path = platform::resolveFilePath(directory, name, extension);
        if (!keptWhereWritten(ctx.state, path)) {
            showFileMessage(ctx, labelEntry::Error,
                            messageText(ctx, messageEntry::SaveOnlyIn) + " : " + ctx.state.keptFolder);
            directory = ctx.state.keptFolder;
            continue;
        }
        ctx.state.filePath = path;
        std::error_code error;
        if (std::filesystem::exists(path, error) && !confirmReplace(ctx, name + std::string(extension))) return {};
        return path;
    }
}

}  // namespace tirenka
