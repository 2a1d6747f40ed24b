#include "files/save_target.h"

#include <filesystem>

#include "files/file_command_texts.h"
#include "files/whole_file.h"
#include "platform/directory_listing.h"
#include "core/text_entries.h"
#include "toolkit/file_dialog.h"

namespace tirenka {

std::optional<std::string> chooseSaveTarget(Context& ctx, std::string& name, std::string_view extension) {
    std::string& directory = ctx.state.workingDirectory;
    if (!askFileName(ctx.gfx, ctx.settings.language, labelText(ctx, labelEntry::Save), extension, directory, name))
        return {};
    std::string path = platform::resolveFilePath(directory, name, extension);
    ctx.state.filePath = path;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return path;
    // The circuit's own file, changed on disk by someone else since it was loaded or saved.
    const KnownFile& known = ctx.state.circuitFile;
    const bool changed = known.path == path && fileStamp(path) != std::optional(known.stamp);
    if (!confirmReplace(ctx, name + std::string(extension), changed)) return {};
    return path;
}

}  // namespace tirenka
